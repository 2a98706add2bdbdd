#pragma once
#include "app/vb_grid_model.h"
#include <QColor>
#include <QStringList>
#include <vector>

class VbGrid;

// Fills a laid-out grid in one pass: add() takes each row as it is read, and
// finish() puts the rows where the placeholder row stood, each with its
// running number in column 1 and its cells from column 2 on, then one blank
// row. Without a row the grid keeps its empty layout.
class NumberedGridFiller {
public:
    explicit NumberedGridFiller(VbGrid *grid) : m_grid(grid) {}
    // `back` colours the row's data cells; invalid keeps the grid's own.
    void add(const QStringList &cells, const QColor &back = {});
    int finish();

private:
    VbGrid *m_grid;
    std::vector<VbGridModel::Row> m_rows;
};
