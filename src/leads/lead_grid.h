#pragma once
#include "app/vb_grid.h"
#include "db/text_row.h"
#include "leads/lead_list.h"
#include <initializer_list>
#include <vector>

class QFont;

// The lead list's grid: 25 columns with the running number in column 1, each
// lead's cells painted in its status colours and as tall as its wrapped description.
namespace lead_grid {

inline constexpr int kDescriptionColumn = 8;
inline constexpr int kLeadCodeColumn = 3;

// The list's font, Arial 8.25 point.
QFont listFont();
// The look of every lead grid: the list font on &HFFFFC0, rows as low as an
// empty description's 255 twips; `wrap` wraps the cells' texts.
void style(VbGrid *grid, bool wrap);
// Heights of the leads' rows by their description in `column`: 255 twips when
// blank; otherwise wrapped at the column's width plus 50 twips when `wrap`,
// else the grid's default height.
VbRowHeights descriptionHeights(int column, bool wrap);
// Lays a grid out with its captions and widths and one blank row whose
// `zeroColumns` read "0"; the data columns are aligned left and centred.
void layOutBlank(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                 std::initializer_list<int> zeroColumns = {});
// Lays the grid out empty: captions, widths, one blank row.
void layOutEmpty(VbGrid *grid);

// Fills a laid-out lead grid in one pass: add() takes each lead as it is read;
// finish() puts them after the caption row, each with its running number in
// column 1 and its cells from column 2 on in its status colours, and ends with
// one blank row. Without a lead the grid keeps its empty layout.
class Filler {
public:
    explicit Filler(VbGrid *grid) : m_grid(grid) {}
    void add(const LeadListRow &lead);
    // The number of leads put in the grid.
    int finish();

private:
    VbGrid *m_grid;
    std::vector<VbGridModel::Row> m_rows;
    TextRow m_cells; // the row being written
};

} // namespace lead_grid
