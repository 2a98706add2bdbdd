/*
 * Checks the arithmetic behind the price fields of a quotation: markup on the lines' total, the
 * taxable amount, the tax and the grand total. All values travel as texts, the way the form shows
 * them, so the expected strings include the leading blank of some fields. The tests begin with the
 * rounding helpers, go on to single runs of price(), and then chain runs by writing each result
 * back into the input. Which rounding applies where is the rule to keep: half to even in the
 * markup and the grand total, half away from zero in the amounts shown.
 */
#include "quotation/quotation_pricing.h"

#include <gtest/gtest.h>

using namespace pricing;

namespace {

// The fields as a new quotation shows them, with a total and a markup kind.
PricingInput fields(const QString &total, const QString &kind)
{
    // A blank total becomes a single blank, which price() is expected to treat as unreadable, not
    // as zero.
    PricingInput in;
    in.total = " " + total;
    in.markupKind = kind;
    in.commPercent = "0";
    in.commAmount = "0.00";
    in.totalAfterMarkup = " 0.00";
    in.taxable = "0.00";
    in.taxPercent = "0";
    in.taxAmount = " 0.00";
    in.grandTotal = " 0.00";
    return in;
}

// Writes a result back into the fields, as the form does after a run.
void apply(PricingInput &in, const PricingResult &out)
{
    // The total, the markup kind, the tax percent and taxableOwn are inputs alone, so a run does
    // not write them back. Leaving out any of the fields below would let the next run start from a
    // stale figure.
    in.commPercent = out.commPercent;
    in.commAmount = out.commAmount;
    in.totalAfterMarkup = out.totalAfterMarkup;
    in.taxable = out.taxable;
    in.taxAmount = out.taxAmount;
    in.grandTotal = out.grandTotal;
}

} // namespace

TEST(QuotationPricing, RoundingAndAmountTexts)
{
    // Display rounds an exact half away from zero; the computation to even.
    EXPECT_EQ(amountText(13579), "13579.00");
    // Both 0.5 and 125.125 are exact in binary, so the halves below are true halves: 125.125 goes
    // away from zero to 125.13.
    EXPECT_EQ(amountText(0.5), "0.50");
    EXPECT_EQ(amountText(125.125), "125.13");
    EXPECT_EQ(amountText(12.5 * 1001 * 0.01), "125.13");
    EXPECT_EQ(amountText(-0.125), "-0.13");
    EXPECT_EQ(amountText(-500), "-500.00");
    // A negative amount that rounds to zero loses its sign, so "-0.00" is not shown.
    EXPECT_EQ(amountText(-0.001), "0.00");
    EXPECT_EQ(amountText(1e9 + 0.005), "1000000000.01");
    EXPECT_EQ(labelAmountText(*Money::fromText("1234.5")), " 1234.50");

    // The even neighbour wins on both sides: 1234.5 goes down to 1234, 1235.5 goes up to 1236, and
    // -1234.5 goes to -1234.
    EXPECT_EQ(roundHalfEven(1234.5), 1234);
    EXPECT_EQ(roundHalfEven(1235.5), 1236);
    EXPECT_EQ(roundHalfEven(-1234.5), -1234);
    EXPECT_EQ(roundHalfEven(12345 * 10 * 0.01), 1234);  // a hair off the half in binary
    // The same half at two decimals gives 0.12 here and 0.13 with roundHalfAway below. Swapping
    // the two functions would move amounts by a cent.
    EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(roundHalfEven(0.135, 2), 0.14);
    EXPECT_EQ(roundHalfAway(0.125, 2), 0.13);
    EXPECT_EQ(roundHalfEven(0.4), 0);
    EXPECT_EQ(roundHalfEven(99.99), 100);

    // Percent texts keep at most two decimals and drop trailing zeros, so 12.5 stays "12.5" where
    // an amount would read "12.50".
    const auto percent = [](const char *text) { return percentText(*Money::fromText(text)); };
    EXPECT_EQ(percent("4.1667"), "4.17");
    EXPECT_EQ(percent("12.5"), "12.5");
    EXPECT_EQ(percent("10"), "10");
    EXPECT_EQ(percent("-4.1667"), "-4.17");
    EXPECT_EQ(percent("0.001"), "0");
    EXPECT_EQ(percent("0.125"), "0.12");  // half to even

    // Blanks around a number are accepted. An empty text, a lone minus, a minus inside the digits
    // and "inf" give no value, which callers must keep apart from 0.
    EXPECT_EQ(decimalNumber(" 12.5 "), 12.5);
    EXPECT_FALSE(decimalNumber("  ").has_value());
    EXPECT_FALSE(decimalNumber("-").has_value());
    EXPECT_FALSE(decimalNumber("1-2").has_value());
    EXPECT_FALSE(decimalNumber("inf").has_value());
}

TEST(QuotationPricing, WorkedCases)
{
    // The five input texts come first and the six expected ones after them, in this order; the
    // rows below are filled by position, so a member moved here shifts each row.
    struct Case {
        const char *name;
        QString total, kind, percent, amount, taxPercent;
        QString wantPercent, wantAmount, wantAfterMarkup, wantTaxable, wantTax, wantGrand;
    };
    // The first row runs 12345 * 10% = 1234.5, half to even 1234, total 13579. For a markup given
    // as an amount, 500 of 12000 is 4.1667, shown as 4.17. In the tax row 13579 * 18% = 2444.22,
    // and 16023.22 is rounded to the whole 16023. With 1001 at 12.5% the tax of 125.125 is shown
    // as 125.13, giving 1126.13 and so 1126. With a total of zero no percent can be derived from
    // an amount, so the 3 is kept.
    const Case cases[] = {
        {"percent, half goes down to even", "12345.00", "%", "10", "0.00", "0",
         "10", "1234.00", " 13579.00", "13579.00", " 0.00", " 13579.00"},
        {"percent, half goes up to even", "12355.00", "%", "10", "0.00", "0",
         "10", "1236.00", " 13591.00", "13591.00", " 0.00", " 13591.00"},
        {"amount gives the percent", "12000.00", "A", "0", "500", "0",
         "4.17", "500", " 12500.00", "12500.00", " 0.00", " 12500.00"},
        {"negative amount", "12000.00", "A", "0", "-500", "0",
         "-4.17", "-500", " 11500.00", "11500.00", " 0.00", " 11500.00"},
        {"tax on the total after markup", "13579.00", "%", "0", "0.00", "18",
         "0", "0.00", " 13579.00", "13579.00", " 2444.22", " 16023.00"},
        {"tax half shown away from zero, total from the shown tax", "1001.00", "%", "0", "0.00",
         "12.5", "0", "0.00", " 1001.00", "1001.00", " 125.13", " 1126.00"},
        {"grand total half down to even", "1234.00", "", "0", "0.50", "0",
         "0", "0.50", " 1234.50", "1234.50", " 0.00", " 1234.00"},
        {"grand total half up to even", "1235.00", "", "0", "0.50", "0",
         "0", "0.50", " 1235.50", "1235.50", " 0.00", " 1236.00"},
        {"no lines: kind A keeps the percent", "0.00", "A", "3", "700", "0",
         "3", "700", " 700.00", "700.00", " 0.00", " 700.00"},
        {"no lines: kind % gives no markup", "0.00", "%", "10", "55.00", "18",
         "10", "0.00", " 0.00", "0.00", " 0.00", " 0.00"},
        {"other kind computes no markup", "1000.00", " X ", "10", "25.00", "0",
         "10", "25.00", " 1025.00", "1025.00", " 0.00", " 1025.00"},
        {"blank percent freezes the markup only", "1000.00", "%", "", "40.00", "10",
         "", "40.00", " 1040.00", "1040.00", " 104.00", " 1144.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The taxable amount starts at 0.00 and is not marked as the user's own, so each case
        // expects it to equal the total after markup.
        PricingInput in = fields(c.total, c.kind);
        in.commPercent = c.percent;
        in.commAmount = c.amount;
        in.taxPercent = c.taxPercent;
        const PricingResult out = price(in);
        EXPECT_EQ(out.commPercent, c.wantPercent);
        EXPECT_EQ(out.commAmount, c.wantAmount);
        EXPECT_EQ(out.totalAfterMarkup, c.wantAfterMarkup);
        EXPECT_EQ(out.taxable, c.wantTaxable);
        EXPECT_EQ(out.taxAmount, c.wantTax);
        EXPECT_EQ(out.grandTotal, c.wantGrand);
    }
}

TEST(QuotationPricing, UnreadableInputsKeepTheirOutputs)
{
    PricingInput in = fields("", "%");  // a blank total: nothing can be derived
    // With the total unreadable the markup stays at 7.00 although a percent is given, and the
    // blank tax percent below keeps the tax at 1.00.
    in.commPercent = "10";
    in.commAmount = "7.00";
    in.totalAfterMarkup = " 9.00";
    in.taxable = "9.00";
    in.taxPercent = "";
    in.taxAmount = " 1.00";
    in.grandTotal = " 10.00";
    const PricingResult out = price(in);
    EXPECT_EQ(out.commAmount, "7.00");
    EXPECT_EQ(out.totalAfterMarkup, " 9.00");
    EXPECT_EQ(out.taxable, "9.00");
    EXPECT_EQ(out.taxAmount, " 1.00");
    EXPECT_EQ(out.grandTotal, " 10.00");  // from the shown 9.00 + 1.00
}

TEST(QuotationPricing, TaxableFollowsTheTotalUntilTheUserTypesHisOwn)
{
    // Typing 10 into the percent key by key: the taxable amount follows each
    // keystroke, so the tax ends on the final total, not on that of "1".
    PricingInput in = fields("12345.00", "%");
    in.taxPercent = "18";
    // 1% of 12345 is 123.45, which the markup rounds to 123, so the taxable amount becomes 12468.
    in.commPercent = "1";
    apply(in, price(in));
    EXPECT_EQ(in.commAmount, "123.00");
    EXPECT_EQ(in.taxable, "12468.00");
    // The taxable field now holds 12468.00 from the run before. It must still move to 13579, so a
    // figure other than zero in that field does not by itself count as the user's own.
    in.commPercent = "10";
    apply(in, price(in));
    EXPECT_EQ(in.totalAfterMarkup, " 13579.00");
    EXPECT_EQ(in.taxable, "13579.00");
    EXPECT_EQ(in.taxAmount, " 2444.22");
    EXPECT_EQ(in.grandTotal, " 16023.00");

    // The user's own amount stays when the lines' total changes.
    in.taxable = "10000.00";
    // The caller decides whether the amount is the user's own and passes that on; price() gets the
    // flag with the text.
    in.taxableOwn = isOwnTaxable(in.taxable);
    ASSERT_TRUE(in.taxableOwn);
    // The markup follows the new total, 20000 + 10% = 22000, while the tax stays on the typed
    // 10000: 18% is 1800, and the grand total is 23800.
    in.total = " 20000.00";
    apply(in, price(in));
    EXPECT_EQ(in.totalAfterMarkup, " 22000.00");
    EXPECT_EQ(in.taxable, "10000.00");
    EXPECT_EQ(in.taxAmount, " 1800.00");
    EXPECT_EQ(in.grandTotal, " 23800.00");

    // Clearing it (or typing 0) makes it follow the total again.
    for (const QString typed : {"", "0", "0.4"}) {
        SCOPED_TRACE(typed.toStdString());
        // Each text starts from the state with an own amount of 10000, so the fall back to 22000
        // comes from that text alone.
        PricingInput again = in;
        // The field gets the tidied text, the flag comes from the text as typed: "0.4" becomes
        // 0.40 in the field but rounds to 0, so it does not count as an own amount.
        again.taxable = validatedAmountText(typed);
        again.taxableOwn = isOwnTaxable(typed);
        EXPECT_EQ(price(again).taxable, "22000.00");
    }
}

TEST(QuotationPricing, LeavingABox)
{
    // A blank percent turns into 0 when the box is left. Until then price() sees it as unreadable
    // and freezes the markup.
    EXPECT_EQ(validatedPercentText(""), "0");
    EXPECT_EQ(validatedPercentText("  "), "0");
    EXPECT_EQ(validatedPercentText("12.5"), "12.5");
    EXPECT_EQ(validatedAmountText(""), "0.00");
    EXPECT_EQ(validatedAmountText("500"), "500.00");
    EXPECT_EQ(validatedAmountText("-500"), "-500.00");
    EXPECT_EQ(validatedAmountText("5-00"), "5-00");  // not a number: left for the user to mend

    EXPECT_FALSE(isOwnTaxable("0.5"));   // half to even: 0
    EXPECT_TRUE(isOwnTaxable("0.6"));
    EXPECT_TRUE(isOwnTaxable("-3"));
    EXPECT_FALSE(isOwnTaxable("abc"));
    EXPECT_FALSE(isOwnTaxable("3000000000"));  // beyond the whole-number range

    // The stored taxable amount comes first, the total after markup second. Equal figures or a
    // stored 0 mean that the amount follows the total; anything else, such as 10000 against 13579,
    // was typed by the user.
    EXPECT_FALSE(storedTaxableIsOwn(13579, 13579));
    EXPECT_FALSE(storedTaxableIsOwn(0, 13579));
    EXPECT_TRUE(storedTaxableIsOwn(10000, 13579));

    // Blanks around the kind are ignored but its case is not: a small "a" means no computed
    // markup.
    EXPECT_EQ(markupKindFrom(" % "), MarkupKind::Percent);
    EXPECT_EQ(markupKindFrom("A"), MarkupKind::Amount);
    EXPECT_EQ(markupKindFrom("a"), MarkupKind::None);
    EXPECT_EQ(markupKindFrom(""), MarkupKind::None);
}
