/*
 * Checks the arithmetic behind a hotel line without a form or database: a group's total from the
 * texts of its fields, the sum of the groups, the nights between two dates, and how fields are
 * tidied when left. Unreadable text gives no total instead of zero, which lets the caller keep the
 * figure it was showing.
 */
#include "quotation/lines/hotel_line_pricing.h"
#include <gtest/gtest.h>

using namespace quotation_lines;

// The nights text " 3" has a leading blank, as the dialog's labels show it, and must still be
// read. The rate is rounded before multiplying: 0.335 becomes 0.34, and 3 x 0.34 is 1.02.
TEST(HotelPricing, GroupTotalIsCountTimesRateTimesNightsRounded)
{
    const struct {
        const char *count, *rate, *nights;
        const char *total;  // nullptr: the group keeps the total it showed
    } cases[] = {
        {"2", "1500.50", " 3", "9003.00"},
        {"1", "700.00", "3", "2100.00"},
        {"-2", "100", "2", "-400.00"},         // a negative count lowers the line
        {"3", "0.335", "1", "1.02"},           // the rate as stored, 0.34, not 1.005
        {"3", "1500.555", "2", "9003.36"},     // 1500.56 x 3 x 2, what the stored figures give
        {"0", "1500", "4", "0.00"},
        {"", "100", "1", nullptr},             // blank count: keep the shown total
        {"-", "100", "1", nullptr},            // lone minus
        {"2", "", "1", nullptr},               // blank rate
        {"2", "12.5.0", "1", nullptr},         // pasted nonsense
        {"2", "1e308", "1", nullptr},          // no exponents
        {"9223372036854775807", "2", "1", nullptr},  // beyond the amount's range
    };
    for (const auto &c : cases) {
        const std::optional<Money> got = groupTotal(c.count, c.rate, c.nights);
        // Stops the test on a mismatch, so the total is compared only when both sides agree that
        // there is one.
        ASSERT_EQ(got.has_value(), c.total != nullptr) << c.count << " x " << c.rate;
        if (got)
            EXPECT_EQ(got->amountText(), c.total) << c.count << " x " << c.rate;
    }
    const auto amounts = [](std::initializer_list<const char *> texts) {
        QList<Money> list;
        for (const char *text : texts)
            list << *Money::fromText(text);
        return list;
    };
    // The five amounts stand for the line's five groups: 9003.00 + 2100.00 = 11103.00.
    EXPECT_EQ(hotelLineTotal(amounts({"9003.00", "0", "2100.00", "0", "0"}))->amountText(), "11103.00");
    EXPECT_EQ(hotelLineTotal(amounts({"0.1", "0.2", "0", "0", "0"}))->amountText(), "0.30");
}

// A check-out later than the check-in is kept; an equal or earlier one becomes the day after the
// check-in, so a stay has at least one night.
TEST(HotelPricing, NightsAndTheCheckOutRule)
{
    EXPECT_EQ(nightsBetween(QDate(2027, 3, 10), QDate(2027, 3, 14)), 4);
    EXPECT_EQ(nightsBetween(QDate(2027, 2, 28), QDate(2027, 3, 1)), 1);
    EXPECT_EQ(checkOutAfter(QDate(2027, 3, 10), QDate(2027, 3, 14)), QDate(2027, 3, 14));
    EXPECT_EQ(checkOutAfter(QDate(2027, 3, 10), QDate(2027, 3, 10)), QDate(2027, 3, 11));
    EXPECT_EQ(checkOutAfter(QDate(2027, 3, 10), QDate(2027, 3, 2)), QDate(2027, 3, 11));
}

// Blank fields become zero, but a lone minus and "1.2.3" stay as typed, so that a later check can
// still refuse them.
TEST(HotelPricing, FieldsOnLeaving)
{
    EXPECT_EQ(countOnLeave("  "), "0");
    EXPECT_EQ(countOnLeave("-"), "-");
    EXPECT_EQ(countOnLeave("3"), "3");
    EXPECT_EQ(rateOnLeave(""), "0.00");
    EXPECT_EQ(rateOnLeave("1500"), "1500.00");
    EXPECT_EQ(rateOnLeave("12."), "12.00");
    EXPECT_EQ(rateOnLeave("0.125"), "0.13");
    EXPECT_EQ(rateOnLeave("1.2.3"), "1.2.3");
}
