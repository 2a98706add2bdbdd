/*
 * Works out invoice figures from a form's texts: line amounts make a total, the discount gives the
 * taxable figure, then taxes, grand total, balance and words follow in that order. Each stage
 * re-reads the text the stage before left in the result, so a kept figure and its rounding flow
 * on. The other functions split GST by state, give a booking's remaining balance, and turn a typed
 * rate and quantity into grid texts and a line amount.
 */
#include "invoice/invoice_totals.h"
#include "app/amount_words.h"
#include "masters/state_master.h"

namespace {

std::optional<Money> figure(const QString &text) { return Money::fromText(text.trimmed()); }

QString shown(const Money &value) { return value.amountText(); }

} // namespace

std::optional<Money> wholeFigure(const QString &text)
{
    const std::optional<Money> value = figure(text);
    if (!value)
        return std::nullopt;
    return value->wholeRupees();
}

InvoiceFigures Calc_Total(const InvoiceTotalsInput &input, const InvoiceFigures &previous)
{
    InvoiceFigures out = previous;

    // Each described line counts with its amount in whole rupees.
    Money total;
    // A line whose amount is no number, or that would take the sum out of range, adds nothing; the
    // lines after it still count.
    for (const InvoiceGridRow &row : input.rows) {
        if (row.description.trimmed().isEmpty())
            continue;
        const std::optional<Money> amount = wholeFigure(row.amount);
        const std::optional<Money> sum = amount ? total.plus(*amount) : std::nullopt;
        if (sum && sum->isStorable())
            total = *sum;
    }
    out.total = shown(total);

    const std::optional<Money> discount = wholeFigure(input.discount);
    if (discount)
        if (const std::optional<Money> taxable = total.wholeRupees().minus(*discount))
            out.taxable = shown(*taxable);

    // Read back from the text, not from the discount step: when that step could not run, the taxes
    // work on the figure kept from `previous`.
    const Money taxable = wholeFigure(out.taxable).value_or(Money());
    auto tax = [&](const QString &percentText, QString &into) {
        const std::optional<Money> percent = figure(percentText);
        if (!percent)
            return;
        // A taxable 1001.00 at 2.50% gives 25.025, shown as 25.03; with CGST and SGST both so
        // rounded the sum is 1051.06 and the grand total 1051.00.
        if (const std::optional<Money> amount = taxable.percent(*percent, 2, HalfRounding::AwayFromZero))
            into = shown(*amount);
    };
    tax(input.cgstPercent, out.cgst);
    tax(input.sgstPercent, out.sgst);
    tax(input.igstPercent, out.igst);

    // The grand total adds the taxes as shown, then goes to whole rupees.
    std::optional<Money> grand = taxable;
    // One tax text that is no number empties the sum for good, and the grand total then stays as
    // `out` holds it.
    for (const QString &shownTax : {out.cgst, out.sgst, out.igst}) {
        const std::optional<Money> amount = figure(shownTax);
        grand = grand && amount ? grand->plus(*amount) : std::nullopt;
    }
    if (grand)
        out.grand = shown(grand->wholeRupees());

    const std::optional<Money> advance = wholeFigure(input.advance);
    const Money grandWhole = wholeFigure(out.grand).value_or(Money());
    if (advance)
        if (const std::optional<Money> balance = grandWhole.minus(*advance))
            out.balance = shown(*balance);

    out.words = Amount_InWordsWide(grandWhole) + " Rupees Only /-";
    return out;
}

GstSplit Gst_Split(const QString &companyStateCode, const QString &partyStateCode, const GstRates &rates)
{
    GstSplit split;
    const std::optional<bool> same = SameTaxState(companyStateCode.trimmed(), partyStateCode.trimmed());
    if (same.value_or(true)) {
        split.cgstPercent = rates.cgst.amountText();
        split.sgstPercent = rates.sgst.amountText();
    } else {
        split.igstPercent = rates.igst.amountText();
    }
    split.description = "CGST : " + split.cgstPercent + "% | SGST : " + split.sgstPercent + "% | IGST : " +
                        split.igstPercent + "%";
    return split;
}

Money invoiceableBalance(const Money &worth, const Money &invoiced)
{
    const std::optional<Money> left = worth.minus(invoiced);
    return left ? left->wholeRupees() : Money();
}

std::optional<Money> lineAmount(const QString &rate, const QString &quantity)
{
    const std::optional<Money> wholeRate = wholeFigure(rate);
    const std::optional<Money> wholeQuantity = wholeFigure(quantity);
    if (!wholeRate || !wholeQuantity)
        return std::nullopt;
    // The quantity is whole by now, so dividing its units by the scale loses nothing: rate 100.50
    // and quantity 3 become 100 times 3, a line of 300.00.
    const std::optional<Money> amount = wholeRate->times(wholeQuantity->units() / Money::kScale);
    if (!amount || !amount->isStorable())
        return std::nullopt;
    return amount;
}

std::optional<QString> lineRateText(const QString &rate)
{
    const QString text = rate.trimmed().isEmpty() ? QString("0") : rate;
    const std::optional<Money> value = figure(text);
    if (!value)
        return std::nullopt;
    return value->amountText();
}

std::optional<QString> lineQuantityText(const QString &quantity)
{
    const QString text = quantity.trimmed().isEmpty() ? QString("0") : quantity;
    const std::optional<Money> value = figure(text);
    // A fraction shows as a difference from the rounded value: 2.5 rounds to 2 and is refused,
    // while 2.00 equals its own rounding and passes.
    if (!value || *value != value->wholeRupees())
        return std::nullopt;
    return value->wholeText();
}

QString lineQuantityRefusal(const QString &quantity)
{
    // A blank quantity passes here as 0 and so gets no refusal.
    if (lineQuantityText(quantity))
        return {};
    if (!figure(quantity))
        return "PLEASE ENTER THE QUANTITY AS A NUMBER ....";
    return "PLEASE ENTER THE QUANTITY AS A WHOLE NUMBER ....";
}
