/*
 * Styles the list of itinerary days, empties it and fills it, with rows as tall as their wrapped
 * descriptions. The steps depend on their order: the styling sets the font that row heights are
 * measured with, and Load_EmptyDayGrid prepares the first row that Fill_DayGrid writes into.
 */
#include "registration/itinerary_day_grid.h"
#include "app/vb_colour.h"
#include "app/row_heights.h"
#include "app/vb_grid.h"
#include <QFontMetrics>
#include <QHeaderView>
#include <QtMath>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kBlankRowTwips = 255;
constexpr int kRowPaddingTwips = 50;
// A cell draws its text inside a small margin on each side; measuring at the
// narrower width keeps the last wrapped line from being clipped.
constexpr int kCellMarginPixels = 8;

} // namespace

void setWrappedRowHeight(QTableView *grid, int row, int widthTwips, const QString &text)
{
    const VbRowHeights rule{0, true, twipsToPixels(kRowPaddingTwips), twipsToPixels(kBlankRowTwips)};
    // A width of 4000 twips gives 266 pixels, less the margin 258. A column of 120 twips would
    // come to 0, so the width is held at 1 or more.
    const int widthPixels = qMax(1, widthTwips / kTwipsPerPixel - kCellMarginPixels);
    grid->setRowHeight(row, rowHeightOfText(rule, grid->font(), widthPixels, text,
                                            grid->verticalHeader()->defaultSectionSize()));
}

void styleItineraryGrid(VbGrid *grid)
{
    QFont font("Arial");
    font.setPointSizeF(8.25);
    grid->setFont(font);
    grid->setWordWrap(true);
    // A blank description's row is 255 twips, below the style's own minimum.
    grid->verticalHeader()->setMinimumSectionSize(1);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid->setPalette(palette);
}

void Load_EmptyDayGrid(VbGrid *grid)
{
    grid->setLayout({"", "SLNO", "DAY", "PLACES TO VISIT", "DESCRIPTION", "DISTANCE", "HOURS", "CREATED BY-ON",
                     "UPDATE BY-ON"},
                    {120, 800, 1000, 4000, kDayGridDescriptionTwips, 800, 800, 4500, 4500}, 1);
    // Row 1 may still have the height and texts of an earlier fill, so both are reset.
    grid->setRowHeight(1, grid->verticalHeader()->defaultSectionSize());
    for (int col = 1; col <= 8; ++col)
        grid->setTextMatrix(1, col, QString());
}

// Expects a grid just emptied, with row 1 blank. A row is added after each line, so two lines fill
// rows 1 and 2 and leave row 3 blank.
void Fill_DayGrid(VbGrid *grid, const QList<ItineraryLineRow> &lines)
{
    int row = 1;
    for (const ItineraryLineRow &line : lines) {
        // A null description keeps the row's present height, while an empty one that is not null
        // is still measured and gets the blank row height.
        if (!line.descriptionNull)
            setWrappedRowHeight(grid, row, kDayGridDescriptionTwips, line.description);
        const QStringList cells = {line.slno, line.day,  line.place,       line.description,
                                   line.dist, line.hours, line.createdByOn, line.updateByOn};
        for (int col = 0; col < cells.size(); ++col) {
            grid->setTextMatrix(row, col + 1, cells[col]);
            grid->setColumnAlignment(col + 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
        grid->addRow();
        ++row;
    }
}
