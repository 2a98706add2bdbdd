#include "app/packed_cells.h"
#include "db/text_row.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList textsOf(const PackedCells &row)
{
    QStringList texts;
    for (int c = 0; c < row.cellCount(); ++c)
        texts << row.text(c);
    return texts;
}

TextRow textRowOf(const QStringList &cells)
{
    TextRow row;
    for (const QString &cell : cells)
        row.append(cell);
    return row;
}

struct PackedCase {
    const char *name;
    QStringList cells;
    bool wide; // kept two bytes a character
};

class PackedRows : public testing::TestWithParam<PackedCase> {};

} // namespace

// A row gives back each cell as it was given, whichever room its characters
// and its cells' ends take: one byte a character while every character is
// Latin-1, two once one is not; ends of one, two or four bytes as the row's
// length needs.
TEST_P(PackedRows, GiveBackEveryCellAsGiven)
{
    const PackedCase &c = GetParam();
    for (const PackedCells &row : {PackedCells(c.cells), PackedCells(textRowOf(c.cells))}) {
        EXPECT_EQ(row.isWide(), c.wide);
        ASSERT_EQ(row.cellCount(), c.cells.size());
        EXPECT_EQ(textsOf(row), c.cells);
        QString appended = "before|";
        for (int cell = 0; cell < row.cellCount(); ++cell) {
            EXPECT_EQ(row.isEmpty(cell), c.cells[cell].isEmpty()) << cell;
            row.appendText(cell, appended);
        }
        EXPECT_EQ(appended, "before|" + c.cells.join(QString()));
        // Outside the row: nothing.
        EXPECT_TRUE(row.text(-1).isNull());
        EXPECT_TRUE(row.text(row.cellCount()).isNull());
        EXPECT_TRUE(row.isEmpty(row.cellCount()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PackedRows,
    testing::Values(PackedCase{"Ascii", {"", "1", "FRDB01", "", "KOCHI - MUNNAR"}, false},
                    PackedCase{"Latin1", {"CAFÉ ÑANDÚ", "", "ü"}, false},
                    PackedCase{"BeyondLatin1", {"RUPEES ₹ 500", "", "Ω", "plain"}, true},
                    PackedCase{"SurrogatePair", {"A 😀 B", "x"}, true},
                    PackedCase{"Blanks", {"", "", ""}, false},
                    PackedCase{"LongerThanAByteEnds", {QString(300, 'A'), "B", QString(255, 'C')}, false},
                    PackedCase{"LongerThanTwoBytesEnds", {QString(70000, 'D'), "E", QString("Ω").repeated(10)}, true},
                    PackedCase{"NoCells", {}, false}),
    [](const testing::TestParamInfo<PackedCase> &info) { return std::string(info.param.name); });

TEST(PackedCellsTest, BlankCellsBeforeATextRowsCells)
{
    const PackedCells row(textRowOf({"12", "", "NAME"}), 1);
    EXPECT_EQ(textsOf(row), QStringList({"", "12", "", "NAME"}));
    EXPECT_EQ(textsOf(PackedCells(QStringList{"A"}, 2)), QStringList({"", "", "A"}));
    EXPECT_EQ(textsOf(PackedCells(TextRow(), 2)), QStringList({"", ""}));
}

// A cell set again keeps every other cell, widens the row for a character
// beyond Latin-1, and a cell past the end brings empty cells before it.
TEST(PackedCellsTest, ACellSetKeepsTheOthers)
{
    PackedCells row(QStringList{"A", "BB", "CCC"});
    row.setText(1, "ÄÖ");
    EXPECT_EQ(textsOf(row), QStringList({"A", "ÄÖ", "CCC"}));
    EXPECT_FALSE(row.isWide());
    row.setText(0, "₹");
    EXPECT_EQ(textsOf(row), QStringList({"₹", "ÄÖ", "CCC"}));
    EXPECT_TRUE(row.isWide());
    row.setText(5, "F");
    EXPECT_EQ(textsOf(row), QStringList({"₹", "ÄÖ", "CCC", "", "", "F"}));
    row.setText(2, QString());
    EXPECT_EQ(textsOf(row), QStringList({"₹", "ÄÖ", "", "", "", "F"}));
    // Past two hundred and fifty-five characters the ends take two bytes.
    row.setText(3, QString(400, 'L'));
    EXPECT_EQ(textsOf(row), QStringList({"₹", "ÄÖ", "", QString(400, 'L'), "", "F"}));

    PackedCells blank;
    blank.setText(2, "X");
    EXPECT_EQ(textsOf(blank), QStringList({"", "", "X"}));
}

TEST(PackedCellsTest, TruncatedAndCopiedRows)
{
    PackedCells row(QStringList{"A", "Ω", "C"});
    PackedCells copy = row;
    row.truncate(2);
    EXPECT_EQ(textsOf(row), QStringList({"A", "Ω"}));
    EXPECT_EQ(textsOf(copy), QStringList({"A", "Ω", "C"}));
    copy.setText(0, "Z");
    EXPECT_EQ(row.text(0), "A");
    row.truncate(5);
    EXPECT_EQ(row.cellCount(), 2);
    row.truncate(0);
    EXPECT_EQ(row.cellCount(), 0);
    PackedCells moved = std::move(copy);
    EXPECT_EQ(textsOf(moved), QStringList({"Z", "Ω", "C"}));
}
