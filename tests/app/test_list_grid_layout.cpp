#include "app/list_grid_fill.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include <QFontMetrics>
#include <gtest/gtest.h>

// A list's date columns hold every date the workstation writes, whatever
// their width in twips gives in this font; a wider one keeps its width, a
// hidden one stays hidden, and other columns keep theirs.
TEST(ListGridLayout, ADateColumnHoldsEveryDateWhole)
{
    VbGrid grid;
    layOutList(&grid, {{"D", 300, "", CellFormat::Day, "DOC_DATE"},
                       {"DT", 300, "", CellFormat::Date, "CREATED_ON"},
                       {"T", 300, "", CellFormat::Text, "DOC_DESC"},
                       {"WIDE", 6000, "", CellFormat::Day, "TOUR_DATE"},
                       {"HIDDEN", 0, "", CellFormat::Day, "OTHER_DATE"}});
    const QFontMetrics metrics(grid.font());
    for (int month = 1; month <= 12; ++month) {
        const QString date = DateText::workstation().date(QString("2026-%1-28 00:00:00").arg(month, 2, 10, QChar('0')));
        for (int c : {1, 2})
            EXPECT_GT(grid.columnWidth(c), metrics.horizontalAdvance(date)) << c << " " << date.toStdString();
    }
    EXPECT_LT(grid.columnWidth(3), grid.columnWidth(1));
    EXPECT_EQ(grid.columnWidth(4), 400) << "6000 twips";
    EXPECT_EQ(grid.columnWidth(5), 0);
}
