/*
 * Fills a grid with coloured rows and lays out the caption and value pairs of a form. setValue and
 * valueOf belong together: one puts a blank before the value, the other trims it off, so a value
 * read back from a label can be used as it is.
 */
#include "booking/followup/coloured_grid.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include <QGridLayout>
#include <QLabel>
#include <vector>

void showColouredRows(VbGrid *grid, const QStringList &captions, const QList<int> &widthsTwips,
                      const QList<ColouredRow> &rows, const QStringList &emptyRow, Qt::Alignment alignment)
{
    grid->setLayout(captions, widthsTwips, 0);
    std::vector<VbGridModel::Row> data;
    // One more than the rows, for the blank row that follows them.
    data.reserve(size_t(rows.size()) + 1);
    if (rows.isEmpty()) {
        QStringList blank = emptyRow;
        // A short emptyRow is padded so that the row has a cell for each caption.
        while (blank.size() < captions.size())
            blank << QString();
        data.emplace_back(blank);
    } else {
        for (const ColouredRow &row : rows) {
            VbGridModel::Row cells(row.cells);
            cells.back = row.back;
            cells.fore = row.fore;
            data.push_back(std::move(cells));
        }
        QStringList blank;
        for (qsizetype c = 0; c < captions.size(); ++c)
            blank << QString();
        data.emplace_back(blank);
    }
    grid->appendRows(std::move(data));
    // Column 0 keeps its own alignment.
    for (int col = 1; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, alignment);
}

void setValue(QLabel *label, const QString &value) { label->setText(" " + value.trimmed()); }

QString valueOf(const QLabel *label) { return label->text().trimmed(); }

QLabel *addValue(QGridLayout *grid, QWidget *parent, const QString &caption, const QString &name, int row,
                 int column, int span)
{
    QLabel *value = makeValueLabel(parent, name);
    addField(grid, parent, caption, value, row, column, span);
    return value;
}

void addField(QGridLayout *grid, QWidget *parent, const QString &caption, QWidget *field, int row, int column,
              int span)
{
    auto *label = new QLabel(caption, parent);
    // Without a buddy, an ampersand in the caption would be shown as text instead of making a
    // shortcut.
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    // The field starts one column after the caption: column 0 with span 4 covers columns 1 to 4.
    grid->addWidget(field, row, column + 1, 1, span);
}
