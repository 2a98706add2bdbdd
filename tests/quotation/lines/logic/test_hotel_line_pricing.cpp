#include "quotation/lines/hotel_line_pricing.h"
#include <gtest/gtest.h>

using namespace quotation_lines;

TEST(HotelPricing, GroupTotalIsCountTimesRateTimesNightsRounded)
{
    const struct {
        const char *count, *rate, *nights;
        std::optional<double> total;
    } cases[] = {
        {"2", "1500.50", " 3", 9003.00},
        {"1", "700.00", "3", 2100.00},
        {"-2", "100", "2", -400.00},          // a negative count lowers the line
        {"3", "0.335", "1", 1.01},            // 1.005 rounds away from zero
        {"0", "1500", "4", 0.0},
        {"", "100", "1", std::nullopt},       // blank count: keep the shown total
        {"-", "100", "1", std::nullopt},      // lone minus
        {"2", "", "1", std::nullopt},         // blank rate
        {"2", "12.5.0", "1", std::nullopt},   // pasted nonsense
    };
    for (const auto &c : cases) {
        const std::optional<double> got = groupTotal(c.count, c.rate, c.nights);
        ASSERT_EQ(got.has_value(), c.total.has_value()) << c.count << " x " << c.rate;
        if (got)
            EXPECT_DOUBLE_EQ(*got, *c.total) << c.count << " x " << c.rate;
    }
    EXPECT_DOUBLE_EQ(hotelLineTotal({9003.00, 0, 2100.00, 0, 0}), 11103.00);
    EXPECT_DOUBLE_EQ(hotelLineTotal({0.1, 0.2, 0, 0, 0}), 0.3);
}

TEST(HotelPricing, NightsAndTheCheckOutRule)
{
    EXPECT_EQ(nightsBetween(QDate(2027, 3, 10), QDate(2027, 3, 14)), 4);
    EXPECT_EQ(nightsBetween(QDate(2027, 2, 28), QDate(2027, 3, 1)), 1);
    EXPECT_EQ(checkOutAfter(QDate(2027, 3, 10), QDate(2027, 3, 14)), QDate(2027, 3, 14));
    EXPECT_EQ(checkOutAfter(QDate(2027, 3, 10), QDate(2027, 3, 10)), QDate(2027, 3, 11));
    EXPECT_EQ(checkOutAfter(QDate(2027, 3, 10), QDate(2027, 3, 2)), QDate(2027, 3, 11));
}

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
