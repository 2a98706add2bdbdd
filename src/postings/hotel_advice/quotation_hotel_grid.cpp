/*
 * Resets the grid and fills it with quotation hotel lines. show calls layOutEmpty first, writes
 * the cells that cellsOf builds for each line, then closes with a blank row. Captions, widths and
 * cells are tied by position alone, so adding or moving a column means changing kCaptions,
 * kWidths, cellsOf, the zero pattern in layOutEmpty and the header's column constants together.
 */
#include "postings/hotel_advice/quotation_hotel_grid.h"
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "db/dialect.h"

namespace quotation_hotel_grid {

namespace {

const QStringList kCaptions = {"",         "SLNO",      "CODE",      "CHK-IN DT", "CHK-OT DT",    "HOTEL NAME",
                               "PLACE NAME", "ROOM TYPE", "ROOM TYPE-2", "MEAL PLAN", "ROOM RATE", "NOS",
                               "DAYS",     "TOTAL AMT", "SNG ROOM ", "NOS",       "DAYS",         "TOTAL AMT",
                               "EXT BED",  "NOS",       "DAYS",      "TOTAL AMT", "CWB RATE",     "NOS",
                               "DAYS",     "TOTAL AMT", "CNB RATE",  "NOS",       "DAYS",         "TOTAL AMT",
                               "TOTAL AMOUNT", "CREATED BY - ON", "UPDATE BY - ON", "HOTEL CODE"};
// One width per caption. Column 2, the line number, is 1 wide, so the row carries its value while
// next to nothing of it shows.
const QList<int> kWidths = {120,  800,  1,    1200, 1200, 3000, 2500, 2000, 2000, 2000, 1500, 900,
                            900,  1500, 1500, 900,  900,  1500, 1200, 900,  900,  1200, 1200, 900,
                            900,  1200, 1200, 900,  900,  1200, 1600, 4500, 4500, 1200};

QString dateCell(const QDate &date)
{
    return date.isValid() ? DateText::workstation().date(dialect::toStored(date)) : QString();
}

// A null amount gives a blank cell, which keeps it apart from a stored zero, shown as "0.00".
QString amountCell(const std::optional<Money> &amount) { return amount ? amount->amountText() : QString(); }

QString countCell(const std::optional<qint64> &count) { return count ? QString::number(*count) : QString(); }

} // namespace

void layOutEmpty(VbGrid *grid)
{
    grid->setLayout(kCaptions, kWidths, 1);
    for (int c = 1; c < kColumns; ++c)
        grid->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignBottom);
    // Columns 10 to 29 are five blocks of rate, count, nights and total; column 30 is the overall
    // total. Column 11 gives (11 - 10) % 4 = 1 and starts as "0"; column 13 gives 3 and starts as
    // "0.00".
    for (int c = 10; c <= 30; ++c) {
        const bool countColumn = c <= 29 && ((c - 10) % 4 == 1 || (c - 10) % 4 == 2);
        grid->setTextMatrix(1, c, countColumn ? "0" : "0.00");
    }
}

QStringList cellsOf(const QuotationHotelLine &line, int serial)
{
    QStringList cells = {QString(),
                         QString::number(serial),
                         QString::number(line.lineNo),
                         dateCell(line.checkIn),
                         dateCell(line.checkOut),
                         line.hotelName,
                         line.hotelPlace,
                         line.roomType,
                         line.roomType2,
                         line.mealPlan};
    // Rate goes before count here, the reverse of kPartColumns. Ten cells before, twenty here and
    // four after make up kColumns.
    for (int part = 0; part < kStayParts; ++part)
        cells << amountCell(line.rates[part]) << countCell(line.counts[part]) << countCell(line.nights[part])
              << amountCell(line.totals[part]);
    cells << amountCell(line.totalAmount) << line.createdByOn << line.updateByOn << line.hotelCode;
    return cells;
}

void show(VbGrid *grid, const QList<QuotationHotelLine> &lines)
{
    layOutEmpty(grid);
    if (lines.isEmpty())
        return;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = cellsOf(lines[i], i + 1);
        for (int c = 0; c < cells.size(); ++c)
            grid->setTextMatrix(i + 1, c, cells[c]);
    }
    // The trailing blank row.
    grid->setRowCount(int(lines.size()) + 2);
    // Three lines give five rows, 0 to 4, and row 4 is the one blanked here.
    for (int c = 0; c < kColumns; ++c)
        grid->setTextMatrix(int(lines.size()) + 1, c, QString());
}

} // namespace quotation_hotel_grid
