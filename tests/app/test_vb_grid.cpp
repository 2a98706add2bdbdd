/*
 * Drives a grid widget through its public calls and checks the texts its cells hold, the pixels
 * they paint and the heights its rows get. Row 0 holds the captions and column 0 is fixed, so data
 * starts at row 1 and column 1. The painting tests grab a cell or the whole grid twice, once drawn
 * by the grid's own delegate and once by Qt's stock one, and compare the images. The row height
 * tests append rows in bulk and compare each height with a real text layout, first for rows in
 * view and then for a row scrolled to. The last test holds a quick one-line check against that
 * same layout.
 */
#include "app/vb_grid.h"
#include "app/wrapped_text.h"
#include <QHeaderView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compared exactly with the cells' back colour, so a change of the grid's grey must be made here
// too.
const QColor kFixed(224, 224, 224);

QStringList rowText(const VbGrid &grid, int row)
{
    // Gives one entry for each column, with an empty text for a cell never written, so the
    // expected lists must be as long as the grid is wide.
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c)
        cells << grid.textMatrix(row, c);
    return cells;
}

TEST(VbGrid, LayoutHasACaptionRowAndAFixedColumn)
{
    VbGrid grid;
    // The captions set the number of columns and the last argument counts data rows only: 2 here
    // makes three rows in all.
    grid.setLayout({"", "CODE", "NAME"}, {120, 1500, 3000}, 2);

    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.dataRowCount(), 2);
    EXPECT_EQ(rowText(grid, 0), (QStringList{"", "CODE", "NAME"}));
    EXPECT_EQ(rowText(grid, 2), (QStringList{"", "", ""}));
    // Widths are given in twips, 15 to a pixel: 1500 / 15 = 100 and 3000 / 15 = 200.
    EXPECT_EQ(grid.columnWidth(1), 100) << "1500 twips";
    EXPECT_EQ(grid.columnWidth(2), 200);

    struct Cell {
        int row, col;
        bool fixed;
    };
    // The corner, a caption and a first-column cell are fixed; the other two are data. Being fixed
    // shows in two ways, the grey back and the missing selectable flag, and the two must agree.
    for (const Cell c : {Cell{0, 0, true}, Cell{0, 2, true}, Cell{2, 0, true}, Cell{1, 1, false}, Cell{2, 2, false}}) {
        const auto cell = grid.item(c.row, c.col);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->background() == QBrush(kFixed), c.fixed) << c.row << "," << c.col;
        const bool selectable = grid.model()->flags(grid.model()->index(c.row, c.col)) & Qt::ItemIsSelectable;
        EXPECT_EQ(selectable, !c.fixed) << c.row << "," << c.col;
    }
    EXPECT_TRUE(grid.item(0, 1)->font().bold());
    EXPECT_FALSE(grid.item(1, 1)->font().bold());
    EXPECT_FALSE(grid.item(3, 0).has_value()) << "outside the grid";
    EXPECT_FALSE(grid.item(0, 3).has_value());
    EXPECT_EQ(grid.textMatrix(9, 9), "");
}

TEST(VbGrid, CellsKeepTheirTextsWhateverOrderTheyAreWritten)
{
    VbGrid grid;
    grid.setLayout({"", "A", "B", "C", "D"}, {}, 3);
    QList<QStringList> expected(4, QStringList(5));
    expected[0] = QStringList{"", "A", "B", "C", "D"};
    // A fixed seed gives the same 400 writes on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    const QStringList texts = {"", "x", "a longer text", "MEDIUM", "\"quoted\"", "caf\u00e9 \u20ac", "  blanks  "};
    for (int step = 0; step < 400; ++step) {
        // Rows 1 to 3 and columns 0 to 4: the fixed column is written as well, the caption row is
        // not.
        const int row = 1 + int(random.bounded(3)), col = int(random.bounded(5));
        const QString text = texts[int(random.bounded(texts.size()))];
        grid.setTextMatrix(row, col, text);
        // The plain lists mirror the grid, so a later write to the same cell replaces the text in
        // both, an empty text included.
        expected[row][col] = text;
    }
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(rowText(grid, r), expected[r]) << r;

    // Writing past the end grows the grid; fewer columns drop their cells.
    grid.setTextMatrix(5, 6, "FAR");
    // Indices count from 0, so writing to row 5, column 6 makes six rows and seven columns.
    EXPECT_EQ(grid.rowCount(), 6);
    EXPECT_EQ(grid.columnCount(), 7);
    EXPECT_EQ(grid.textMatrix(5, 6), "FAR");
    EXPECT_EQ(grid.textMatrix(4, 6), "");
    // Narrowing to three columns and widening again brings columns 3 and 4 back blank, which shows
    // that their texts were dropped and not just hidden.
    grid.setColumnCount(3);
    grid.setColumnCount(5);
    EXPECT_EQ(rowText(grid, 1), expected[1].mid(0, 3) + QStringList(2));
    // addRow returns the index of the new row: the six rows were 0 to 5, so this one is 6.
    EXPECT_EQ(grid.addRow(), 6);
    EXPECT_EQ(rowText(grid, 6), QStringList(5));
}

TEST(VbGrid, RowColoursAndBoldCoverTheDataCellsOnly)
{
    VbGrid grid;
    grid.setLayout({"", "A", "B"}, {}, 3);
    grid.setRowColours(1, QColor(255, 200, 200), QColor(0, 0, 128));
    grid.setRowColour(2, QColor(10, 20, 30));
    grid.setRowColours(3, QColor(), QColor(1, 2, 3)); // no back colour: the grid's own
    grid.setRowBold(2, true);

    EXPECT_EQ(grid.item(1, 1)->background().color(), QColor(255, 200, 200));
    EXPECT_EQ(grid.item(1, 2)->foreground().color(), QColor(0, 0, 128));
    // The fixed column stays grey in a coloured row, and its text colour stays unset.
    EXPECT_EQ(grid.item(1, 0)->background().color(), kFixed);
    EXPECT_EQ(grid.item(1, 0)->foreground(), QBrush());
    EXPECT_EQ(grid.item(2, 2)->background().color(), QColor(10, 20, 30));
    EXPECT_EQ(grid.item(2, 2)->foreground(), QBrush()) << "a back colour alone leaves the text colour";
    EXPECT_TRUE(grid.item(2, 1)->font().bold());
    EXPECT_FALSE(grid.item(2, 0)->font().bold());
    EXPECT_EQ(grid.item(3, 1)->background(), QBrush());
    EXPECT_EQ(grid.item(3, 1)->foreground().color(), QColor(1, 2, 3));

    // A new layout drops the rows with their colours and heights.
    grid.setRowHeight(1, 60);
    grid.setLayout({"", "A", "B"}, {}, 1);
    EXPECT_EQ(grid.item(1, 1)->background(), QBrush());
    EXPECT_EQ(grid.rowHeight(1), grid.verticalHeader()->defaultSectionSize());
}

TEST(VbGrid, ColumnAlignmentLeavesTheCaptionsAlone)
{
    VbGrid grid;
    grid.setLayout({"", "A", "B"}, {}, 2);
    grid.setColumnAlignment(2, Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(grid.item(1, 2)->textAlignment(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(grid.item(2, 2)->textAlignment(), Qt::AlignLeft | Qt::AlignBottom);
    // An empty alignment means none was set: the caption of the aligned column and the cells of
    // its neighbour are untouched.
    EXPECT_EQ(grid.item(0, 2)->textAlignment(), Qt::Alignment());
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), Qt::Alignment());
}

// A grid draws its texts as the style draws one line of text: the same
// pixels, selected, coloured, bold, aligned to either side or the middle, and
// a text too long for its cell cut at the cell's edge, in rows of one line.
TEST(VbGrid, CellsPaintAsTheStylePaintsThem)
{
    VbGrid grid;
    grid.resize(640, 200);
    grid.setLayout({"", "STATUS", "NAME", "AMOUNT", "REMARK", "MID"}, {200, 1200, 2000, 1500, 1500, 1200}, 4);
    // Fills a row from column 0 on, so each list starts with the fixed column's blank.
    const auto row = [&grid](int r, const QStringList &cells) {
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r, c, cells[c]);
    };
    row(1, {"", "APPRV", "ASHA TRAVELS", "1234.50", "A REMARK MUCH TOO LONG FOR ITS CELL", "X"});
    row(2, {"", "CNCL", "", "99.00", "NO_SPACES_IN_THIS_LONG_REMARK", "MIDDLE"});
    grid.setRowColours(2, QColor(255, 200, 200), QColor(0, 0, 255));
    row(3, {"", "", "BOLD ROW", "7.00", "", ""});
    grid.setRowBold(3, true);
    row(4, {"", "PND", "ÉMILE & CO", "", "", ""});
    grid.setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    grid.setColumnAlignment(5, Qt::AlignCenter);
    grid.setCurrentCell(1, 2);
    grid.show();
    ASSERT_TRUE(grid.wordWrap()) << "the lists wrap words, as the view does unless told";
    // Must be grabbed before the delegate is replaced, since both images come from this one grid.
    const QImage kept = grid.grab().toImage();
    // The view does not take ownership of a delegate, so the grid is made its parent. With
    // wrapping and eliding off, the stock delegate also draws one line cut at the cell's edge.
    grid.setItemDelegate(new QStyledItemDelegate(&grid));
    grid.setWordWrap(false);
    grid.setTextElideMode(Qt::ElideNone);
    const QImage styled = grid.grab().toImage();
    ASSERT_EQ(kept.size(), styled.size());
    EXPECT_TRUE(kept == styled);
}

// One cell of a list: its text, alignment, row height and whether its grid wraps words.
struct OneCell {
    // The cases fill these members by position, so their order matters. The defaults describe a
    // bottom-left text in a low row of a grid that wraps.
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignBottom;
    int rowHeight = 20;
    bool wrap = true;
};

// The pixels of the cell painted by the grid, or by the style alone, which
// cuts a line at the cell's edge.
QImage paintedCell(const OneCell &cell, bool byStyle)
{
    VbGrid grid;
    grid.resize(300, 120);
    grid.setLayout({"", "REMARKS"}, {200, 2400}, 1);
    grid.setColumnAlignment(1, cell.alignment);
    // The header's minimum section size limits how low a row can be; at 1 it does not interfere
    // with the heights the cases ask for.
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.setRowHeight(1, cell.rowHeight);
    grid.setWordWrap(cell.wrap);
    grid.setTextMatrix(1, 1, cell.text);
    // The wrap setting stays as the cell gives it, so the style can draw the expected image of a
    // wrapped text as well as of a single line.
    if (byStyle) {
        grid.setItemDelegate(new QStyledItemDelegate(&grid));
        grid.setTextElideMode(Qt::ElideNone);
    }
    grid.show();
    // visualRect counts from the viewport and grab from the whole widget, so the rectangle is
    // moved by the viewport's place inside the grid.
    return grid.grab(grid.visualRect(grid.model()->index(1, 1)).translated(grid.viewport()->pos())).toImage();
}

// A text drawn in a row of one line is its first line, never pieces of the
// lines it would wrap to; only a row with room for lines shows them.
TEST(VbGrid, ARowOfOneLineShowsATextOnOneLine)
{
    const QString remark = "THE HOTEL, AS AGREED WITH THE GUEST OVER 99999 CALLS, KEEPS THE ROOM";
    struct Case {
        const char *what;
        OneCell painted;
        OneCell drawnAs; // by the style
    };
    const Qt::Alignment bottom = Qt::AlignLeft | Qt::AlignBottom, middle = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignBottom;
    const QString figure = "12345678901234567890123.50", broken = "FIRST LINE\nSECOND LINE";
    // The style wraps when told to, so the one-line cases turn its wrapping off on the expected
    // side only. The right-aligned figure is expected as the style draws it left-aligned, because
    // a number too wide for its cell must show its first digits.
    const Case cases[] = {
        {"a short remark", {"SHORT REMARK"}, {"SHORT REMARK", bottom, 20, true}},
        {"a long remark, bottom aligned", {remark}, {remark, bottom, 20, false}},
        {"a long remark in the middle", {remark, middle}, {remark, middle, 20, false}},
        {"a grid that does not wrap, in a tall row", {remark, bottom, 60, false}, {remark, bottom, 60, false}},
        {"a figure cut short shows its start", {figure, right}, {figure, bottom, 20, false}},
        {"line breaks are spaces", {broken}, {"FIRST LINE SECOND LINE", bottom, 20, false}},
        {"a row that holds the wrapped lines", {remark, bottom, 60, true}, {remark, bottom, 60, true}},
        {"a row that holds the text's lines", {broken, bottom, 60, false}, {broken, bottom, 60, false}},
    };
    for (const Case &c : cases) {
        const QImage painted = paintedCell(c.painted, false);
        const QImage drawn = paintedCell(c.drawnAs, true);
        ASSERT_EQ(painted.size(), drawn.size()) << c.what;
        EXPECT_TRUE(painted == drawn) << c.what;
    }
    // The style alone wraps the remark into the row, as the grid must not.
    EXPECT_FALSE(paintedCell({remark}, false) == paintedCell({remark}, true));
}

TEST(VbGrid, DoubleClickOrEnterOnADataRowPicksIt)
{
    VbGrid grid;
    grid.setLayout({"", "A"}, {120, 1500}, 3);
    QSignalSpy picked(&grid, &VbGrid::rowPicked);
    QSignalSpy moved(&grid, &VbGrid::currentCellChanged);

    // The signals are emitted directly, so no mouse position is needed. Row 0 must pick nothing.
    emit grid.cellDoubleClicked(0, 1); // the captions
    EXPECT_EQ(picked.count(), 0);
    emit grid.cellDoubleClicked(2, 1);
    ASSERT_EQ(picked.count(), 1);
    // Taking the entry out empties the spy, so the count of 1 further down belongs to the Enter
    // key alone.
    EXPECT_EQ(picked.takeFirst().at(0).toInt(), 2);

    grid.setCurrentCell(3, 1);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 1);
    // Only the last report is looked at, as the move may be reported more than once.
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 3);
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.takeFirst().at(0).toInt(), 3);
}

class AppendedRows : public ::testing::Test {
protected:
    AppendedRows()
    {
        grid.resize(400, 300);
        grid.setLayout({"", "NO", "DESCRIPTION"}, {120, 600, 1500}, 0);
        // Heights follow the text wrapped in column 2, with 3 pixels added; a row whose text is
        // blank gets 17. The layout starts without data rows, so the first row appended is row 1.
        grid.setRowHeights({2, true, 3, 17});
    }
    void append(const QStringList &descriptions)
    {
        // Numbers start at 1 on each call, so they match the grid's row indices only when the grid
        // was empty before.
        std::vector<VbGridModel::Row> rows;
        for (const QString &text : descriptions)
            rows.emplace_back(QStringList{"", QString::number(rows.size() + 1), text});
        grid.appendRows(std::move(rows));
    }
    int exactHeight(int row) const
    {
        // The height a full layout gives, with the same 3 pixels that the fixture asks for; change
        // both together.
        return wrappedTextHeight(grid.font(), grid.columnWidth(2), grid.textMatrix(row, 2)) + 3;
    }
    void showRow(int row)
    {
        grid.scrollTo(grid.model()->index(row, 1), QAbstractItemView::PositionAtTop);
        // Paints at once instead of queueing it, so whatever painting settles is done before the
        // caller checks.
        grid.viewport()->repaint();
    }

    VbGrid grid;
    const QString longText = "A DESCRIPTION LONG ENOUGH TO WRAP OVER SEVERAL LINES OF A NARROW COLUMN IN THE GRID";
};

TEST_F(AppendedRows, ShortAndBlankRowsGetTheirHeightsAtOnce)
{
    append({"", "SHORT", "  ", longText});
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(rowText(grid, 2), (QStringList{"", "2", "SHORT"}));
    // Exactly 17: the 3 extra pixels are not added to a blank row.
    EXPECT_EQ(grid.rowHeight(1), 17);
    EXPECT_EQ(grid.rowHeight(2), exactHeight(2));
    EXPECT_EQ(grid.rowHeight(3), 17) << "blanks count as blank";
    // The grid is never shown here, so only a lower bound of more than two lines is checked, not
    // the exact height.
    EXPECT_GT(grid.rowHeight(4), 2 * grid.fontMetrics().height()) << "a long text is estimated tall at once";
}

TEST_F(AppendedRows, TallRowsAreMeasuredWhenTheyComeIntoView)
{
    QStringList descriptions;
    for (int i = 0; i < 3000; ++i)
        descriptions << QString("%1 %2").arg(i).arg(longText);
    append(descriptions);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.viewport()->repaint();

    EXPECT_EQ(grid.rowHeight(1), exactHeight(1));
    EXPECT_EQ(grid.rowHeight(2), exactHeight(2));
    // The grid is 300 pixels high, so row 2500 lies far below the part painted so far and still
    // carries its estimate.
    EXPECT_TRUE(grid.gridModel()->row(2500).heightPending) << "rows out of view are not laid out";

    showRow(2500);
    EXPECT_FALSE(grid.gridModel()->row(2500).heightPending);
    EXPECT_EQ(grid.rowHeight(2500), exactHeight(2500));
    // Once a height changes, the rows' positions must follow: a point one pixel below the top of
    // row 2500 has to find that same row.
    EXPECT_EQ(grid.rowAt(grid.rowViewportPosition(2500) + 1), 2500);
}

TEST_F(AppendedRows, WithoutWrappingEveryRowButABlankOneKeepsTheDefaultHeight)
{
    // With wrapping off, the long text needs no measuring and leaves nothing pending, but the
    // blank row's 17 still applies.
    grid.setRowHeights({2, false, 0, 17});
    append({longText, "", "X"});
    const int standard = grid.verticalHeader()->defaultSectionSize();
    EXPECT_EQ(grid.rowHeight(1), standard);
    EXPECT_EQ(grid.rowHeight(2), 17);
    EXPECT_EQ(grid.rowHeight(3), standard);
    EXPECT_FALSE(grid.gridModel()->row(1).heightPending);
}

// The quick test may only ever say "one line" of a text that a real layout
// puts on one line: it decides row heights without measuring.
TEST(OneLineTest, SaysFitsOnlyOfTextsThatLayOutOnOneLine)
{
    QFont font("Arial");
    font.setPointSizeF(8.25);
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 -/.,()&'\"WMW";
    QRandomGenerator random(11);
    int fits = 0, tried = 0;
    for (int width : {40, 120, 266, 333}) {
        const OneLineTest test(font, width);
        EXPECT_EQ(test.lineHeight(), wrappedTextHeight(font, width, "X"));
        for (int i = 0; i < 300; ++i) {
            QString text;
            const int length = 1 + int(random.bounded(90));
            for (int c = 0; c < length; ++c)
                text += letters[int(random.bounded(letters.size()))];
            ++tried;
            // A "no" for a text that would fit is allowed, as it only costs a measurement; a wrong
            // "yes" would give a wrapped text the height of one line.
            if (!test.fits(text))
                continue;
            ++fits;
            EXPECT_EQ(wrappedTextHeight(font, width, text), test.lineHeight()) << width << ": " << text.toStdString();
        }
        EXPECT_FALSE(test.fits(QString("\u0d15\u0d47\u0d30\u0d33\u0d02"))) << "a script the list font may not draw";
        EXPECT_FALSE(test.fits(u"TWO\nLINES"));
    }
    // Four widths of 300 texts make 1200 tried, so more than 240 must fit. Without this, a test
    // that refused every text would pass the loop unchecked.
    EXPECT_GT(fits, tried / 5) << "most short texts need no measuring";
}

} // namespace
