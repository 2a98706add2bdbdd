/*
 * Checks how fillItineraryGrid lists the days of one quotation's itinerary: which rows it takes,
 * how it numbers and dates them, and what remains when there are none. Each test inserts day rows,
 * fills a fresh VbGrid from the test database and reads columns 1 to 3 back through rowText.
 */
#include "app/vb_grid.h"
#include "line_form_fixture.h"
#include "quotation/lines/line_itinerary_grid.h"
#include <QLocale>

using namespace quotation_lines;

namespace {

class ItineraryGridTest : public LineFormFixture {
protected:
    // The expected dates hold English day names such as "Mon", so the default locale is fixed for
    // the test and set to the system's afterwards.
    ItineraryGridTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~ItineraryGridTest() override { QLocale::setDefault(QLocale::system()); }

    QStringList rowText(const VbGrid &grid, int row)
    {
        return {grid.textMatrix(row, 1), grid.textMatrix(row, 2), grid.textMatrix(row, 3)};
    }
};

TEST_F(ItineraryGridTest, DaysFollowThePositionFromTheJourneyStart)
{
    // Serials 1, 2 and 5 with a gap; another quotation of the same itinerary.
    addItineraryDay(3, 7, 5, " MUNNAR ");
    addItineraryDay(3, 7, 1, "COCHIN");
    addItineraryDay(3, 7, 2, QVariant(QMetaType(QMetaType::QString)));
    addItineraryDay(3, 8, 3, "ALLEPPEY");

    VbGrid grid;
    // Dates count positions, not serials: serial 5 is the third row, so it falls on 30 December
    // plus 2 days, 1 January.
    fillItineraryGrid(grid, t.db(), " 3", " 7", QDate(2024, 12, 30));

    EXPECT_EQ(grid.textMatrix(0, 1), "DAY");
    EXPECT_EQ(grid.textMatrix(0, 2), "DATE");
    EXPECT_EQ(grid.textMatrix(0, 3), "PLACES");
    ASSERT_EQ(grid.rowCount(), 5);  // header, three days, one empty row
    EXPECT_EQ(rowText(grid, 1), (QStringList{"1", "30/12/2024 - Mon", "COCHIN"}));
    EXPECT_EQ(rowText(grid, 2), (QStringList{"2", "31/12/2024 - Tue", ""}));
    EXPECT_EQ(rowText(grid, 3), (QStringList{"3", "01/01/2025 - Wed", "MUNNAR"}));
    EXPECT_EQ(rowText(grid, 4), (QStringList{"", "", ""}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ItineraryGridTest, NoDayLinesOrNoNumbersKeepTheEmptyLayout)
{
    addItineraryDay(3, 8, 1, "COCHIN");
    // The first pair is complete but matches no row, as the only day belongs to quotation 8; the
    // others each lack a number.
    const QList<std::pair<QString, QString>> keys{{"3", "7"}, {"", "7"}, {"3", " "}};
    for (const auto &[itinerary, quotation] : keys) {
        VbGrid grid;
        fillItineraryGrid(grid, t.db(), itinerary, quotation, QDate(2027, 1, 10));
        EXPECT_EQ(grid.rowCount(), 2) << itinerary.toStdString() << "/" << quotation.toStdString();
        EXPECT_EQ(rowText(grid, 1), (QStringList{"", "", ""}));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
