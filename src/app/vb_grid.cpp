/*
 * Shows a table whose row 0 holds the captions and whose data starts at row 1, and finds the
 * heights of wrapped rows only when they are needed. Appended rows whose text may wrap get an
 * estimated height and a pending mark; the true height is measured once they are in view, after an
 * append or just before painting, so a long list needs no full text layout. Column widths and the
 * height rule should be set before rows are appended, because the estimates depend on both. Enter
 * or a double click on a data row ends in rowPicked.
 */
#include "app/vb_grid.h"
#include "app/vb_grid_delegate.h"
#include "app/wrapped_text.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

VbGrid::VbGrid(QWidget *parent) : QTableView(parent), m_model(new VbGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new VbGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(20);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit cellClicked(index.row(), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit cellDoubleClicked(index.row(), index.column()); });
    // The selection model comes with setModel, so this has to follow it; setting another model
    // later would leave the connection on the old one.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                emit currentCellChanged(now.row(), now.column(), before.row(), before.column());
            });
    // Row 0 is the captions and is never picked.
    connect(this, &VbGrid::cellDoubleClicked, this, [this](int row, int) {
        if (row > 0)
            emit rowPicked(row);
    });
}

void VbGrid::setLayout(const QStringList &captions, const QList<int> &widthsTwips, int dataRows)
{
    // One row more than asked, for the captions: 10 data rows make 11.
    m_model->clearTo(1 + dataRows, int(captions.size()));
    for (int c = 0; c < captions.size(); ++c) {
        m_model->setText(0, c, captions[c]);
        if (c < widthsTwips.size()) {
            setColWidthTwips(c, widthsTwips[c]);
            // A hidden column (no width) stays hidden.
            if (widthsTwips[c] > 0)
                setColumnWidth(c, qMax(columnWidth(c), captionWidth(captions[c])));
        }
    }
}

// Widths are kept per caption for one bold font and dropped when the grid's font changes. The
// margins are added outside the cache, so a change of style needs no clearing.
int VbGrid::captionWidth(const QString &caption) const
{
    QFont bold = font();
    bold.setBold(true);
    if (bold != m_captionFont) {
        m_captionFont = bold;
        m_captionWidths.clear();
    }
    auto known = m_captionWidths.constFind(caption);
    if (known == m_captionWidths.constEnd())
        known = m_captionWidths.insert(caption, QFontMetrics(bold).horizontalAdvance(caption.trimmed()));
    return *known + cellMargins();
}

// The cell's text margins on both sides, its grid line, and a few pixels
// more: a text measured to fit its room exactly is still drawn cut short.
int VbGrid::cellMargins() const
{
    // A style margin of 2 gives 2 * (2 + 1) + 6 = 12 pixels.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
}

// Only ever widens. A hidden or zero-width column is left alone, since giving it a width would
// bring it into sight.
void VbGrid::widenToHold(int col, const QStringList &texts)
{
    if (isColumnHidden(col) || columnWidth(col) == 0)
        return;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    setColumnWidth(col, qMax(columnWidth(col), widest + cellMargins()));
}

// The test holds for one font and one column width and is rebuilt when either changes. The
// reference lasts only until such a rebuild, and the height rule must name a column.
const OneLineTest &VbGrid::oneLineTest()
{
    const QFont font = measureFont();
    const int width = columnWidth(m_heights.column);
    if (!m_oneLine || font != m_oneLineFont || width != m_oneLineWidth) {
        m_oneLine.emplace(font, width);
        m_oneLineFont = font;
        m_oneLineWidth = width;
    }
    return *m_oneLine;
}

void VbGrid::setTextMatrix(int row, int col, const QString &text)
{
    // Writing past the end grows the grid: a text for row 5 of a 3-row grid makes it 6 rows.
    if (row >= rowCount())
        setRowCount(row + 1);
    if (col >= columnCount())
        setColumnCount(col + 1);
    m_model->setText(row, col, text);
}

QString VbGrid::textMatrix(int row, int col) const
{
    return m_model->text(row, col);
}

void VbGrid::setRowColour(int row, const QColor &back)
{
    // A row outside the grid is ignored, and the row's text colour is read back so that only the
    // background changes.
    if (row >= 0 && row < rowCount())
        m_model->setRowColours(row, back, m_model->row(row).fore);
}

void VbGrid::setRowColours(int row, const QColor &back, const QColor &fore)
{
    m_model->setRowColours(row, back, fore);
}

void VbGrid::setRowBold(int row, bool bold)
{
    m_model->setRowBold(row, bold);
}

void VbGrid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    m_model->setColumnAlignment(col, alignment);
}

void VbGrid::setColWidthTwips(int col, int twips)
{
    // Fifteen twips go to a pixel, so 1500 becomes 100; a negative width becomes 0.
    setColumnWidth(col, qMax(0, twips / 15));
}

int VbGrid::addRow()
{
    const int row = rowCount();
    setRowCount(row + 1);
    return row;
}

void VbGrid::setCurrentCell(int row, int col)
{
    setCurrentIndex(m_model->index(row, col));
}

std::optional<VbGridCell> VbGrid::item(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return std::nullopt;
    const QModelIndex cell = m_model->index(row, col);
    const QVariant font = cell.data(Qt::FontRole);
    return VbGridCell(cell.data().toString(), cell.data(Qt::BackgroundRole).value<QBrush>(),
                      cell.data(Qt::ForegroundRole).value<QBrush>(), font.isValid() ? font.value<QFont>() : QFont(),
                      Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()));
}

void VbGrid::setRowHeights(const VbRowHeights &rule)
{
    m_heights = rule;
    m_measuredHeights.clear(); // measured by the rule before
    // Lets a rule ask for rows lower than the header's usual minimum. Rows already listed are not
    // resized here.
    verticalHeader()->setMinimumSectionSize(1);
}

// Swaps everything below the captions for the new rows and ends with a blank one: three rows fill
// 1 to 3, row 4 is blank, and 3 is returned. With no rows the grid stays as it was.
int VbGrid::replaceBlankRow(std::vector<VbGridModel::Row> &&rows)
{
    const int count = int(rows.size());
    if (count == 0)
        return 0;
    setRowCount(1);
    appendRows(std::move(rows));
    addRow();
    return count;
}

void VbGrid::appendRows(std::vector<VbGridModel::Row> &&rows)
{
    // Read before the model grows, so the heights collected below carry final row numbers:
    // appending to a grid of one row, the second new row is row 2.
    const int first = rowCount();
    const int standard = verticalHeader()->defaultSectionSize();
    QList<std::pair<int, int>> heights;
    if (m_heights.column >= 0) {
        const OneLineTest &oneLine = oneLineTest();
        QString text; // each row's in the same room
        for (size_t i = 0; i < rows.size(); ++i) {
            text.resize(0);
            rows[i].appendText(m_heights.column, text);
            const bool blank = QStringView(text).trimmed().isEmpty();
            int height = standard;
            if (blank || !m_heights.wrap) {
                height = rowHeightOfText(m_heights, 0, blank, standard);
            } else if (oneLine.fits(text)) {
                // Surely one line: measured without laying the text out.
                height = rowHeightOfText(m_heights, oneLine.lineHeight(), false, standard);
            } else {
                // An estimate keeps the scroll range near the truth without a layout of each text.
                // The mark has to be set before the rows are moved into the model, where
                // measureRowsInView looks for it.
                height = oneLine.estimate(text) + m_heights.padding;
                rows[i].heightPending = true;
            }
            if (height != standard)
                heights.append({first + int(i), height});
        }
    }
    // The header has no sections for the new rows until the model has them, so resizing comes
    // after; measuring comes last because it depends on which rows the new heights leave in view.
    m_model->appendRows(std::move(rows));
    resizeRows(heights);
    measureRowsInView();
}

void VbGrid::resizeRows(const QList<std::pair<int, int>> &heights)
{
    if (heights.isEmpty())
        return;
    QHeaderView *rows = verticalHeader();
    // With signals on, the view would react to each section in turn. As it hears nothing of the
    // changes, its geometry and picture are brought up to date by hand once at the end.
    const bool wasBlocked = rows->blockSignals(true);
    rows->setUpdatesEnabled(false);
    for (const auto &[row, height] : heights)
        rows->resizeSection(row, height);
    rows->setUpdatesEnabled(true);
    rows->blockSignals(wasBlocked);
    updateGeometries();
    viewport()->update();
}

void VbGrid::measureRowsInView()
{
    if (!m_heights.wrap || m_heights.column < 0)
        return;
    // Measured rows may shrink and bring more rows into view: look again.
    for (int pass = 0; pass < 8; ++pass) {
        const int first = rowAt(0);
        if (first < 0)
            return;
        // Answers -1 when the rows end above the bottom edge; the last row of the grid is then the
        // last in view.
        int last = rowAt(viewport()->height() - 1);
        if (last < 0)
            last = rowCount() - 1;
        QList<std::pair<int, int>> heights;
        for (int row = first; row <= last; ++row) {
            if (!m_model->row(row).heightPending)
                continue;
            // Cleared as the row is measured, so it is not measured again on the next pass or
            // paint.
            m_model->setHeightPending(row, false);
            heights.append({row, measuredRowHeight(m_model->text(row, m_heights.column))});
        }
        if (heights.isEmpty())
            return;
        // In a view 300 high, five rows estimated at 60 that measure 20 leave 200 free; four more
        // estimated rows come into view, and the next pass measures those.
        resizeRows(heights);
    }
}

int VbGrid::measuredRowHeight(const QString &text)
{
    // A bound on what is kept: a list of distinct long texts measures each anyway.
    constexpr qsizetype kMostTexts = 4096;
    const QFont measured = font();
    const int width = columnWidth(m_heights.column);
    const int standard = verticalHeader()->defaultSectionSize();
    // The kept heights are valid for one font, column width and standard height, so a change in
    // any of them empties the store, as does reaching the bound.
    if (measured != m_measuredFont || width != m_measuredWidth || standard != m_measuredStandard ||
        m_measuredHeights.size() >= kMostTexts) {
        m_measuredHeights.clear();
        m_measuredFont = measured;
        m_measuredWidth = width;
        m_measuredStandard = standard;
    }
    auto known = m_measuredHeights.constFind(text);
    if (known == m_measuredHeights.constEnd())
        known = m_measuredHeights.insert(text, rowHeightOfText(m_heights, measured, width, text, standard));
    return *known;
}

void VbGrid::paintEvent(QPaintEvent *event)
{
    // Scrolling or resizing brings unmeasured rows into view and leads to a paint, so they get
    // their true height before they are drawn.
    measureRowsInView();
    QTableView::paintEvent(event);
}

void VbGrid::keyPressEvent(QKeyEvent *event)
{
    // Returning without the base class keeps the key in the grid, so it does not go on to press a
    // dialog's default button. On the captions row Enter is handled as in a plain table.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() > 0) {
        emit rowPicked(currentRow());
        return;
    }
    QTableView::keyPressEvent(event);
}
