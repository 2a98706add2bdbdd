#pragma once
#include "app/money.h"
#include "app/number_text.h"
#include <QString>
#include <optional>

// Pricing of a quotation: the markup (as a percent or an amount), the total
// after markup, the taxable amount, the tax and the grand total in whole
// rupees. Widget-free: it takes the field texts as they stand and answers the
// texts to write back, so a run always leaves the figures of ONE computation.
//
// How the quotation form runs it (tab "SUMMARY"):
//
//   Calc_GrandTotal   reads lbl_TotlAmount, Cmb_MrkOn, txt_CommPer, txt_CommAmt,
//                     txt_TaxibleAmt, txt_TaxPercent and the current texts of
//                     lbl_TotlAmount2 / lbl_TaxAmount / lbl_GrandTotal into a
//                     PricingInput, calls pricing::price(), and writes each
//                     text of the PricingResult whose text differs from the
//                     field's. While it writes it sets a guard so the Change
//                     handlers it triggers do not run it again (the result is
//                     already that of a single run).
//   Cmb_MrkOn         Change and Click (currentTextChanged / activated):
//                     Chk_MrkUp, then Calc_GrandTotal.
//   Cmb_TaxName       Change and Click: Load_TaxCode (lbl_TaxCode " 0"; read
//                     M_TBL_TAX by TAX_NAME as a bound value; found: " " +
//                     trimmed TAX_CODE, then Calc_GrandTotal; not found or a
//                     failed read: code stays " 0" and nothing is recomputed).
//                     The tax percent is never taken from M_TBL_TAX.
//   txt_CommPer       Change: Calc_GrandTotal. GotFocus: select all.
//                     Keys: KeyFilterKind::NumberPointDecimal.
//                     Leaving it: text = pricing::validatedPercentText(text).
//   txt_CommAmt       Change: Calc_GrandTotal. GotFocus: select all.
//                     Keys: KeyFilterKind::DigitsMinus.
//                     Leaving it: text = pricing::validatedAmountText(text).
//   txt_TaxibleAmt    Change: nothing (typing recomputes nothing). GotFocus:
//                     select all. Keys: KeyFilterKind::DigitsMinus.
//                     Leaving it: taxableOwn = pricing::isOwnTaxable(text);
//                     text = pricing::validatedAmountText(text); Calc_GrandTotal.
//   txt_TaxPercent    Change: Calc_GrandTotal. GotFocus: select all.
//                     Keys: KeyFilterKind::DecimalOnly.
//                     Leaving it: text = pricing::validatedPercentText(text).
//   Leaving a box never refuses and shows no message.
//
//   The form keeps one flag, taxableOwn: false = the taxable amount follows the
//   total after markup at every run (so typing a markup key by key never
//   freezes the tax on the amount of the first keystroke); true = the user
//   typed an amount of his own, kept until he clears it or types 0.
//   Load_Init (new quotation / New Record) sets taxableOwn = false.
//   Show_Record sets it from the stored figures with
//   pricing::storedTaxableIsOwn(TAXABLE_AMOUNT, TOTAL_AMOUNT2) before it puts
//   the stored texts into the fields.
//
//   Chk_MrkUp: kind "%" opens txt_CommPer (window colour) and locks
//   txt_CommAmt (read-only, &HFFFFC0), focus to txt_CommPer; kind "A" the
//   reverse, focus to txt_CommAmt; any other kind changes nothing. Focus is
//   only moved where it can be (form shown, SSTab2 enabled).
//   Load_MrkupOn: items "%" and "A", text "%". Load_Tax: TAX_NAME of every
//   M_TBL_TAX row by TAX_NAME, trimmed; first item chosen (runs Load_TaxCode).
//
//   Load_GridSummary writes lbl_TotlAmount (" " + amountText of the lines'
//   sum, " 0.00" without lines) and then runs Calc_GrandTotal.
namespace pricing {

// ---- numbers and their texts ---------------------------------------------
//
// Fields are read with Money::fromText() (a blank text, no number or a figure
// beyond the largest one does not read); the computation works on Money,
// rounds whole rupees with Money::wholeRupees() and shows amounts with
// Money::amountText() (app/money.h).

// A value label's text: one blank followed by the amount form (" 13579.00").
QString labelAmountText(const Money &value);
// A percent the computation writes: rounded half-to-even to two decimals,
// plain text without trailing zeros ("4.17", "12.5", "10", "-4.17").
QString percentText(const Money &value);

// ---- the computation ---------------------------------------------------------

enum class MarkupKind { Percent, Amount, None };
// "%" or "A" (less surrounding blanks, compared exactly); anything else None.
MarkupKind markupKindFrom(const QString &text);

// The pricing fields' texts as they stand when the computation runs.
struct PricingInput {
    QString total;             // lbl_TotlAmount
    QString markupKind;        // Cmb_MrkOn
    QString commPercent;       // txt_CommPer
    QString commAmount;        // txt_CommAmt
    QString totalAfterMarkup;  // lbl_TotlAmount2 (kept when it cannot be computed)
    QString taxable;           // txt_TaxibleAmt
    bool taxableOwn = false;   // the user typed a taxable amount of his own
    QString taxPercent;        // txt_TaxPercent
    QString taxAmount;         // lbl_TaxAmount (kept when it cannot be computed)
    QString grandTotal;        // lbl_GrandTotal (kept when it cannot be computed)
};

// The texts to leave in the fields. A step whose inputs do not read as numbers
// (or whose arithmetic fails, as a percent on a total of 0) keeps its output's
// text from the input, and the next steps run on what the fields then hold.
struct PricingResult {
    QString commPercent;       // txt_CommPer   (written by kind "A")
    QString commAmount;        // txt_CommAmt   (written by kind "%", amount form)
    QString totalAfterMarkup;  // lbl_TotlAmount2, " " + amount form
    QString taxable;           // txt_TaxibleAmt, amount form
    QString taxAmount;         // lbl_TaxAmount, " " + amount form
    QString grandTotal;        // lbl_GrandTotal, " " + whole rupees in amount form
};

// Calc_GrandTotal: markup, total after markup, taxable amount, tax, grand total.
PricingResult price(const PricingInput &input);

// ---- leaving a box -------------------------------------------------------

// txt_CommPer / txt_TaxPercent: a blank text becomes "0"; anything else stays.
QString validatedPercentText(const QString &text);
// txt_CommAmt / txt_TaxibleAmt: a blank text becomes "0.00"; a number is
// rewritten in amount form; a text that is no number stays as it is.
QString validatedAmountText(const QString &text);

// Whether a taxable amount the user leaves in the box is his own: it reads as
// a number that does not round to the whole number 0. Blank or 0 means
// "follow the total after markup" again.
bool isOwnTaxable(const QString &text);
// For a stored quotation: the taxable amount is the user's own when it is not
// 0 and differs (at two decimals) from the stored total after markup.
bool storedTaxableIsOwn(double storedTaxable, double storedTotalAfterMarkup);

} // namespace pricing
