/*
 * Shows one invoice by its number and cancels it with a reason. Enter in the number box leads
 * through eventFilter to Show_Record, which blanks the form, reads the invoice and fills the
 * labels in the order of kFields. Show_Record keeps the number in m_shown only for an approved
 * invoice, and CNCL_Record works from m_shown rather than from the box. After a cancellation the
 * invoice is read again, so the form shows it as the database then holds it.
 */
#include "invoice/frm_CNCL_INV001.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/why_off.h"
#include "db/field_limits.h"
#include "db/ledger.h"
#include "invoice/invoice_cancel.h"
#include "invoice/invoice_record.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The value fields in their order: caption, object name.
const QList<QPair<const char *, const char *>> kFields = {
    {"DOCUMENT CODE", "lbl_DocCode"},   {"INVOICE DATE", "lbl_InvDate"},  {"CBPT NO", "lbl_CBPTNo"},
    {"CBPT DATE", "lbl_CBPTDate"},      {"PARTY NAME", "lbl_PartyName"},  {"PARTY CODE", "lbl_PartyCode"},
    {"QUOTATION NO", "lbl_QuotNO"},     {"LEAD NO", "lbl_LeadNO"},        {"TOTAL AMOUNT", "lbl_TotalAmt"},
    {"DISC AMOUNT", "lbl_DiscAmt"},     {"TAXIBLE AMOUNT", "lbl_TaxibleAmt"}, {"CGST AMOUNT", "lbl_CGSTAmt"},
    {"SGST AMOUNT", "lbl_SGSTAmt"},     {"IGST AMOUNT", "lbl_IGSTAmt"},   {"GRAND TOTAL", "lbl_GrandTotal"},
    {"ADV. AMOUNT", "lbl_AdvAmt"},      {"BAL. AMOUNT", "lbl_BalAmt"},    {"CREATED BY - ON", "lbl_CreatedByOn"},
    {"CNCL BY - ON", "lbl_CNCLByOn"},   {"DOC STATUS", "lbl_Status"}};
// Places in kFields counted from 0: TOTAL AMOUNT is 8 and BAL. AMOUNT is 16, and Load_Init shows
// 0.00 in these nine. CNCL_Record also uses places 1, 4 and 14 by number, so a field put in
// between shifts them all.
constexpr int kFirstAmount = 8;
constexpr int kLastAmount = 16;

} // namespace

frm_CNCL_INV001::frm_CNCL_INV001(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CNCL_INV001");
    setWindowTitle("CANCEL INVOICE ( INV001 )");
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_Init();
    m_number->setFocus();
}

void frm_CNCL_INV001::buildControls()
{
    auto *grid = new QGridLayout(this);
    m_number = new QLineEdit(this);
    m_number->setObjectName("txt_InvNO");
    m_number->setMaxLength(18);
    installKeyFilter(m_number, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(m_number);
    m_number->installEventFilter(this);
    auto *numberLabel = new QLabel("IN&VOICE NO", this);
    numberLabel->setBuddy(m_number);
    grid->addWidget(numberLabel, 0, 0);
    grid->addWidget(m_number, 0, 1);
    int row = 1;
    // Field i of kFields becomes m_values[i] in grid row i + 1, so the twenty fields fill rows 1
    // to 20, the reason lands in row 21 and the button in row 22.
    for (const auto &[caption, name] : kFields) {
        QLabel *value = makeValueLabel(this, name);
        m_values << value;
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    m_reason = new QLineEdit(this);
    m_reason->setObjectName("txt_ReasonCNCL");
    m_reason->setMaxLength(500);  // REASON_CNCL
    grid->addWidget(new QLabel("CNCL REASON", this), row, 0);
    grid->addWidget(m_reason, row, 1);
    m_cancel = new QPushButton("&Cancel Invoice", this);
    m_cancel->setObjectName("Cmd_CNCL");
    m_cancel->setAutoDefault(false);
    grid->addWidget(m_cancel, row + 1, 1);
    connect(m_cancel, &QPushButton::clicked, this, &frm_CNCL_INV001::CNCL_Record);
    // A number typed anew is not the invoice shown.
    connect(m_number, &QLineEdit::textEdited, this, [this] {
        // A cancelled invoice on show has m_shown at 0, so the party name is tested too; on an
        // already blank form the call is skipped.
        if (m_shown != 0 || !labelValue(m_values[4]).isEmpty())
            Load_Init();
    });
    installEscCloses(this);
    resize(560, 640);
}

// Blanks all but the number box, which Show_Record reads right after this call and which the user
// may be typing in. The Cancel button keeps its state; m_shown at 0 is what makes CNCL_Record
// refuse.
void frm_CNCL_INV001::Load_Init()
{
    m_shown = 0;
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(i >= kFirstAmount && i <= kLastAmount ? " 0.00" : QString());
    m_values[0]->setText(" INV001");
    m_reason->clear();
}

bool frm_CNCL_INV001::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_number && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter is used up here, so it does not go on to the dialog, where it could press a
        // default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Show_Record();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_CNCL_INV001::Show_Record()
{
    Load_Init();
    ReadResult<InvoiceCancelView> view = ReadResult<InvoiceCancelView>::notFound();
    {
        BusyCursor busy;
        view = Invoice_CancelView(m_context.db, m_number->text());
    }
    // A number not found leaves the blank form without a message; only a failed read is told.
    if (view.isFailed())
        m_context.messages->info(this, view.error());
    if (!view.isFound())
        return;
    const InvoiceCancelView &v = *view;
    // In the order of kFields, one text for each label: the loop below indexes both lists with the
    // same i.
    const QStringList values = {"INV001",   v.date,    v.booking,   v.bookingDate, v.partyName,  v.partyCode,   v.quotation,
                                v.lead,     v.total,   v.discount,  v.taxable,     v.cgst,       v.sgst,        v.igst,
                                v.grand,    v.advance, v.balance,   v.createdByOn, v.cancelledByOn, v.status};
    for (int i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(" " + values[i]);
    // An invoice of another status is shown in full but cannot be cancelled: for a cancelled
    // invoice 57 the labels are filled while m_shown stays 0.
    const bool approved = v.status == "APPRV";
    m_shown = approved ? v.number : 0;
    setButtonEnabled(m_cancel, approved,
                     v.status == ledger::kCancelled ? why_off::kCancelled : why_off::kOnlyApprovedCancels);
}

void frm_CNCL_INV001::CNCL_Record()
{
    // Only the approved invoice shown is cancelled, whatever the box holds now.
    if (m_shown == 0 || labelValue(m_values[4]).isEmpty()) {
        m_context.messages->info(this, "PLEASE ENTER INVOICE NO PROPERLY ...");
        m_number->setFocus();
        return;
    }
    if (m_reason->text().trimmed().isEmpty()) {
        m_context.messages->info(this, "MENTION REASON FOR CANCELLATION...");
        m_reason->setFocus();
        return;
    }
    if (const QString refused = characterRefusal(m_reason->text(), "CNCL REASON"); !refused.isEmpty()) {
        m_context.messages->info(this, refused);
        m_reason->setFocus();
        return;
    }
    InvoiceCancelView shown;
    shown.number = m_shown;
    shown.date = labelValue(m_values[1]);
    shown.partyName = labelValue(m_values[4]);
    shown.grand = labelValue(m_values[14]);
    if (!m_context.messages->confirm(this, invoiceCancelQuestion(shown)))
        return;
    Outcome cancelled;
    {
        BusyCursor busy;
        cancelled = Invoice_Cancel(m_context.db, m_shown, m_reason->text(), m_context.login->User_FullName);
    }
    if (!cancelled) {
        m_context.messages->info(this, cancelled.error);
        return;
    }
    m_context.messages->info(this, "CANCELLATION SUCCESSFULLY DONE ....");
    // Show_Record reads by the box's text, so the number goes there first, before Load_Init sets
    // m_shown to 0. setText does not emit textEdited, so the form is not blanked on the way.
    m_number->setText(QString::number(m_shown));
    Show_Record();
}
