/*
 * Gives the ledger query forms their common frame, a group for controls above a group for the
 * list, and the helpers that build and fill their grids. A grid is laid out first, with its
 * captions and a blank row, and filled after, since filling takes the column count from the
 * layout. Rows given as texts are padded and coloured, then go the same way as rows made straight
 * from a reader's cells. Messages and exports go through the services of the context.
 */
#include "queries/ledger_query_form.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/grid_export.h"
#include "app/grids_after_read.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

LedgerQueryForm::LedgerQueryForm(AppContext &context, const QString &objectName, const QString &caption,
                                 QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    m_top = new QGroupBox(this);
    m_top->setObjectName("Frame1");
    m_topLayout = new QGridLayout(m_top);
    m_list = new QGroupBox("&Detailed List", this);
    m_list->setObjectName("Frame2");
    m_listLayout = new QVBoxLayout(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_top);
    // The stretch of 1 gives the list all the spare height when the window grows.
    layout->addWidget(m_list, 1);
    resize(1000, 640);
    installEscCloses(this);
}

QDateEdit *LedgerQueryForm::addDate(const QString &name)
{
    return makeDatePicker(m_top, name);
}

QPushButton *LedgerQueryForm::addButton(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, m_top);
    button->setObjectName(name);
    // In a dialog a push button is auto-default, and Enter in a date box could then press it.
    button->setAutoDefault(false);
    return button;
}

// Takes rows 0 and 1 of the top layout, columns 0 to 2, so a form places its further controls
// outside these cells. Each label is the buddy of its date box, so an & in the caption makes a
// shortcut to that box.
LedgerQueryForm::PeriodControls LedgerQueryForm::addPeriod(const QString &fromCaption, const QString &toCaption)
{
    PeriodControls period{addDate("txt_FrmDate"), addDate("txt_ToDate"), nullptr, nullptr};
    auto *fromLabel = new QLabel(fromCaption, m_top);
    fromLabel->setObjectName("Label1");
    fromLabel->setBuddy(period.from);
    auto *toLabel = new QLabel(toCaption, m_top);
    toLabel->setObjectName("Label2");
    toLabel->setBuddy(period.to);
    period.show = addButton("Cmd_Show", "&Show Record");
    period.exportButton = addButton("Cmd_ExpXls", "E&xport to Excel");
    m_topLayout->addWidget(fromLabel, 0, 0);
    m_topLayout->addWidget(period.from, 0, 1);
    m_topLayout->addWidget(toLabel, 1, 0);
    m_topLayout->addWidget(period.to, 1, 1);
    m_topLayout->addWidget(period.show, 0, 2);
    m_topLayout->addWidget(period.exportButton, 1, 2);
    return period;
}

VbGrid *LedgerQueryForm::makeGrid(const QString &name, QWidget *parent)
{
    auto *grid = new VbGrid(parent);
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid->setPalette(palette);
    grid->verticalHeader()->setMinimumSectionSize(1);
    return grid;
}

// Column 0 is left out of the alignment. The zeros go into row 1, the blank row that stands until
// the grid is filled.
void LedgerQueryForm::layOutEmpty(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                                  std::initializer_list<int> zeroColumns, const QString &zero)
{
    grid->setLayout(captions, widths, 1);
    for (int c = 1; c < grid->columnCount(); ++c)
        grid->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignBottom);
    for (int c : zeroColumns)
        grid->setTextMatrix(1, c, zero);
}

void LedgerQueryForm::fillRows(VbGrid *grid, const QList<QStringList> &rows, const QList<QColor> &backs,
                               const QList<QColor> &fores)
{
    const int columns = grid->columnCount();
    std::vector<VbGridModel::Row> filled;
    filled.reserve(size_t(rows.size()) + 1); // and the blank row after them
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Column 0 gets an empty text and short rows are filled up at the end: in a grid of 5
        // columns, 3 texts become a blank, the 3 texts and a blank. A longer row is not cut.
        QStringList cells = QStringList{QString()} + rows[i];
        while (cells.size() < columns)
            cells << QString();
        VbGridModel::Row row(cells);
        // The colour lists may be shorter than the rows; a row past their end keeps its default
        // colours.
        if (i < backs.size())
            row.back = backs[i];
        if (i < fores.size())
            row.fore = fores[i];
        filled.push_back(std::move(row));
    }
    fillRows(grid, std::move(filled));
}

// Takes the rows over, so the caller's list is spent afterwards. With no rows the grid is left
// untouched, still showing what its layout put there.
void LedgerQueryForm::fillRows(VbGrid *grid, std::vector<VbGridModel::Row> &&rows)
{
    if (rows.empty())
        return;
    rows.emplace_back(QStringList(grid->columnCount(), QString()));
    // Cutting back to row 0 drops the rows of an earlier fill, which would otherwise stay above
    // the new ones. Two rows read give 4 in the grid: row 0, the two, and the blank one.
    grid->setRowCount(1);
    grid->appendRows(std::move(rows));
}

VbGridModel::Row LedgerQueryForm::gridRow(const TextRow &cells)
{
    return VbGridModel::Row(cells, 1); // the fixed column blank
}

namespace {

// Runs an action when Return or the keypad's Enter is pressed in the watched field. The key press
// is then used up and the field does not see it; other events pass on.
class EnterRuns : public QObject {
public:
    EnterRuns(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

// The filter is a child of the field and is deleted with it, so whatever the action captures must
// live as long as the field. Qt asks the filter installed last first, so after a second call on
// one field only the newer action runs.
void LedgerQueryForm::onEnter(QWidget *field, std::function<void()> action)
{
    field->installEventFilter(new EnterRuns(field, std::move(action)));
}

void LedgerQueryForm::exportGrid(const VbGrid *grid)
{
    ::Exp_Xls(this, grid, *m_context.files, *m_context.messages);
}

void LedgerQueryForm::showReadError(const QString &error) { m_context.messages->info(this, error); }

bool LedgerQueryForm::gridsTakeRead(const Outcome &read, const std::function<void()> &layOut)
{
    // The leading :: is needed: inside the class the bare name finds this member, not the free
    // function.
    return ::gridsTakeRead(read, *m_context.messages, this, layOut);
}
