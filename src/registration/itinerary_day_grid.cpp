#include "registration/itinerary_day_grid.h"
#include "app/vb_colour.h"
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

int wrappedRowTwips(const QFont &font, int widthTwips, const QString &text)
{
    if (text.trimmed().isEmpty())
        return kBlankRowTwips;
    const int widthPixels = qMax(1, widthTwips / kTwipsPerPixel - kCellMarginPixels);
    const QRect wrapped =
        QFontMetrics(font).boundingRect(QRect(0, 0, widthPixels, 0), Qt::TextWordWrap, text.trimmed());
    return wrapped.height() * kTwipsPerPixel + kRowPaddingTwips;
}

void setRowHeightTwips(QTableView *grid, int row, int twips)
{
    grid->setRowHeight(row, qMax(1, qRound(double(twips) / kTwipsPerPixel)));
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
    grid->setRowHeight(1, grid->verticalHeader()->defaultSectionSize());
    for (int col = 1; col <= 8; ++col)
        grid->setTextMatrix(1, col, QString());
}

void Fill_DayGrid(VbGrid *grid, const QList<ItineraryLineRow> &lines)
{
    int row = 1;
    for (const ItineraryLineRow &line : lines) {
        if (!line.descriptionNull)
            setRowHeightTwips(grid, row,
                              wrappedRowTwips(grid->font(), kDayGridDescriptionTwips, line.description));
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
