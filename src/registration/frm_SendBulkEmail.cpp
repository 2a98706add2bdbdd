/*
 * Sends one message to the address book contacts that the four pickers select, and reports on each
 * contact in a list. Send_Email drives the work through a BulkMailRun: begin takes the inputs and
 * the page path, fetchContacts takes the filter, and sendToContacts then sends one message at a
 * time. The run works on the window's own thread and handles pending events between messages, so
 * the user can still type and click during it. The m_running flag therefore guards against a
 * second run and against closing the form, and every way out of Send_Email after it is set has to
 * clear it.
 */
#include "registration/frm_SendBulkEmail.h"
#include "admin/smtp_settings.h"
#include "admin/secret_box.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/tab_chain.h"
#include "masters/master_form_parts.h"
#include "registration/address_book_form_parts.h"
#include "registration/contact_pickers.h"
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Push buttons in a dialog are auto-default unless told otherwise; with that off, Enter in a text
// field does not press this button and open a file search.
QPushButton *makeFileButton(QWidget *parent, const QString &objectName)
{
    auto *button = new QPushButton(":::", parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setMaximumWidth(40);
    return button;
}

} // namespace

frm_SendBulkEmail::frm_SendBulkEmail(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_SendBulkEmail");
    setWindowTitle("SEND BULK E-MAIL");
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // The second button carries no tooltip; F2 presses it.
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"", "SEND E-MAIL", QKeySequence(Qt::Key_F2)}});
    // Toolbar actions are numbered from 1 in the order of the list above. setRunning uses the same
    // numbers to switch Close (1) and Send (2) off, so a new button in front of them changes both
    // places.
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_SendBulkEmail::Send_Email);

    auto *panel = new QGroupBox(this);
    auto *panelLayout = new QVBoxLayout(panel);
    // The filters are built before the body because the tab order set at the end of buildBody
    // starts with the four pickers made here.
    panelLayout->addLayout(buildFilters(panel));
    panelLayout->addLayout(buildBody(panel));

    auto *frame = new QGroupBox("&Detailed List", this);
    auto *frameLayout = new QVBoxLayout(frame);
    m_message = new QLabel(frame);
    m_message->setObjectName("lbl_Msg");
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setMinimumHeight(130);
    // Progress text is shown literally, so a "<" in it is not taken for markup.
    m_message->setTextFormat(Qt::PlainText);
    // One line per contact of the last run: sent, skipped or not sent, and why.
    m_report = new QListWidget(frame);
    m_report->setObjectName("lst_Report");
    // The report can be clicked and scrolled but stays out of the Tab order.
    m_report->setFocusPolicy(Qt::ClickFocus);
    frameLayout->addWidget(m_message);
    frameLayout->addWidget(m_report, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(panel);
    layout->addWidget(frame, 1);
    resize(900, 640);

    Centre_Form(this, parent ? parent->window() : nullptr);
    // A failed read of the business types skips the read of the countries.
    if (m_pickers->Load_BusinessType())
        m_pickers->Load_Country();
    m_message->clear();
    m_type->setFocus();
}

// The toolbar is deleted while the dialog's child widgets still exist, as QDialog's own destructor
// runs after this body.
frm_SendBulkEmail::~frm_SendBulkEmail() { delete m_toolbar; }

QLayout *frm_SendBulkEmail::buildFilters(QWidget *panel)
{
    m_type = ContactPickers::makePicker(panel, "Cmb_BusinessType");
    m_country = ContactPickers::makePicker(panel, "Cmb_Country");
    m_state = ContactPickers::makePicker(panel, "Cmb_State");
    m_place = ContactPickers::makePicker(panel, "Cmb_Place");
    // Owned by the dialog. Its filter() later tells the run which contacts to fetch.
    m_pickers = new ContactPickers(m_context, PickerFlavour::List, {m_type, m_country, m_state, m_place}, this);

    auto *row = new QHBoxLayout;
    int number = 1;
    for (const auto &[caption, picker] : {std::pair{"&BUSINESS TYPE", m_type}, std::pair{"COUNTR&Y", m_country},
                                          std::pair{"STAT&E", m_state}, std::pair{"&PLACE", m_place}}) {
        auto *label = new QLabel(caption, panel);
        label->setObjectName(QString("Label%1").arg(number++));
        label->setBuddy(picker);
        row->addWidget(label);
        row->addWidget(picker, 1);
    }
    return row;
}

QLayout *frm_SendBulkEmail::buildBody(QWidget *panel)
{
    m_subject = new QLineEdit(panel);
    m_subject->setObjectName("txt_Subj");
    auto *subjectLabel = new QLabel("SUB&JECT", panel);
    subjectLabel->setObjectName("Label6");
    subjectLabel->setBuddy(m_subject);

    m_htmlOption = new QRadioButton("HTML &BODY", panel);
    m_htmlOption->setObjectName("Option1");
    m_pictureOption = new QRadioButton("FILE &URL", panel);
    m_pictureOption->setObjectName("Option2");
    m_textOption = new QRadioButton("BODY TEXT", panel);
    m_textOption->setObjectName("Option3");
    auto *options = new QButtonGroup(this);
    for (QRadioButton *option : {m_htmlOption, m_pictureOption, m_textOption})
        options->addButton(option);

    m_pageLabel = makeValueLabel(panel, "lbl_HTMFile");
    auto *pageButton = makeFileButton(panel, "Cmd_SrcHTML");
    // The option is ticked before the file search opens, so it stays ticked even when the search
    // is cancelled. The picture button below works the same way.
    connect(pageButton, &QPushButton::clicked, this, [this] {
        m_htmlOption->setChecked(true);
        Src_HTMLFile();
    });
    m_picturePath = new QLineEdit(panel);
    m_picturePath->setObjectName("txt_FileURL");
    // Entering the path box selects the picture body, so what the user types there is also what
    // gets sent; the body text box does the same for its own option.
    tickOptionOnFocus(m_picturePath, m_pictureOption);
    auto *pictureButton = makeFileButton(panel, "Cmd_SrcImgFile");
    connect(pictureButton, &QPushButton::clicked, this, [this] {
        m_pictureOption->setChecked(true);
        Src_ImgFile();
    });
    m_body = new QPlainTextEdit(panel);
    m_body->setObjectName("txt_Body");
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field instead of typing a tab character, which the tab chain below
    // depends on.
    m_body->setTabChangesFocus(true);
    m_body->setFixedHeight(120);
    tickOptionOnFocus(m_body, m_textOption);

    auto *grid = new QGridLayout;
    grid->addWidget(subjectLabel, 0, 0);
    grid->addWidget(m_subject, 0, 1, 1, 2);
    grid->addWidget(m_htmlOption, 1, 0);
    grid->addWidget(m_pageLabel, 1, 1);
    grid->addWidget(pageButton, 1, 2);
    grid->addWidget(m_pictureOption, 2, 0);
    grid->addWidget(m_picturePath, 2, 1);
    grid->addWidget(pictureButton, 2, 2);
    grid->addWidget(m_textOption, 3, 0, Qt::AlignTop);
    grid->addWidget(m_body, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    const QList<QWidget *> order = {m_type,          m_country,     m_state,         m_place,
                                    m_subject,       m_htmlOption,  pageButton,      m_pictureOption,
                                    m_picturePath,   pictureButton, m_textOption,    m_body};
    setTabChain(order);
    return grid;
}

// A cancelled search gives an empty name and keeps the page chosen before. The path is kept in
// m_pagePath, as the label is only its display, and Send_Email passes it to the run.
void frm_SendBulkEmail::Src_HTMLFile()
{
    const QString chosen = m_context.files->openFile(this, "SEARCH FILE", "HTML FILE (*.html)|*.html").trimmed();
    if (chosen.isEmpty())
        return;
    m_pagePath = chosen;
    m_pageLabel->setText(chosen);
}

// Unlike the page, the picture has no member of its own: the editable box holds the path, and
// inputs() reads it from there. Cancelling leaves the box as it was.
void frm_SendBulkEmail::Src_ImgFile()
{
    const QString chosen = m_context.files->openFile(this, "SEARCH FILE", "IMAGE FILE (*.jpg)|*.jpg").trimmed();
    if (!chosen.isEmpty())
        m_picturePath->setText(chosen);
}

// Takes a fresh copy of what the form shows at the moment of the call. If no option is ticked,
// `body` keeps the default of BulkMailInputs. The HTML page's path is not part of the copy; it
// goes to the run once, in begin.
BulkMailInputs frm_SendBulkEmail::inputs() const
{
    BulkMailInputs in;
    in.subject = m_subject->text();
    if (m_htmlOption->isChecked())
        in.body = BulkMailBody::HtmlPage;
    else if (m_pictureOption->isChecked())
        in.body = BulkMailBody::Picture;
    else if (m_textOption->isChecked())
        in.body = BulkMailBody::Text;
    in.picturePath = m_picturePath->text();
    in.bodyText = m_body->toPlainText();
    return in;
}

// While a run goes on the form stays usable (a change of subject or body
// applies from the next message on), but nothing may start a second run or
// close the form under the first.
void frm_SendBulkEmail::setRunning(bool running)
{
    // The flag backs up the disabled buttons: Send_Email and reject() test it themselves, so a
    // call that does not come through the toolbar is stopped as well.
    m_running = running;
    const QString whyOff = QStringLiteral("E-mails are being sent: wait until the run ends");
    m_toolbar->setEnabled(1, !running, whyOff);
    m_toolbar->setEnabled(2, !running, whyOff);
}

// Esc, the title bar's close and close() all come here (a dialog's close
// event rejects it, and stays open when the rejection is refused).
void frm_SendBulkEmail::reject()
{
    if (!m_running)
        QDialog::reject();
}

// Handling events here lets the label repaint while the sending holds the thread. It also lets
// clicks and keys through in the middle of a run, so code that calls this must expect other slots
// of the form to run before it returns.
void frm_SendBulkEmail::showProgress(const QString &text)
{
    m_message->setText(text);
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

void frm_SendBulkEmail::refuse(const BulkMailRefusal &refusal)
{
    m_context.messages->info(this, refusal.message);
    // The refusal names the field by object name: "txt_Subj" would put the cursor in the subject
    // box. With an empty or unknown name the message is shown and the focus stays where it is.
    if (QWidget *field = refusal.field.isEmpty() ? nullptr : findChild<QWidget *>(refusal.field))
        field->setFocus();
}

void frm_SendBulkEmail::Send_Email()
{
    // Reached again when events handled in showProgress trigger a send during a run.
    if (m_running)
        return;
    // Set before the first showProgress, the point from which the user can act on the form again.
    setRunning(true);
    BulkMailRun run(m_context.db, smtp_settings::sendingOptions(m_mailOptions, m_context.settings));
    BulkMailRefusal refusal;
    {
        // This block ends the busy cursor before any refusal is shown, and lets go of the
        // SecretBox as soon as begin has returned.
        BusyCursor busy;
        SecretBox secrets(SecretBox::keyFileBeside(m_context.settings->path()));
        refusal = run.begin(secrets, inputs(), m_pagePath);
    }
    if (refusal.refused()) {
        // Cleared before the message, so that the form can be used and closed again once the user
        // has read it.
        setRunning(false);
        refuse(refusal);
        return;
    }
    {
        BusyCursor busy;
        showProgress(" FETCHING DATA FROM ADDRESS BOOK .....");
        // The filter is read once, here; changing a picker during the sending does not change who
        // is written to.
        refusal = run.fetchContacts(m_pickers->filter());
    }
    if (refusal.refused()) {
        m_message->clear();
        setRunning(false);
        refuse(refusal);
        return;
    }
    sendToContacts(run);
    setRunning(false);
    m_context.messages->info(this, run.closingMessage());
}

void frm_SendBulkEmail::sendToContacts(BulkMailRun &run)
{
    BusyCursor busy;
    // The clearing also matters to the last loop, which starts at the list's line count and takes
    // it as the number of results already shown. With five results and three lines, it adds
    // results 3 and 4; lines left from an earlier run would make it skip some.
    m_report->clear();
    while (run.hasNext()) {
        showProgress(run.progressLines().join("\n"));
        // inputs() is called anew for each contact, which is how a subject changed during the run
        // reaches the next message.
        m_report->addItem(reportLine(run.sendNext(inputs())));
        m_report->scrollToBottom();
    }
    // The contacts a failed send left out, so that the list names everyone.
    for (qsizetype i = m_report->count(); i < run.results().size(); ++i)
        m_report->addItem(reportLine(run.results()[i]));
}
