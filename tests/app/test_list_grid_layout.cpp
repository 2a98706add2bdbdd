#include "app/list_grid_fill.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include <QFontMetrics>
#include <cstddef>
#include <malloc.h>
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

namespace {

// What the process's allocator has handed out and not had back, its large
// blocks of their own included; nothing where another allocator stands in
// for it (the sanitizers').
std::size_t allocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

// A list shown again holds the rows it shows until the rows read in their
// place are read whole, so that a cancelled read leaves them: a grid's rows
// must then take little more than their characters, two lists' worth in
// about the room one took as a string and an object a row.
TEST(ListGridLayout, AListsRowsTakeLittleMoreRoomThanTheirCharacters)
{
    constexpr int kRows = 20000;
    QList<ListColumn> columns;
    for (int c = 0; c < 30; ++c)
        columns << ListColumn{QString("C%1").arg(c), 900};
    const QStringList texts = {"12/03/2024", "FRDB01", "104233", "HOTEL SEA VIEW", "KOCHI", "12500.50", "", "APPRV",
                               "ANITA - 12/03/2024 10:30:00", "2"};
    VbGrid grid;
    layOutList(&grid, columns);
    const std::size_t before = allocatedBytes();
    qsizetype characters = 0;
    {
        ListFiller filler(&grid);
        ListedTextRow row;
        for (int r = 0; r < kRows; ++r) {
            row.cells.clear();
            for (int c = 0; c < columns.size(); ++c)
                row.cells.append(c == 0 ? QString::number(r + 1) : texts[c % texts.size()]);
            characters += row.cells.characterCount();
            filler.add(row);
        }
        ASSERT_EQ(filler.finish(), kRows);
    }
    const std::size_t after = allocatedBytes();
    if (after == before)
        GTEST_SKIP() << "another allocator than the C library's";
    const double perRow = double(after - before) / kRows;
    const double charactersPerRow = double(characters) / kRows;
    EXPECT_LT(perRow, charactersPerRow + 2 * (columns.size() + 1) + 96)
        << perRow << " bytes a row of " << charactersPerRow << " characters in " << columns.size() << " cells";
    EXPECT_EQ(grid.textMatrix(kRows, 1), QString::number(kRows));
    EXPECT_EQ(grid.textMatrix(kRows, 4), "HOTEL SEA VIEW");
}
