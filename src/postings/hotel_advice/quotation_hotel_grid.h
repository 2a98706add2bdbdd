#pragma once
#include "postings/hotel_advice/quotation_hotel_lines.h"
#include <QList>
#include <QStringList>

class VbGrid;

// GridHotel of the hotel advice note's entry form: the quotation's hotel
// lines as the quotation priced them, one grid row per line.
namespace quotation_hotel_grid {

inline constexpr int kColumns = 34;
inline constexpr int kHotelCodeColumn = 33;

// Lays the grid out empty: the captions and one row of the empty layout.
void layOutEmpty(VbGrid *grid);
// The cells of grid row `serial` (1 on) for a line.
QStringList cellsOf(const QuotationHotelLine &line, int serial);
// Lays the grid out and writes the lines, then one blank row.
void show(VbGrid *grid, const QList<QuotationHotelLine> &lines);

} // namespace quotation_hotel_grid
