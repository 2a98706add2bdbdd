// The pricing fields of the tab "SUMMARY": their events and the lists of
// markup kinds and taxes. The arithmetic lives in quotation_pricing.
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "quotation/quotation_header.h"
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "quotation/quotation_form_watchers.h"
#include "quotation/quotation_pricing.h"
#include "quotation/taxable_entry.h"
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

namespace {

void setIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void setIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

void frm_BusinessLeads_Quotation::wirePricing()
{
    const auto recompute = [this] {
        if (!m_pricing)
            Calc_GrandTotal();
    };
    connect(m_markupOn, &QComboBox::currentTextChanged, this, [this] {
        Chk_MrkUp();
        if (!m_pricing)
            Calc_GrandTotal();
    });
    connect(m_markupOn, &QComboBox::activated, this, [this] {
        Chk_MrkUp();
        Calc_GrandTotal();
    });
    connect(m_taxName, &QComboBox::currentTextChanged, this, [this] { Load_TaxCode(); });
    connect(m_taxName, &QComboBox::activated, this, [this] { Load_TaxCode(); });
    connect(m_commPer, &QLineEdit::textChanged, this, recompute);
    connect(m_commAmt, &QLineEdit::textChanged, this, recompute);
    connect(m_taxPercent, &QLineEdit::textChanged, this, recompute);
    // Typing a taxable amount recomputes nothing until the box is left; only
    // typing (never the program's own writes) makes the amount a candidate
    // for the user's own.
    connect(m_taxable, &QLineEdit::textEdited, this, [this] { m_taxableTyped = true; });

    new LeaveWatcher(m_commPer, [this] { m_commPer->setText(pricing::validatedPercentText(m_commPer->text())); });
    new LeaveWatcher(m_taxPercent,
                     [this] { m_taxPercent->setText(pricing::validatedPercentText(m_taxPercent->text())); });
    new LeaveWatcher(m_commAmt, [this] { m_commAmt->setText(pricing::validatedAmountText(m_commAmt->text())); });
    new LeaveWatcher(m_taxable, [this] { leaveTaxable(); });
}

// Leaving the taxable box. Passing through it (Tab, another tab, a message box
// taking the focus) must not freeze the amount the pricing filled in: only an
// amount typed since the box was last left can become the user's own.
void frm_BusinessLeads_Quotation::leaveTaxable()
{
    if (m_taxableTyped) {
        m_taxableOwn = Taxable_TypedIsOwn(m_taxable->text(), m_totalAmount2->text());
        m_taxableTyped = false;
    }
    m_taxable->setText(pricing::validatedAmountText(m_taxable->text()));
    Calc_GrandTotal();
}

void frm_BusinessLeads_Quotation::Calc_GrandTotal()
{
    pricing::PricingInput input;
    input.total = m_totalAmount->text();
    input.markupKind = m_markupOn->currentText();
    input.commPercent = m_commPer->text();
    input.commAmount = m_commAmt->text();
    input.totalAfterMarkup = m_totalAmount2->text();
    input.taxable = m_taxable->text();
    input.taxableOwn = m_taxableOwn;
    input.taxPercent = m_taxPercent->text();
    input.taxAmount = m_taxAmount->text();
    input.grandTotal = m_grandTotal->text();
    const pricing::PricingResult result = pricing::price(input);

    // The writes below would run the pricing again through the boxes'
    // change handling; the figures are already those of one run.
    const bool outer = !m_pricing;
    m_pricing = true;
    setIfChanged(m_commPer, result.commPercent);
    setIfChanged(m_commAmt, result.commAmount);
    setIfChanged(m_totalAmount2, result.totalAfterMarkup);
    setIfChanged(m_taxable, result.taxable);
    setIfChanged(m_taxAmount, result.taxAmount);
    setIfChanged(m_grandTotal, result.grandTotal);
    if (outer)
        m_pricing = false;
}

void frm_BusinessLeads_Quotation::Chk_MrkUp()
{
    const QString kind = m_markupOn->currentText().trimmed();
    QLineEdit *open = nullptr;
    QLineEdit *locked = nullptr;
    if (kind == "%") {
        open = m_commPer;
        locked = m_commAmt;
    } else if (kind == "A") {
        open = m_commAmt;
        locked = m_commPer;
    } else {
        return;
    }
    setLocked(open, false);
    setLocked(locked, true);
    if (open->isVisible() && open->isEnabled() && m_tab2->isEnabled())
        open->setFocus();
}

void frm_BusinessLeads_Quotation::Load_MrkupOn()
{
    {
        const QSignalBlocker quiet(m_markupOn);
        m_markupOn->clear();
        m_markupOn->addItems({"%", "A"});
        m_markupOn->setCurrentIndex(-1);
    }
    // Choosing the first kind runs the change handling.
    m_markupOn->setCurrentIndex(0);
}

void frm_BusinessLeads_Quotation::Load_Tax()
{
    const ReadResult<QStringList> names = whileBusy([&] { return Quotation_TaxNames(m_context.db); });
    {
        const QSignalBlocker quiet(m_taxName);
        m_taxName->clear();
        if (names.isFound())
            m_taxName->addItems(names.value());
        m_taxName->setCurrentIndex(-1);
    }
    if (names.isFailed())
        m_context.messages->info(this, names.error());
    else if (!names.value().isEmpty())
        m_taxName->setCurrentIndex(0);
}

void frm_BusinessLeads_Quotation::Load_TaxCode()
{
    m_taxCode = 0;
    m_taxCodeLabel->setText(" 0");
    m_taxCodeRead = true;
    const QString name = m_taxName->currentText().trimmed();
    // No tax chosen names no row: nothing to read.
    if (name.isEmpty())
        return;
    const ReadResult<qint64> code = whileBusy([&] { return Quotation_TaxCode(m_context.db, name); });
    if (code.isFailed()) {
        m_taxCodeRead = false;
        m_context.messages->info(this, code.error());
        return;
    }
    if (code.isNotFound())
        return;
    m_taxCode = code.value();
    m_taxCodeLabel->setText(" " + QString::number(code.value()));
    Calc_GrandTotal();
}
