#pragma once
#include "app/app_context.h"
#include "app/money.h"
#include "app/vb_grid_model.h"
#include "db/text_row.h"
#include "db/outcome.h"
#include <QWidget>
#include <QColor>
#include <functional>
#include <initializer_list>
#include <vector>

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class VbGrid;

// What the ledger and balance query forms share: an uncaptioned frame across
// the top for the filters and buttons, a frame "&Detailed List" below for the
// lists, Esc closing the form from any control, grids on the approved colour
// with left-aligned columns, and the export of a grid.
class LedgerQueryForm : public QWidget {
    Q_OBJECT
protected:
    LedgerQueryForm(AppContext &context, const QString &objectName, const QString &caption, QWidget *parent);

    QGroupBox *topFrame() const { return m_top; }
    QGridLayout *topLayout() const { return m_topLayout; }
    QGroupBox *listFrame() const { return m_list; }
    QVBoxLayout *listLayout() const { return m_listLayout; }

    // A date picker showing today.
    QDateEdit *addDate(const QString &name);
    QPushButton *addButton(const QString &name, const QString &caption);
    // The period of a list and its buttons: the from and to dates (txt_FrmDate,
    // txt_ToDate) under their captions (Label1, Label2) in columns 0 and 1,
    // "&Show Record" (Cmd_Show) and "E&xport to Excel" (Cmd_ExpXls) beside
    // them in column 2.
    struct PeriodControls {
        QDateEdit *from;
        QDateEdit *to;
        QPushButton *show;
        QPushButton *exportButton;
    };
    PeriodControls addPeriod(const QString &fromCaption, const QString &toCaption);
    // A grid named `name` in `parent`'s frame, on the approved colour.
    VbGrid *makeGrid(const QString &name, QWidget *parent);

    // Lays a grid out empty: captions in row 0 (column 0 blank), one data row
    // with "0.00" (or `zero`) in the given columns, every data column left and
    // at the bottom of its cell.
    static void layOutEmpty(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                            std::initializer_list<int> zeroColumns, const QString &zero = QStringLiteral("0.00"));

    // Replaces the data rows with `rows`, then one blank row, as every list
    // ends; no rows keeps the empty layout.
    static void fillRows(VbGrid *grid, const QList<QStringList> &rows, const QList<QColor> &backs = {},
                         const QList<QColor> &fores = {});
    // The same for rows made whole, the fixed column first.
    static void fillRows(VbGrid *grid, std::vector<VbGridModel::Row> &&rows);
    // A row of cells written in one string (from column 1 on) as the grid
    // keeps it, the fixed column blank before them.
    static VbGridModel::Row gridRow(const TextRow &cells);

    // Enter in `field` runs `action` and goes no further (the key filters drop it).
    void onEnter(QWidget *field, std::function<void()> action);

    // Asks for a file name and writes the grid as a tab-separated spreadsheet.
    void exportGrid(const VbGrid *grid);
    // A read that failed, shown with the database's own text.
    void showReadError(const QString &error);
    // Whether a read may replace what the grids show (gridsTakeRead,
    // app/grids_after_read.h): once it succeeded, `layOut` laying them out
    // empty first; a failure is told and leaves them as they were.
    bool gridsTakeRead(const Outcome &read, const std::function<void()> &layOut);

    AppContext &context() const { return m_context; }

private:
    AppContext &m_context;
    QGroupBox *m_top = nullptr;
    QGridLayout *m_topLayout = nullptr;
    QGroupBox *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
};

// An amount as the lists show it: "1250.00", "0.50", "-15.00".
inline QString amountCell(const Money &amount) { return amount.amountText(); }
