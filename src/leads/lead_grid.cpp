#include "leads/lead_grid.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QFontMetrics>
#include <QHeaderView>

namespace lead_grid {

namespace {
constexpr int kTwipsPerPixel = 15;
}

QFont listFont()
{
    QFont font("Arial");
    font.setPointSizeF(8.25);
    return font;
}

void style(VbGrid *grid, bool wrap)
{
    grid->setFont(listFont());
    grid->setWordWrap(wrap);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid->setPalette(palette);
    grid->verticalHeader()->setMinimumSectionSize(1);
}

void layOutBlank(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                 std::initializer_list<int> zeroColumns)
{
    grid->setLayout(captions, widths, 1);
    for (int c = 1; c < grid->columnCount(); ++c)
        grid->setTextMatrix(1, c, QString());
    for (int c : zeroColumns)
        grid->setTextMatrix(1, c, "0");
}

void layOutEmpty(VbGrid *grid)
{
    layOutBlank(grid, {"", "SLNO", "LEAD DT", "LEAD CODE", "FILE NO", "CONSULTANT", "ACTION TAKEN", "PARTY NAME",
                     "DESCRIPTION", "TYPE", "PARTY CODE", "LEAD TYPE", "REQUEST FOR", "PAX", "CHILD", "AGES",
                     "TOUR DT", "DAYS", "END DATE", "TOURIST NAME", "MOBILE NO", "E-MAIL ADD", "STATUS",
                     "CREATED BY - ON", "UPDATE BY - ON"},
                    {120, 700, 1200, 1200, 1200, 1200, 2000, 3000, 4000, 600, 1300, 2000, 2000, 900, 900, 2000, 1200,
                     900, 1200, 3000, 1500, 2000, 2500, 4500, 4500});
    // Rows as low as an empty description's 255 twips.
    grid->verticalHeader()->setMinimumSectionSize(1);
}

int rowHeight(const QFont &font, int widthPx, const QString &description)
{
    if (description.trimmed().isEmpty())
        return (255 + kTwipsPerPixel / 2) / kTwipsPerPixel;
    const QFontMetrics metrics(font);
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, qMax(1, widthPx), 1 << 20), Qt::TextWordWrap, description.trimmed()).height();
    return wrapped + (50 + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

void fillRows(VbGrid *grid, const QList<LeadListRow> &rows, const RowHeight &height)
{
    int n = 1;
    for (const LeadListRow &lead : rows) {
        grid->setTextMatrix(n, 1, QString::number(n));
        for (int i = 0; i < lead.cells.size(); ++i)
            grid->setTextMatrix(n, i + 2, lead.cells[i]);
        for (int c = 1; c < grid->columnCount(); ++c) {
            QTableWidgetItem *cell = grid->item(n, c);
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (lead.back.isValid())
                cell->setBackground(lead.back);
            if (lead.fore.isValid())
                cell->setForeground(lead.fore);
        }
        grid->setRowHeight(n, height(lead));
        grid->addRow();
        ++n;
    }
}

void fill(VbGrid *grid, const QList<LeadListRow> &rows)
{
    const QFont font = grid->font();
    fillRows(grid, rows, [grid, &font](const LeadListRow &lead) {
        return rowHeight(font, grid->columnWidth(kDescriptionColumn), lead.description);
    });
    if (!rows.isEmpty())
        grid->setCurrentCell(rows.size(), 1);
}

} // namespace lead_grid
