/*
 * Edits the account heads of one document code at a time. Choosing a code sets the locks, shows
 * its description and lists its heads; picking a row copies a head into the boxes, from which
 * Save_Record stores it. Delete_Record works on the grid's current row instead of the boxes. Both
 * read the list again after success. The lock state depends on the chosen code, so it is worked
 * out afresh whenever the code changes or the entry is cleared.
 */
#include "admin/frm_DocCode_Acc_Combination.h"
#include "app/grids_after_read.h"
#include "app/check_refusal.h"
#include "admin/account_heads.h"
#include "admin/admin_columns.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frm_DocCode_Acc_Combination::frm_DocCode_Acc_Combination(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName("frm_DocCode_Acc_Combination");
    setWindowTitle("DOCUMENT - ACCOUNT CODE LINKAGE MASTER");
    buildControls();
    // The codes are read before the locks are set, because Chk_DocCode judges the code that the
    // combo box shows. It runs here as well as in codeChosen() so that the locks are also set when
    // the read failed and the combo box is empty.
    const bool read = Load_DocumentCode();
    Load_EmptyGrid1();
    Chk_DocCode();
    // Codes that could not be read were told: the reads of a code would fail alike.
    if (read)
        codeChosen();
    // Connected only after the first fill, so the constructor decides by itself whether the first
    // code's data is read.
    connect(m_docCode, &QComboBox::currentTextChanged, this, &frm_DocCode_Acc_Combination::codeChosen);
}

void frm_DocCode_Acc_Combination::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    m_toolbar = new FormToolbar(this, recordButtons(4));
    layout->addWidget(m_toolbar->bar());

    auto *entry = new QGridLayout;
    m_docCode = new QComboBox(this);
    m_docCode->setObjectName("Cmb_DocCode");
    m_docDesc = new QLabel(this);
    m_docDesc->setObjectName("lbl_DocDesc");
    // A label paints no background of its own by default; without this the colour set in the
    // palette below would not show.
    m_docDesc->setAutoFillBackground(true);
    m_docDesc->setFrameShape(QFrame::Box);
    QPalette palette = m_docDesc->palette();
    palette.setColor(QPalette::Window, vbColour(kApprovedColour));
    m_docDesc->setPalette(palette);
    m_accCode = new QLineEdit(this);
    m_accCode->setObjectName("txt_AccCode");
    m_accCode->setMaxLength(boxLength(admin_columns::accountCode()));
    m_accDesc = new QLineEdit(this);
    m_accDesc->setObjectName("txt_AccDesc");
    m_accDesc->setMaxLength(boxLength(admin_columns::accountDescription()));
    for (QLineEdit *box : {m_accCode, m_accDesc}) {
        installKeyFilter(box, KeyFilterKind::UpperCase);
        installSelectAllOnFocus(box);
    }
    const QList<QPair<QString, QWidget *>> rows = {{"DOCUMENT &CODE", m_docCode},
                                                   {"DOC DESCRIPTION", m_docDesc},
                                                   {"&ACCOUNT CODE", m_accCode},
                                                   {"ACCOUNT D&ESC", m_accDesc}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = new QLabel(rows[i].first, this);
        caption->setBuddy(rows[i].second);
        entry->addWidget(caption, i, 0);
        entry->addWidget(rows[i].second, i, 1);
    }
    layout->addLayout(entry);
    setTabOrder(m_docCode, m_accCode);
    setTabOrder(m_accCode, m_accDesc);

    auto *frame = new QGroupBox("&Detailed List", this);
    auto *frameLayout = new QVBoxLayout(frame);
    m_grid = new VbGrid(frame);
    m_grid->setObjectName("Grid1");
    frameLayout->addWidget(m_grid);
    layout->addWidget(frame, 1);

    // The toolbar's actions are numbered from 1: close, new, save, delete. Lock_Record switches 3
    // and 4 by these same numbers, so a change of order must be made in both places.
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_DocCode_Acc_Combination::Load_Init);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_DocCode_Acc_Combination::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_DocCode_Acc_Combination::Delete_Record);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_DocCode_Acc_Combination::pickRow);
    installEnterMovesOn(this);
}

// Stops when the description cannot be read, as that failure was already told and reading the
// heads would likely bring a second message.
void frm_DocCode_Acc_Combination::codeChosen()
{
    Chk_DocCode();
    if (Show_DocumentDesc())
        Load_Grid1();
}

bool frm_DocCode_Acc_Combination::Load_DocumentCode()
{
    const ReadResult<QStringList> codes = whileBusy([&] { return account_heads::documentCodes(m_context.db); });
    // Clearing and filling the combo box changes its current text, which would run codeChosen() in
    // between. As the signals stay blocked to the end of the method, a caller must load the chosen
    // code's data itself.
    const QSignalBlocker block(m_docCode);
    m_docCode->clear();
    if (codes.isFailed())
        m_context.messages->info(this, codes.error());
    else
        m_docCode->addItems(codes.value());
    // Selects the first code, or none (-1) when the list is empty or could not be read.
    m_docCode->setCurrentIndex(m_docCode->count() > 0 ? 0 : -1);
    return !codes.isFailed();
}

// Returns false only when the read failed. A code without a description leaves the label blank and
// still returns true, so its heads are listed.
bool frm_DocCode_Acc_Combination::Show_DocumentDesc()
{
    m_docDesc->clear();
    const ReadResult<QString> description =
        whileBusy([&] { return account_heads::documentDescription(m_context.db, m_docCode->currentText()); });
    if (description.isFailed()) {
        m_context.messages->info(this, description.error());
        return false;
    }
    if (description.isFound() && !description.value().isEmpty())
        m_docDesc->setText(" " + description.value());
    return true;
}

void frm_DocCode_Acc_Combination::Load_EmptyGrid1()
{
    m_grid->setLayout({QString(), "SL NO", "DOC CODE", "A/C CODE", "DESCRIPTION"}, {120, 800, 1200, 1200, 7000}, 1);
}

void frm_DocCode_Acc_Combination::Load_Grid1()
{
    const auto heads = whileBusy([&] { return account_heads::headsOf(m_context.db, m_docCode->currentText()); });
    // Ends here when the read is not taken; otherwise the loop relies on a laid-out grid whose row
    // 1 can be written.
    if (!gridsTakeRead(heads.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    int row = 1;
    for (const account_heads::Head &head : heads.value()) {
        m_grid->setTextMatrix(row, 1, QString::number(row));
        m_grid->setTextMatrix(row, 2, head.docCode);
        m_grid->setTextMatrix(row, 3, head.accCode);
        m_grid->setTextMatrix(row, 4, head.description);
        // Adds the row for the next head after the present one is filled. With two heads, rows 1
        // and 2 are written and one more is added after each, so a blank row follows the last
        // head; Delete_Record turns such a row down.
        m_grid->addRow();
        ++row;
    }
    m_grid->setCurrentCell(1, 1);
}

void frm_DocCode_Acc_Combination::lockBox(QLineEdit *box, bool lock)
{
    box->setEnabled(!lock);
    QPalette palette = box->palette();
    // Unlocking takes the base colour from a default QPalette, not from the box, whose own palette
    // may still hold the locked colour.
    palette.setColor(QPalette::Base, lock ? vbColour(kApprovedColour) : QPalette().color(QPalette::Base));
    box->setPalette(palette);
}

// Locks both boxes and the save and delete buttons together, whereas pickRow() locks the account
// code's box alone and leaves the buttons as they are.
void frm_DocCode_Acc_Combination::Lock_Record(bool lock)
{
    lockBox(m_accCode, lock);
    lockBox(m_accDesc, lock);
    const QString whyOff = QStringLiteral("This document code's heads are fixed: they are shown, not changed");
    m_toolbar->setEnabled(3, !lock, whyOff);
    m_toolbar->setEnabled(4, !lock, whyOff);
}

void frm_DocCode_Acc_Combination::Chk_DocCode()
{
    Lock_Record(account_heads::isReadOnlyCode(m_docCode->currentText()));
}

void frm_DocCode_Acc_Combination::Load_Init()
{
    m_accCode->clear();
    m_accDesc->clear();
    // Unlocks the entry, but the read-only codes stay read-only after New.
    Chk_DocCode();
}

void frm_DocCode_Acc_Combination::pickRow(int row)
{
    m_accCode->setText(m_grid->textMatrix(row, 3).trimmed());
    m_accDesc->setText(m_grid->textMatrix(row, 4).trimmed());
    // The account code stays fixed while a listed head is changed, so only its description can be
    // edited. Load_Init() or the choice of another document code sets the lock anew.
    lockBox(m_accCode, true);
    m_accDesc->setFocus();
}

void frm_DocCode_Acc_Combination::Save_Record()
{
    // The document code comes from the combo box, not from the picked row.
    const account_heads::Head head{m_docCode->currentText(), m_accCode->text(), m_accDesc->text()};
    if (const FieldCheck refused = account_heads::check(head); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        focusNamed(this, refused.field);
        return;
    }
    Outcome saved;
    {
        BusyCursor busy;
        saved = account_heads::save(m_context.db, head);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION SUCCESSFULLY DONE ....");
    // The list is read again first, then the boxes are cleared and the account code unlocked for
    // the next entry. A refused or failed save returns earlier and keeps what was typed.
    Load_Grid1();
    Load_Init();
}

void frm_DocCode_Acc_Combination::Delete_Record()
{
    const int row = m_grid->currentRow();
    const QString docCode = m_grid->textMatrix(row, 2).trimmed();
    const QString accCode = m_grid->textMatrix(row, 3).trimmed();
    // Row 0 holds the headings. A row counts as blank only if both codes are empty; one with
    // either code filled goes on to the checks below.
    if (row < 1 || (docCode.isEmpty() && accCode.isEmpty())) {
        m_context.messages->info(this, "PLEASE SELECT FROM LIST TO DELETE THE RECORD....");
        return;
    }
    // Use is checked before the user is asked to confirm. If that check fails, nothing is deleted,
    // since it is unknown whether the head is in use.
    const ReadResult<bool> inUse = whileBusy([&] { return account_heads::usage(m_context.db, docCode, accCode); });
    if (inUse.isFailed()) {
        m_context.messages->info(this, inUse.error());
        return;
    }
    if (inUse.value()) {
        m_context.messages->info(this, "DOCUMENT CODE : " + docCode + "\n AND A/C CODE : " + accCode +
                                           "\n CANNOT BE DELETED AS THEY ARE BEING IN USE....");
        return;
    }
    if (!m_context.messages->confirm(this, "ARE YOU SURE WANT TO DELETE ...\n DOCUMNT CODE : " + docCode +
                                               "\n ACCOUNT CODE : " + accCode +
                                               "\n DELETION IS IRREVERSIBLE, WANT TO PROCEED (Y/N) ?"))
        return;
    Outcome deleted;
    {
        BusyCursor busy;
        deleted = account_heads::remove(m_context.db, docCode, accCode);
    }
    if (!deleted) {
        m_context.messages->info(this, deleted.error);
        return;
    }
    m_context.messages->info(this, "DELETION COMPLETED SUCCESSFULLY ....");
    Load_Grid1();
}
