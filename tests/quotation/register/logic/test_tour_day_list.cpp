#include "../register_data.h"
#include "db/date_text.h"
#include "quotation/register/tour_day_list.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

using DayOption = TourDayOption;
constexpr quint32 kFirst = tour_day_list::kFirstBand;
constexpr quint32 kSecond = tour_day_list::kSecondBand;

// Column offsets within a line's cells (grid column - 2).
constexpr int kTourDay = 0, kBrand = 1, kVehicles = 2, kStart = 3, kLead = 5, kHotel = 9, kMeal = 11, kRoomType = 12,
              kQuotation = 19;

// Quotation 1 of lead 200, booked: a hotel stay from 1 June for two nights
// and a vehicle from 1 June for three days. Quotation 2 of lead 201 has no
// booking of its own (only one under another lead): its night is never
// listed. Quotation 3 of lead 202 (party 11), whose only booking is
// cancelled: one night on 2 June. Quotation 4 of lead 203, whose party is
// missing: one night on 1 June.
class TourDayListTest : public ::testing::Test {
protected:
    TourDayListTest()
    {
        data.addHotelNights(1, 200, 1, QDate(2024, 6, 1), 2);
        data.addVehicleDays(1, 200, 2, QDate(2024, 6, 1), 3);
        data.addBooking(900, 200, 1);
        data.addHotelNights(2, 201, 1, QDate(2024, 6, 1), 1, "UNBOOKED");
        data.addBooking(901, 200, 2);
        data.addHotelNights(3, 202, 1, QDate(2024, 6, 2), 1, "HILL TOP");
        data.addBooking(902, 202, 3, "CNCL");
        data.addHotelNights(4, 203, 1, QDate(2024, 6, 1), 1, "NO PARTY");
        data.addBooking(903, 203, 4);
    }

    QList<TourDayLine> list(TourDayFilter filter)
    {
        if (!filter.from.isValid())
            filter.from = QDate(2024, 6, 1);
        if (!filter.to.isValid())
            filter.to = QDate(2024, 6, 3);
        if (!filter.today.isValid())
            filter.today = QDate(2024, 5, 1);
        QList<TourDayLine> lines;
        const Outcome read = TourDay_List(t.db(), filter, [&lines](const TourDayLine &line) { lines << line; });
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        return lines;
    }
    // "day quotation hotel-or-brand" of each line, and the bands.
    static QStringList shown(const QList<TourDayLine> &lines)
    {
        QStringList rows;
        for (const TourDayLine &line : lines)
            rows << line.cells[kTourDay] + " " + line.cells[kQuotation] + " " +
                        (line.cells[kHotel].isEmpty() ? line.cells[kBrand] : line.cells[kHotel]);
        return rows;
    }
    static QList<quint32> bands(const QList<TourDayLine> &lines)
    {
        QList<quint32> colours;
        for (const TourDayLine &line : lines)
            colours << line.band;
        return colours;
    }
    QString day(int d) const { return dates.dateTime(dialect::toStored(QDate(2024, 6, d))); }

    TestDatabase t;
    RegisterData data{t};
    const DateText dates;
};

TEST_F(TourDayListTest, BookedHotelNightsAndVehicleDaysByDayThenStart)
{
    const QList<TourDayLine> lines = list({});
    EXPECT_EQ(shown(lines), (QStringList{day(1) + " 1 SEA VIEW", day(1) + " 1 INNOVA", day(2) + " 1 SEA VIEW",
                                         day(2) + " 1 INNOVA", day(2) + " 3 HILL TOP", day(3) + " 1 INNOVA"}));
    // The band follows the line's start date: 1 June is not today, so the
    // first run takes the second colour; 2 June flips it, 1 June again too.
    EXPECT_EQ(bands(lines), (QList<quint32>{kSecond, kSecond, kSecond, kSecond, kFirst, kSecond}));

    ASSERT_EQ(lines.size(), 6);
    const QStringList hotel = lines[0].cells;
    EXPECT_EQ(hotel[kStart], day(1));
    EXPECT_EQ(hotel[kLead], "200");
    EXPECT_EQ(hotel.mid(kLead, 14), (QStringList{"200", "F-200", "RAVI KUMAR", "SUNRISE TRAVELS", "SEA VIEW", "COCHIN",
                                                 "MAP", "DELUXE", "TWIN", "2", "1", "1", "0", "1"}));
    EXPECT_EQ(hotel[kBrand], "");
    const QStringList vehicle = lines[1].cells;
    EXPECT_EQ(vehicle.mid(kBrand, 4), (QStringList{"INNOVA", "2", day(1), day(3)}));
    EXPECT_EQ(vehicle[kHotel], "");
    EXPECT_EQ(vehicle[kMeal], "");
    EXPECT_EQ(vehicle[kRoomType], "");
}

TEST_F(TourDayListTest, OptionsNarrowTheList)
{
    struct Case {
        const char *what;
        DayOption option;
        QString typed;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"vehicle days", DayOption::AccountDesc, "VEHICLE", {day(1) + " 1 INNOVA", day(2) + " 1 INNOVA", day(3) + " 1 INNOVA"}},
        {"hotel nights", DayOption::AccountDesc, " HOTEL ",
         {day(1) + " 1 SEA VIEW", day(2) + " 1 SEA VIEW", day(2) + " 3 HILL TOP"}},
        {"one lead", DayOption::LeadNo, "202", {day(2) + " 3 HILL TOP"}},
        {"every lead of a party", DayOption::PartyCode, "10",
         {day(1) + " 1 SEA VIEW", day(1) + " 1 INNOVA", day(2) + " 1 SEA VIEW", day(2) + " 1 INNOVA",
          day(3) + " 1 INNOVA"}},
        {"an empty lead box", DayOption::LeadNo, "", {}},
        {"a lone minus sign", DayOption::PartyCode, "-", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TourDayFilter filter;
        filter.option = c.option;
        filter.leadNo = filter.partyCode = filter.accountDesc = c.typed;
        EXPECT_EQ(shown(list(filter)), c.expected);
    }
}

TEST_F(TourDayListTest, DatesAreWholeDaysAndTheRangeMayBeEmpty)
{
    TourDayFilter lastDay;
    lastDay.from = lastDay.to = QDate(2024, 6, 3);
    EXPECT_EQ(shown(list(lastDay)), QStringList{day(3) + " 1 INNOVA"});
    TourDayFilter reversed;
    reversed.from = QDate(2024, 6, 3);
    reversed.to = QDate(2024, 6, 1);
    EXPECT_TRUE(list(reversed).isEmpty());
}

TEST_F(TourDayListTest, TheFirstBandDependsOnToday)
{
    // One quotation's hotel and vehicle both start on 1 June: one colour for
    // all their rows, the first when 1 June is today and the second otherwise.
    TourDayFilter filter;
    filter.option = DayOption::LeadNo;
    filter.leadNo = "200";
    filter.today = QDate(2024, 6, 1);
    EXPECT_EQ(bands(list(filter)), QList<quint32>(5, kFirst));
    filter.today = QDate(2024, 6, 2);
    EXPECT_EQ(bands(list(filter)), QList<quint32>(5, kSecond));
}

TEST_F(TourDayListTest, TwoStaysOfOneQuotationTakeTheTwoColours)
{
    data.addHotelNights(5, 201, 1, QDate(2024, 6, 10), 2, "FIRST");
    data.addHotelNights(5, 201, 2, QDate(2024, 6, 12), 2, "SECOND");
    data.addBooking(904, 201, 5);
    TourDayFilter filter;
    filter.from = QDate(2024, 6, 10);
    filter.to = QDate(2024, 6, 13);
    const QList<TourDayLine> lines = list(filter);
    EXPECT_EQ(shown(lines), (QStringList{day(10) + " 5 FIRST", day(11) + " 5 FIRST", day(12) + " 5 SECOND",
                                         day(13) + " 5 SECOND"}));
    EXPECT_EQ(bands(lines), (QList<quint32>{kSecond, kSecond, kFirst, kFirst}));
}

} // namespace
