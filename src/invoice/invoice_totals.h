#pragma once
#include "app/money.h"
#include <QList>
#include <QString>
#include <optional>

// The figures of an invoice, worked out as the form shows them: each step
// reads the figure an earlier step wrote (two decimals), so its rounding
// carries into the next. Whole figures round halves to even, shown figures
// halves away from zero. No widgets: the forms hand in texts and show texts.

// One row of the line grid: its description and amount cells.
struct InvoiceGridRow {
    QString description;
    QString amount;
};

// What the totals read from the form, as the texts stand.
struct InvoiceTotalsInput {
    QList<InvoiceGridRow> rows;  // grid rows 1 to the last, the blank row included
    QString discount;            // the discount box
    QString cgstPercent, sgstPercent, igstPercent;  // the percentage labels
    QString advance;             // the advance label
};

// The figures shown, each in the two-decimal form without the label's blank;
// `words` is the label's text after its blank.
struct InvoiceFigures {
    QString total = "0.00";
    QString taxable = "0.00";
    QString cgst = "0.00";
    QString sgst = "0.00";
    QString igst = "0.00";
    QString grand = "0.00";
    QString balance = "0.00";
    QString words;
    bool operator==(const InvoiceFigures &) const = default;
};

// Works the figures out afresh. A step that cannot run (a discount or
// advance that is no number, a sum out of range) keeps that figure from
// `previous`, and the steps after it go on with what it holds.
InvoiceFigures Calc_Total(const InvoiceTotalsInput &input, const InvoiceFigures &previous);

// The text of a figure or typed number as a whole number, halves to even;
// nothing when it is no number.
std::optional<Money> wholeFigure(const QString &text);

// The GST rates of one kind of service, in percent.
struct GstRates {
    Money cgst, sgst, igst;
};

// Which taxes an invoice charges: the percentage labels' texts (a rate with
// two decimals, or "0" for a tax not charged) and the description stored
// with the invoice.
struct GstSplit {
    QString cgstPercent = "0";
    QString sgstPercent = "0";
    QString igstPercent = "0";
    QString description;  // "CGST : 2.50% | SGST : 2.50% | IGST : 0%"
};

// CGST and SGST when the company's and the party's GST state codes are the
// same whole number ("07" is "7"), or when either is empty or no whole
// number; IGST alone otherwise.
GstSplit Gst_Split(const QString &companyStateCode, const QString &partyStateCode, const GstRates &rates);

// What a booking may still be invoiced: the quotation's worth less what its
// approved invoices bill, in whole rupees, halves to even.
Money invoiceableBalance(const Money &worth, const Money &invoiced);

// The amount of a line: rate and quantity each taken as a whole number
// (halves to even) and multiplied; nothing when either is no number or the
// product is out of range.
std::optional<Money> lineAmount(const QString &rate, const QString &quantity);

// The rate as it is put into the grid: two decimals ("" or blanks count as
// 0); nothing when it is no number.
std::optional<QString> lineRateText(const QString &rate);
// The quantity as it is put into the grid and stored: a whole number
// ("" or blanks count as 0); nothing when it is no number or holds a
// fraction (0.1, 2.5), which no line may quietly round away.
std::optional<QString> lineQuantityText(const QString &quantity);
// Why the typed quantity cannot go into the grid; empty when it can.
QString lineQuantityRefusal(const QString &quantity);
