/*
 * Checks the arithmetic of an invoice without a database: line amounts, the GST split, the totals
 * and the amount still open for invoicing. Texts go in as typed on the form and come out as shown,
 * so the expected values are texts too. Gst_Split picks the percentages from two state codes, and
 * Calc_Total applies them to the grid rows together with the figures shown before. The cases
 * centre on rounding, because taxes keep two decimals while line amounts, grand total and balance
 * are whole rupees.
 */
#include "invoice/invoice_totals.h"
#include <gtest/gtest.h>

namespace {

// Builds the input as the form would, with the percentages taken from a split so that tests choose
// a state and not single rates.
InvoiceTotalsInput input(const QList<InvoiceGridRow> &rows, const QString &discount, const GstSplit &split,
                         const QString &advance = "0.00")
{
    InvoiceTotalsInput in;
    in.rows = rows;
    in.rows.append(InvoiceGridRow{"", "0.00"});  // the blank row that ends the grid
    in.discount = discount;
    in.cgstPercent = split.cgstPercent;
    in.sgstPercent = split.sgstPercent;
    in.igstPercent = split.igstPercent;
    in.advance = advance;
    return in;
}

const GstRates kTour{*Money::fromText("2.5"), *Money::fromText("2.5"), *Money::fromText("5")};

// Every row gets a description, since a row without one would not be counted.
QList<InvoiceGridRow> lines(std::initializer_list<const char *> amounts)
{
    QList<InvoiceGridRow> rows;
    for (const char *amount : amounts)
        rows.append(InvoiceGridRow{"LINE", amount});
    return rows;
}

// Expected words left empty mean that the words are not compared in that case.
struct TotalsCase {
    const char *name;
    QList<InvoiceGridRow> rows;
    QString discount, advance;
    QString partyStateCode;
    InvoiceFigures expected;
};

// Rounding happens at each step and not once at the end, so a later figure follows from the
// rounded one before it.
TEST(InvoiceTotals, EachStepReadsTheFigureShownBefore)
{
    // Two roundings meet here. A tax of 25.025 goes up to 25.03, where half to even would give
    // 25.02, but a grand total goes to the even rupee: 1060.50 to 1060, 1081.50 to 1082 and -52.50
    // to -52. Line amounts do the same before they are added, so 100.50 and 101.50 count as 100
    // and 102. A discount above the total is not stopped at zero.
    const TotalsCase cases[] = {
        {"same state", lines({"500.00", "300.00", "334.00"}), "0.00", "500.00", "7",
         {"1134.00", "1134.00", "28.35", "28.35", "0.00", "1191.00", "691.00",
          "One Thousand One Hundred and Ninety One Rupees Only /-"}},
        {"other state", lines({"500.00", "300.00", "334.00"}), "0.00", "0.00", "32",
         {"1134.00", "1134.00", "0.00", "0.00", "56.70", "1191.00", "1191.00",
          "One Thousand One Hundred and Ninety One Rupees Only /-"}},
        {"g of 1060.50 goes down to even", lines({"1010.00"}), "0", "0", "7",
         {"1010.00", "1010.00", "25.25", "25.25", "0.00", "1060.00", "1060.00", {}}},
        {"g of 1081.50 goes up to even", lines({"1030.00"}), "0", "0", "7",
         {"1030.00", "1030.00", "25.75", "25.75", "0.00", "1082.00", "1082.00", {}}},
        {"a tax of 25.025 shows 25.03", lines({"1001.00"}), "0", "0", "7",
         {"1001.00", "1001.00", "25.03", "25.03", "0.00", "1051.00", "1051.00", {}}},
        {"line amounts count in whole rupees", lines({"100.50", "101.50"}), "0", "0", "",
         {"202.00", "202.00", "5.05", "5.05", "0.00", "212.00", "212.00", {}}},
        {"a discount above the total", lines({"100.00"}), "150", "0", "7",
         {"100.00", "-50.00", "-1.25", "-1.25", "0.00", "-52.00", "-52.00", {}}},
        {"an empty grid leaves a negative balance", {}, "0.00", "200.00", "7",
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "-200.00", " Rupees Only /-"}},
    };
    for (const TotalsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const GstSplit split = Gst_Split("07", c.partyStateCode, kTour);
        // Starts from empty figures, so nothing can be carried over from an earlier case.
        const InvoiceFigures got = Calc_Total(input(c.rows, c.discount, split, c.advance), InvoiceFigures{});
        EXPECT_EQ(got.total, c.expected.total);
        EXPECT_EQ(got.taxable, c.expected.taxable);
        EXPECT_EQ(got.cgst, c.expected.cgst);
        EXPECT_EQ(got.sgst, c.expected.sgst);
        EXPECT_EQ(got.igst, c.expected.igst);
        EXPECT_EQ(got.grand, c.expected.grand);
        EXPECT_EQ(got.balance, c.expected.balance);
        if (!c.expected.words.isEmpty())
            EXPECT_EQ(got.words, c.expected.words);
    }
}

// With zero rates the grand total equals the taxable amount, 350 less 50, and the advance of
// 120.50 leaves 180.00.
TEST(InvoiceTotals, ProformaChargesNoTaxAndCountsTheAdvanceInWholeRupees)
{
    const GstSplit split = Gst_Split("07", "7", GstRates{});
    // The side that applies prints its rate with two decimals even when it is zero; the other side
    // prints a plain 0.
    EXPECT_EQ(split.description, "CGST : 0.00% | SGST : 0.00% | IGST : 0%");
    const InvoiceFigures got = Calc_Total(input(lines({"100.00", "250.00"}), "50", split, "120.50"), {});
    EXPECT_EQ(got.total, "350.00");
    EXPECT_EQ(got.taxable, "300.00");
    EXPECT_EQ(got.grand, "300.00");
    EXPECT_EQ(got.balance, "180.00");
}

TEST(InvoiceTotals, AFigureThatIsNoNumberKeepsWhatWasShown)
{
    const GstSplit split = Gst_Split("07", "7", kTour);
    // 1000 less 100 gives a taxable amount of 900, which the calls below receive as the figure
    // shown before.
    InvoiceFigures before = Calc_Total(input(lines({"1000.00"}), "100", split), {});
    ASSERT_EQ(before.taxable, "900.00");
    // An empty discount counts as no number as well. Were it read as 0, the taxable amount would
    // jump to 1000.
    for (const char *typed : {"-", "", "1-2"}) {
        SCOPED_TRACE(typed);
        const InvoiceFigures after = Calc_Total(input(lines({"1000.00"}), typed, split), before);
        EXPECT_EQ(after.taxable, "900.00") << "the taxable amount stays";
        EXPECT_EQ(after.grand, before.grand) << "the taxes and total follow from it again";
    }
    // Rows without a description, and amounts that are no number, do not count.
    QList<InvoiceGridRow> rows = {{"ROOM", "100.00"}, {"  ", "999.00"}, {"GUIDE", "abc"}};
    EXPECT_EQ(Calc_Total(input(rows, "0", split), {}).total, "100.00");
}

// "07" and "7" are both 7 and count as the same state. IGST needs two codes that are numbers and
// differ; an empty code or "X7" falls back to CGST and SGST.
TEST(InvoiceTotals, GstSplitComparesStateCodesAsWholeNumbers)
{
    struct Case {
        const char *company, *party, *cgst, *sgst, *igst, *description;
    } const cases[] = {
        {"07", "7", "2.50", "2.50", "0", "CGST : 2.50% | SGST : 2.50% | IGST : 0%"},
        {"07", "32", "0", "0", "5.00", "CGST : 0% | SGST : 0% | IGST : 5.00%"},
        {"07", "", "2.50", "2.50", "0", "CGST : 2.50% | SGST : 2.50% | IGST : 0%"},
        {"", "32", "2.50", "2.50", "0", "CGST : 2.50% | SGST : 2.50% | IGST : 0%"},
        {"07", "X7", "2.50", "2.50", "0", "CGST : 2.50% | SGST : 2.50% | IGST : 0%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.company) + " / " + c.party);
        const GstSplit split = Gst_Split(c.company, c.party, kTour);
        EXPECT_EQ(split.cgstPercent, c.cgst);
        EXPECT_EQ(split.sgstPercent, c.sgst);
        EXPECT_EQ(split.igstPercent, c.igst);
        EXPECT_EQ(split.description, c.description);
    }
}

// The difference is rounded, not each amount: 1500.50 goes to 1500 and 1501.50 to 1502. More
// invoiced than the worth gives a negative balance, which is not raised to zero.
TEST(InvoiceTotals, WhatMayStillBeInvoicedIsWholeRupeesHalvesToEven)
{
    EXPECT_EQ(invoiceableBalance(*Money::fromText("15000.50"), *Money::fromText("13500")).amountText(), "1500.00");
    EXPECT_EQ(invoiceableBalance(*Money::fromText("15001.50"), *Money::fromText("13500")).amountText(), "1502.00");
    EXPECT_EQ(invoiceableBalance(Money(), *Money::fromText("500")).amountText(), "-500.00");
}

// The rate is rounded to the even rupee before it is multiplied, so 2.5 counts as 2 and 3.5 as 4.
// The last case, 2500000000, is beyond a signed 32-bit integer.
TEST(InvoiceTotals, LineAmountTakesRateAndQuantityInWholeNumbers)
{
    struct Case {
        const char *rate, *quantity, *amount;
    } const cases[] = {{"1500", "3", "4500.00"}, {"2.5", "1", "2.00"}, {"3.5", "1", "4.00"},
                       {"100", "-2", "-200.00"}, {"50000", "50000", "2500000000.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rate);
        const std::optional<Money> amount = lineAmount(c.rate, c.quantity);
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(amount->amountText(), c.amount);
    }
    // Text that is no number gives no amount at all, so a caller can tell it from an amount of
    // zero.
    EXPECT_FALSE(lineAmount("-", "1").has_value());
    EXPECT_FALSE(lineAmount("5", "5-").has_value());
    // A blank rate or quantity is taken as zero, unlike a lone minus sign, which has no value.
    EXPECT_EQ(lineRateText(" ").value(), "0.00");
    EXPECT_EQ(lineRateText("1500").value(), "1500.00");
    EXPECT_FALSE(lineRateText("-").has_value());
    EXPECT_EQ(lineQuantityText("").value(), "0");
    EXPECT_EQ(lineQuantityText("3.00").value(), "3");
}

// A line counts whole units: a fraction is refused, never rounded away.
TEST(InvoiceTotals, AQuantityWithAFractionIsRefused)
{
    // A text that is no number gets a different message from a number with a fraction. Empty,
    // negative and "4.0" pass, the last because its fraction is zero.
    struct Case {
        const char *quantity, *refusal;
    } const cases[] = {{"0.1", "PLEASE ENTER THE QUANTITY AS A WHOLE NUMBER ...."},
                       {"3.14", "PLEASE ENTER THE QUANTITY AS A WHOLE NUMBER ...."},
                       {"2.5", "PLEASE ENTER THE QUANTITY AS A WHOLE NUMBER ...."},
                       {"-0.5", "PLEASE ENTER THE QUANTITY AS A WHOLE NUMBER ...."},
                       {"5-", "PLEASE ENTER THE QUANTITY AS A NUMBER ...."},
                       {"", ""},
                       {"-2", ""},
                       {"4.0", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(lineQuantityRefusal(c.quantity), c.refusal);
        // The two functions must agree: a quantity has a text exactly when it is not refused.
        EXPECT_EQ(lineQuantityText(c.quantity).has_value(), QString(c.refusal).isEmpty());
    }
}

} // namespace
