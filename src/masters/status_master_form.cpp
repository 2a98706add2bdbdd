/*
 * Runs the edit form shared by the status masters, shaped by the StatusMasterConfig it is given.
 * The constructor builds the controls and starts with a blank new status and a filled list.
 * Picking a list row puts its code in lbl_Code, and Show_Record reads that record into the fields;
 * Save_Record gathers the fields, checks them, asks for confirmation, writes and refills the list.
 * Two values carry the state between these steps: the code in lbl_Code, 0 for a status not yet
 * stored, and m_unstoredCode, a code drawn by a save whose write failed.
 */
#include "masters/status_master_form.h"
#include "app/grids_after_read.h"
#include "app/busy_cursor.h"
#include "db/field_limits.h"
#include "masters/status_schema.h"
#include "app/modal_dialog.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "masters/colour_picker.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Red, green, blue by index, in step with m_back and m_fore and with the colour arrays of a
// StatusRecord.
const QStringList kBackNames = {"txt_R", "txt_G", "txt_B"};
const QStringList kForeNames = {"txt_FR", "txt_FG", "txt_FB"};

// The hourglass while the database works.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each one set must be taken off once; the destructor
    // does this however the block is left.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QLabel *cyanLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Without this the label would not paint its own background, and the colour set below would
    // not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, vbColour(kApprovedColour));
    label->setPalette(palette);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

bool isEnter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    // Return is the main key and Enter the one on the number pad; both count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

StatusMasterForm::StatusMasterForm(AppContext &context, const StatusMasterConfig &config, QWidget *parent)
    : QDialog(parent), m_context(context), m_config(config)
{
    setObjectName(config.formName);
    setWindowTitle(config.caption);
    // The order of these calls matters. The focus order finds controls by name, so they must exist
    // first, and the drop-downs need their entries before Load_Init can set them back to the first
    // one.
    buildControls();
    setFocusOrder();
    fillLockChoices();
    Load_Init(true);
    Load_Grid1();
}

// Serves the order number and the six colour values, which differ only in length and in what a
// blank becomes.
QLineEdit *StatusMasterForm::numberBox(const QString &name, int maxLength)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    installKeyFilter(box, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(box);
    box->installEventFilter(this);  // the blank rule when the focus leaves
    return box;
}

void StatusMasterForm::buildControls()
{
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "Close", Qt::Key_Escape},
                                       {"New Record { F2 }", "New", Qt::Key_F2},
                                       {"Save Record { F3 }", "Save", Qt::Key_F3}});
    // Actions are numbered from 1 in the order of the list above: Close, New, Save.
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &StatusMasterForm::Save_Record);

    auto *frame1 = new QFrame(this);
    frame1->setObjectName("Frame1");
    frame1->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(frame1);
    const auto caption = [frame1](const QString &text) {
        auto *label = new QLabel(text, frame1);
        return label;
    };
    int row = 0;
    lbl_Code = cyanLabel(this, "lbl_Code");
    grid->addWidget(caption("STATUS CODE"), row, 0);
    grid->addWidget(lbl_Code, row++, 1, 1, 3);

    txt_Status = new QLineEdit(this);
    txt_Status->setObjectName("txt_Status");
    // The length follows the declared column, so a longer name cannot be typed in the first place.
    txt_Status->setMaxLength(boxLength(statusNameColumn(m_config)));
    installKeyFilter(txt_Status, KeyFilterKind::UpperCase);
    installSelectAllOnFocus(txt_Status);
    auto *nameLabel = caption(m_config.nameCaption);
    nameLabel->setBuddy(txt_Status);
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(txt_Status, row++, 1, 1, 7);

    txt_SlNO = numberBox("txt_SlNO", 50);
    auto *orderLabel = caption(m_config.orderCaption);
    orderLabel->setBuddy(txt_SlNO);
    grid->addWidget(orderLabel, row, 0);
    grid->addWidget(txt_SlNO, row++, 1, 1, 3);

    // A single lock flag stands with the fields; the eight of the accounts
    // statuses stand in a column of their own to the right.
    const bool singleLock = m_config.locks.size() == 1;
    // Counted apart from row, because the separate lock column starts at the top of the frame,
    // beside the fields, and must not push them down.
    int lockRow = 0;
    for (const StatusLockFlag &lock : m_config.locks) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(lock.comboName);
        auto *label = caption(lock.caption);
        label->setBuddy(combo);
        if (singleLock) {
            grid->addWidget(label, row, 0);
            grid->addWidget(combo, row++, 1);
        } else {
            grid->addWidget(label, lockRow, 9);
            grid->addWidget(combo, lockRow++, 10);
        }
        // Kept in the order of m_config.locks; Show_Record and recordOnScreen pair the two lists
        // by index.
        m_locks << combo;
    }

    // Builds one colour row and returns its boxes and button through the reference parameters.
    // Letters and boxes alternate from column 1: red takes 1 and 2, green 3 and 4, blue 5 and 6,
    // and the button stands in 7.
    const auto colourLine = [&](const QString &title, const QStringList &names, std::array<QLineEdit *, 3> &boxes,
                                QPushButton *&button, const QString &buttonName) {
        grid->addWidget(caption(title), row, 0);
        for (int c = 0; c < 3; ++c) {
            grid->addWidget(caption(QString("RGB").at(c)), row, 1 + 2 * c);
            boxes[c] = numberBox(names[c], 3);
            grid->addWidget(boxes[c], row, 2 + 2 * c);
        }
        button = new QPushButton("::::", this);
        button->setObjectName(buttonName);
        // Buttons in a dialog are auto-default unless told otherwise, and Enter would then click
        // this one.
        button->setAutoDefault(false);
        button->installEventFilter(this);
        grid->addWidget(button, row++, 7);
    };
    colourLine("BACK COLOR", kBackNames, m_back, Cmb_PickColor, "Cmb_PickColor");
    colourLine("FORE COLOR", kForeNames, m_fore, Cmb_PickColor2, "Cmb_PickColor2");
    connect(Cmb_PickColor, &QPushButton::clicked, this, [this] { openColourPicker(m_config.pickerBack); });
    connect(Cmb_PickColor2, &QPushButton::clicked, this, [this] { openColourPicker(m_config.pickerFore); });

    lbl_CreatedByOn = cyanLabel(this, "lbl_CreatedByOn");
    grid->addWidget(caption("CREATED BY - ON"), row, 0);
    grid->addWidget(lbl_CreatedByOn, row++, 1, 1, 7);
    lbl_UpdateByOn = cyanLabel(this, "lbl_UpdateByOn");
    grid->addWidget(caption("UPDATE BY - ON"), row, 0);
    grid->addWidget(lbl_UpdateByOn, row++, 1, 1, 7);

    auto *frame2 = new QGroupBox("&Detailed List", this);
    frame2->setObjectName("Frame2");
    Grid1 = new VbGrid(frame2);
    Grid1->setObjectName("Grid1");
    QPalette listPalette = Grid1->palette();
    listPalette.setColor(QPalette::Base, vbColour(kApprovedColour));
    Grid1->setPalette(listPalette);
    // Lets eventFilter treat Enter in the list as picking the current row.
    Grid1->installEventFilter(this);
    connect(Grid1, &VbGrid::rowPicked, this, &StatusMasterForm::showListRow);
    auto *listLayout = new QVBoxLayout(frame2);
    listLayout->addWidget(Grid1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame1);
    layout->addWidget(frame2, 1);
    resize(m_config.locks.size() > 1 ? 1000 : 820, 560);

    installEnterMovesOn(this);
}

// Gives null when no control has the name, so callers must test the result.
QWidget *StatusMasterForm::field(const QString &name) const
{
    return findChild<QWidget *>(name);
}

void StatusMasterForm::setFocusOrder()
{
    QWidget *previous = nullptr;
    for (const QString &name : m_config.focusOrder) {
        QWidget *next = field(name);
        // A name without a control is left out and its neighbours are joined directly: with A, a
        // missing name and C, the tab order goes from A to C.
        if (!next)
            continue;
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void StatusMasterForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events come again whenever the form is shown anew; centring just the first time keeps
    // the place the user has since moved it to.
    if (m_centred)
        return;
    m_centred = true;
    QWidget *mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
    Centre_Form(this, mainWindow);
    txt_Status->setFocus();
}

bool StatusMasterForm::eventFilter(QObject *watched, QEvent *event)
{
    // The blank rule of the number boxes, when the focus moves to another field.
    if (event->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a popup menu does not count as leaving the box,
        // so a box just emptied is not filled in behind the user's back. Otherwise a blank order
        // number becomes "1" and a blank colour value "0".
        if (box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && box->text().trimmed().isEmpty())
            box->setText(box == txt_SlNO ? "1" : "0");
        // Passing the event on lets the box do its own work on losing the focus.
        return false;
    }
    if (isEnter(event)) {
        if (watched == Grid1) {
            // The current row may be the caption row or one without a code; showListRow ignores
            // both, and the focus moves on all the same.
            showListRow(Grid1->currentRow());
            focusNextChild();
            return true;
        }
        // Enter on a colour button moves to the next control instead of opening the picker, which
        // still opens by mouse or space bar.
        if (qobject_cast<QPushButton *>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StatusMasterForm::fillLockChoices()
{
    for (QComboBox *combo : m_locks) {
        combo->clear();
        // "N" must stay first, because index 0 is used as the unlocked choice here and in
        // Load_Init.
        combo->addItems({"N", "Y"});
        combo->setCurrentIndex(0);
    }
}

// Puts the fields back to their defaults. With isNew false the code stays in lbl_Code, since
// Show_Record clears the old values and then reads the record by that code.
void StatusMasterForm::Load_Init(bool isNew)
{
    if (isNew) {
        lbl_Code->setText(" 0");
        // A code left from a failed save belonged to the status being given up, so the new one
        // must not be written under it.
        m_unstoredCode = 0;
    }
    txt_SlNO->setText("1");
    txt_Status->clear();
    for (int c = 0; c < 3; ++c) {
        m_back[c]->setText("0");
        m_fore[c]->setText("0");
    }
    lbl_CreatedByOn->clear();
    lbl_UpdateByOn->clear();
    // For masters without this setting the drop-downs keep their last choice after New.
    if (m_config.newClearsLocks)
        for (QComboBox *combo : m_locks)
            combo->setCurrentIndex(0);
}

void StatusMasterForm::Load_EmptyGrid1()
{
    Grid1->setLayout(listCaptions(m_config), listWidths(m_config), 1);
}

void StatusMasterForm::Load_Grid1()
{
    // The rows are read in full before the grid is touched. gridsTakeRead gets the emptying of the
    // grid as a callback, and the rows below are filled only if it returns true.
    const auto statuses = whileBusy([&] { return readStatuses(m_context.db, m_config); });
    if (!gridsTakeRead(statuses.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    int row = 1;
    for (const StatusRecord &status : statuses.value()) {
        const QStringList cells = listCells(m_config, status);
        for (int c = 0; c < cells.size(); ++c) {
            // Row and column 0 are not used for data, so the first cell of a status goes to column
            // 1 and the first status to row 1.
            Grid1->setTextMatrix(row, c + 1, cells[c]);
            Grid1->setColumnAlignment(c + 1, Qt::AlignLeft | Qt::AlignBottom);
        }
        // A colour that cannot be worked out is passed as an invalid QColor, Qt's way of saying
        // that no colour is set.
        Grid1->setRowColours(row, listColour(status.back).value_or(QColor()),
                             listColour(status.fore).value_or(QColor()));
        // The next row is added before it is known whether another status follows, so the list
        // ends with a row that has no code; showListRow passes over it.
        row = Grid1->addRow();
    }
}

qint64 StatusMasterForm::currentCode() const
{
    // Labels are written with a leading space, hence the trim: " 12" gives 12. Text that is not a
    // number gives 0, which stands for a status not yet stored.
    return lbl_Code->text().trimmed().toLongLong();
}

void StatusMasterForm::showListRow(int row)
{
    // Data starts at row 1; anything below that is the captions or no row at all.
    if (row < 1)
        return;
    const QString code = Grid1->textMatrix(row, listCodeColumn()).trimmed();
    if (code.isEmpty())
        return;
    lbl_Code->setText(" " + code);
    // The picked row has a code of its own, so one drawn for an abandoned new status is dropped.
    m_unstoredCode = 0;
    Show_Record();
}

void StatusMasterForm::Show_Record()
{
    // Clearing first means that a value missing from the stored row shows its default and not what
    // the previous record left behind.
    Load_Init(false);
    const ReadResult<StatusRecord> status = whileBusy([&] { return readStatus(m_context.db, m_config, currentCode()); });
    // The callback returns the form to a new status, so that the code of a record that could not
    // be recalled does not stay on the form and get saved over.
    if (!keepRecalled(*m_context.messages, this, status, [this] { Load_Init(true); }))
        return;
    // An empty stored value leaves the default from Load_Init in place: "1" for the order number,
    // "0" for a colour.
    const auto fill = [](QLineEdit *box, const QString &value) {
        if (!value.isEmpty())
            box->setText(value);
    };
    fill(txt_SlNO, status->order);
    fill(txt_Status, status->name);
    for (int c = 0; c < 3; ++c) {
        fill(m_back[c], status->back[c]);
        fill(m_fore[c], status->fore[c]);
    }
    for (int i = 0; i < m_locks.size(); ++i) {
        // findText gives -1 when the stored flag is neither "N" nor "Y", and the drop-down then
        // keeps its present choice.
        const int index = m_locks[i]->findText(status->locks.value(m_config.locks[i].column));
        if (index >= 0)
            m_locks[i]->setCurrentIndex(index);
    }
    lbl_CreatedByOn->setText(" " + stampText(status->createdBy, status->createdOn));
    lbl_UpdateByOn->setText(" " + stampText(status->updateBy, status->updateOn));
}

StatusRecord StatusMasterForm::recordOnScreen() const
{
    StatusRecord record;
    record.code = currentCode();
    // Tells a retry from a first save. If a save drew code 12 and its write failed, the label
    // still shows 0 and m_unstoredCode holds 12; the next record then goes out with code 12 and
    // drawnNotWritten set, so it is still added as a new row.
    if (record.code == 0 && m_unstoredCode != 0) {
        record.code = m_unstoredCode;
        record.drawnNotWritten = true;
    }
    record.name = txt_Status->text();
    record.order = txt_SlNO->text();
    for (int c = 0; c < 3; ++c) {
        record.back[c] = m_back[c]->text();
        record.fore[c] = m_fore[c]->text();
    }
    for (int i = 0; i < m_locks.size(); ++i)
        record.locks[m_config.locks[i].column] = m_locks[i]->currentText().trimmed();
    return record;
}

void StatusMasterForm::Save_Record()
{
    // Gathered once, so the values that are checked and confirmed are the very ones written.
    const StatusRecord record = recordOnScreen();
    if (const std::optional<StatusIssue> issue = checkStatus(m_config, record)) {
        m_context.messages->info(this, issue->message);
        // The issue names the control at fault by its object name; if there is none of that name,
        // the message alone is shown.
        if (QWidget *box = field(issue->field))
            box->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, confirmText(m_config, record.name)))
        return;

    StatusSave saved;
    {
        // The inner block ends before any message is shown, so the user does not answer a box
        // under the hourglass.
        WaitCursor wait;
        // Without a login the stamps get an empty name.
        saved = saveStatus(m_context.db, m_config, record, m_context.login ? m_context.login->User_FullName : QString());
    }
    if (!saved.outcome) {
        // A drawn code stays with the form even when the write failed, so the
        // next save writes under it; it is shown only once stored. Until its
        // row is written, the status stays new: its code is only ever added,
        // never used to change a row that another status holds.
        if (record.code == 0 || record.drawnNotWritten)
            m_unstoredCode = saved.code;
        m_context.messages->info(this, saved.outcome.error);
        return;
    }
    m_unstoredCode = 0;
    // Showing the code turns the form from adding to changing: the next save works on this row.
    lbl_Code->setText(" " + QString::number(saved.code));
    m_context.messages->info(this, m_config.successMessage);
    // The whole list is read again, because a save can change the row's place and colours and,
    // with an exclusive lock, the flags of other rows.
    Load_Grid1();
    // Must come after lbl_Code is set, since Show_Record reads the record by the code shown there.
    if (m_config.reloadAfterSave)
        Show_Record();
}

void StatusMasterForm::openColourPicker(int callerCode)
{
    // The picker receives the six boxes themselves and not their values, along with the code of
    // the button that opened it: for leads, 1 from the back colour and 2 from the fore colour.
    auto *picker = new Colour_Picker(*m_context.messages, callerCode, {m_back[0], m_back[1], m_back[2]},
                                     {m_fore[0], m_fore[1], m_fore[2]}, this);
    m_picker = picker;
    showModalDialog(picker);
}
