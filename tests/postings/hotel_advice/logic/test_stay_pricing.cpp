/*
 * Checks how a hotel stay is priced, without a form or a database. stay() packs two dates and the
 * counts and rates, as typed text, into one input, and Calc_GrandTotal turns that into nights, a
 * total for each part and a grand total. It writes into a StayFigures the caller owns, so figures
 * from an earlier call can still matter. The remaining tests cover the text a box gets on leaving
 * and the wording of a total.
 */
#include "app/amount_words.h"
#include "postings/hotel_advice/hotel_note_record.h"
#include "postings/hotel_advice/stay_pricing.h"
#include <gtest/gtest.h>

namespace {

// Dereferences the parsed result unchecked, so the text must be a valid amount.
Money money(const char *text) { return *Money::fromText(text); }

// Counts and rates are matched by position, and index 0 is RoomPart.
StayInput stay(QDate in, QDate out, std::array<QString, kStayParts> counts, std::array<QString, kStayParts> rates)
{
    return {in, out, counts, rates};
}

} // namespace

TEST(StayPricing, NightsPartTotalsAndGrandTotal)
{
    const QDate march10(2024, 3, 10);
    struct Case {
        const char *name;
        StayInput input;
        qint64 nights;
        std::array<const char *, kStayParts> totals;
        const char *grand;
    };
    // First case: 2 x 1500.00 x 3 = 9000.00 and 1 x 750.00 x 3 = 2250.00, together 11250.00.
    // Nights may be negative and carry their sign into the totals: 1 x 3000.00 x -2 = -6000.00.
    const Case cases[] = {
        {"two rooms and an extra bed over three nights",
         stay(march10, march10.addDays(3), {"2", "0", "1", "0", "0"}, {"1500.00", "0.00", "750.00", "0.00", "0.00"}), 3,
         {"9000.00", "0.00", "2250.00", "0.00", "0.00"}, "11250.00"},
        {"a same-day stay prices nothing",
         stay(march10, march10, {"2", "1", "1", "1", "1"}, {"1500", "900", "750", "300", "200"}), 0,
         {"0.00", "0.00", "0.00", "0.00", "0.00"}, "0.00"},
        {"a check-out before the check-in gives negative figures",
         stay(march10, march10.addDays(-2), {"1", "0", "0", "0", "0"}, {"3000.00", "0", "0", "0", "0"}), -2,
         {"-6000.00", "0.00", "0.00", "0.00", "0.00"}, "-6000.00"},
        {"a negative count is a reversal", stay(march10, march10.addDays(1), {"-1", "0", "0", "0", "0"}, {"10", "0", "0", "0", "0"}),
         1, {"-10.00", "0.00", "0.00", "0.00", "0.00"}, "-10.00"},
        // 0.005 a night rounds to 0.01 in each part; the sum of the rounded parts is 0.02, not 0.01.
        {"part totals are rounded before the sum",
         stay(march10, march10.addDays(1), {"1", "1", "0", "0", "0"}, {"0.005", "0.005", "0", "0", "0"}), 1,
         {"0.01", "0.01", "0.00", "0.00", "0.00"}, "0.02"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StayFigures figures;
        Calc_GrandTotal(c.input, figures);
        EXPECT_EQ(figures.tourDays, c.nights);
        for (int part = 0; part < kStayParts; ++part) {
            EXPECT_EQ(figures.nights[part], c.nights);
            EXPECT_EQ(figures.totals[part].amountText(), c.totals[part]) << part;
        }
        EXPECT_EQ(figures.grandTotal.amountText(), c.grand);
    }
}

TEST(StayPricing, APartWhoseCountIsNoNumberKeepsItsLastTotal)
{
    const QDate in(2024, 3, 10);
    StayFigures figures;
    // Two nights give 1 x 100 x 2 = 200 and 1 x 50 x 2 = 100, so the later calls have a room total
    // to keep.
    Calc_GrandTotal(stay(in, in.addDays(2), {"1", "1", "0", "0", "0"}, {"100", "50", "0", "0", "0"}), figures);
    ASSERT_EQ(figures.grandTotal.amountText(), "300.00");
    for (const char *notANumber : {"", "-", "1-2"}) {
        // A fresh copy for each text, so that every call starts from the same 200.00 + 100.00.
        StayFigures again = figures;
        Calc_GrandTotal(stay(in, in.addDays(2), {notANumber, "1", "0", "0", "0"}, {"100", "50", "0", "0", "0"}), again);
        EXPECT_EQ(again.totals[RoomPart].amountText(), "200.00") << notANumber;
        EXPECT_EQ(again.grandTotal.amountText(), "300.00") << notANumber;
    }
}

TEST(StayPricing, BoxesOnLeaving)
{
    EXPECT_EQ(rateOnLeave("12.5"), "12.50");
    EXPECT_EQ(rateOnLeave("1250"), "1250.00");
    EXPECT_EQ(rateOnLeave(".5"), "0.50");
    EXPECT_EQ(rateOnLeave("  "), "0.00");
    EXPECT_EQ(rateOnLeave("1.2.3"), std::nullopt);
    EXPECT_EQ(countOnLeave(" "), "0");
    EXPECT_EQ(countOnLeave("3"), std::nullopt);
}

TEST(StayPricing, TotalWordsAndDescription)
{
    // Whole rupees, an exact half to the even neighbour.
    EXPECT_EQ(Amount_InWordsWide(money("4500.50")), Amount_InWordsWide(money("4500")));
    // The odd 4501 goes up where 4500 stayed down; it takes both to tell half-to-even from
    // rounding that goes one way.
    EXPECT_EQ(Amount_InWordsWide(money("4501.50")), Amount_InWordsWide(money("4502")));
    EXPECT_EQ(HotelNote_Description(money("11250"), 17, 42), "ANCP01 - HOTEL : RS 11250.00 AGAINST CBPT NO :17 VIDE DOCNO: 42");
    EXPECT_EQ(HotelNote_Description(money("125000"), 17, 9), "ANCP01 - HOTEL : RS 125000.00 AGAINST CBPT NO :17 VIDE DOCNO: 9");
}
