/*
 * Takes one invoice line at a time in a modest dialog and hands it to the invoice form that opened
 * it. Typing in the rate or quantity box recomputes the amount shown, and leaving a box tidies its
 * text. The add button checks the boxes again, works out the amount afresh and passes four texts
 * to addLine of the invoice form, which owns the list and its totals. The dialog then resets
 * itself and stays open for the next line.
 */
#include "invoice/frm_InvoiceAdd.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "db/field_limits.h"
#include "invoice/frm_Invoice.h"
#include "invoice/invoice_kinds.h"
#include "invoice/invoice_record.h"
#include "invoice/invoice_totals.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kFigureLength = 17;

QLineEdit *figureBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kFigureLength);
    installSelectAllOnFocus(box);
    installKeyFilter(box, KeyFilterKind::DigitsMinus);
    return box;
}

} // namespace

// The invoice is also the Qt parent, so the dialog is destroyed with it at the latest. The kind
// changes only the object name and the title here. buildControls must come before Load_Init, which
// writes into the boxes without checking that they exist.
frm_InvoiceAdd::frm_InvoiceAdd(AppContext &context, frm_Invoice *invoice)
    : QDialog(invoice), m_context(context), m_invoice(invoice)
{
    const bool tax = invoice->kind() == InvoiceKind::Tax;
    setObjectName(tax ? "frm_InvoiceAdd" : "frm_InvoiceAdd_P");
    setWindowTitle(tax ? "ADD INVOICE DETAILS" : "ADD DETAILS TO PROFORMA INVOICE LIST");
    buildControls();
    Centre_Form(this, invoice->window());
    Load_Init();
}

frm_InvoiceAdd::~frm_InvoiceAdd()
{
    // Closing moves the focus: the leave handlers must not run on a form half
    // destroyed.
    m_rate->disconnect(this);
    m_qty->disconnect(this);
    delete m_toolbar;
}

void frm_InvoiceAdd::buildControls()
{
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_InvoiceAdd::Load_Init);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_InvoiceAdd::Add_Details);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_desc = new QLineEdit(frame);
    m_desc->setObjectName("txt_Desc");
    m_desc->setMaxLength(invoice_db::kLineDescriptionLength);
    m_rate = figureBox(frame, "txt_Rate");
    m_qty = figureBox(frame, "txt_Qty");
    m_amount = makeValueLabel(frame, "lbl_Amount");
    int row = 0;
    for (const auto &[caption, field] : QList<QPair<QString, QWidget *>>{
             {"DESC&RIPTION", m_desc}, {"&RATE INR /-", m_rate}, {"&QUANTITY", m_qty}, {"&AMOUNT INR /-", m_amount}}) {
        auto *label = new QLabel(caption, frame);
        // The buddy makes the ampersand in a caption work as a shortcut: Alt+Q moves to the
        // quantity box.
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    setTabOrder(m_desc, m_rate);
    setTabOrder(m_rate, m_qty);
    // textChanged also fires on setText, so resets and tidied values recompute the amount as
    // typing does. These connections come after m_amount is created because Calc_Amount writes to
    // it.
    connect(m_rate, &QLineEdit::textChanged, this, &frm_InvoiceAdd::Calc_Amount);
    connect(m_qty, &QLineEdit::textChanged, this, &frm_InvoiceAdd::Calc_Amount);
    connect(m_rate, &QLineEdit::editingFinished, this, &frm_InvoiceAdd::rateLeft);
    connect(m_qty, &QLineEdit::editingFinished, this, &frm_InvoiceAdd::quantityLeft);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    resize(560, 220);
    installEnterMovesOn(this);
}

void frm_InvoiceAdd::Load_Init()
{
    m_desc->clear();
    m_rate->setText("0.00");
    m_qty->setText("0");
    // Set after the rate and quantity, whose changes each run Calc_Amount. After a line with
    // quantity 3, the new rate is first multiplied by that old 3; writing the amount last settles
    // what is shown.
    m_amount->setText(" 0.00");
    m_desc->setFocus();
}

// When no amount can be worked out, as with a half-typed figure, the label keeps its previous
// value. It is display only, so Add_Details must not read it.
void frm_InvoiceAdd::Calc_Amount()
{
    if (const std::optional<Money> amount = lineAmount(m_rate->text(), m_qty->text()))
        m_amount->setText(" " + amount->amountText());
}

// A rate that can't be read stays as typed, for Add_Details to refuse.
void frm_InvoiceAdd::rateLeft()
{
    if (const std::optional<QString> rate = lineRateText(m_rate->text()); rate && *rate != m_rate->text())
        m_rate->setText(*rate);
}

void frm_InvoiceAdd::quantityLeft()
{
    if (m_qty->text().trimmed().isEmpty())
        m_qty->setText("0");
}

// Checks run from the top box down; the first failure puts the focus on its box and returns with
// all entries kept. Nothing reaches the invoice until every check has passed.
void frm_InvoiceAdd::Add_Details()
{
    if (!m_invoice)
        return;
    if (const QString refused = characterRefusal(m_desc->text(), "DESCRIPTION"); !refused.isEmpty()) {
        m_context.messages->info(this, refused);
        m_desc->setFocus();
        return;
    }
    // The line is added whole, as the boxes would read once left, or not at all.
    const std::optional<QString> rate = lineRateText(m_rate->text());
    if (!rate) {
        m_context.messages->info(this, "PLEASE ENTER THE RATE AS A NUMBER ....");
        m_rate->setFocus();
        return;
    }
    if (const QString refusal = lineQuantityRefusal(m_qty->text()); !refusal.isEmpty()) {
        m_context.messages->info(this, refusal);
        m_qty->setFocus();
        return;
    }
    // value() relies on the refusal check just above having let this same text through.
    const QString quantity = lineQuantityText(m_qty->text()).value();
    // Uses the tidied rate and quantity, so the amount agrees with the texts stored beside it.
    const std::optional<Money> amount = lineAmount(*rate, quantity);
    if (!amount) {
        m_context.messages->info(this, "THE AMOUNT IS TOO LARGE ....");
        m_qty->setFocus();
        return;
    }
    m_invoice->addLine(m_desc->text().trimmed(), *rate, quantity, amount->amountText());
    m_context.messages->info(this, "DETAILS SUCCESSFULLY ADDED TO LIST .....");
    Load_Init();
}
