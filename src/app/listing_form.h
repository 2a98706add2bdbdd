#pragma once
#include "app/app_context.h"
#include "app/listing_query.h"
#include <QList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QPushButton;
class VbGrid;

// The shape the between-dates lists share: from and to date pickers and the
// list's own filters in a panel across the top with "Show" and "Export"; the
// detail grid Grid1 and the totals grids Grid2, Grid3 ... in the frame
// "&Detailed List" below. A list configures it and fills the grids; the export
// of Grid1 and the date bounds come from here.
struct ListingConfig {
    QString objectName;
    QString caption;
    QString fromName = QStringLiteral("txt_FrmDate");
    QString toName = QStringLiteral("txt_ToDate");
    QString fromCaption = QStringLiteral("&FROM DATE");
    QString toCaption = QStringLiteral("&TO DATE");
    QString exportCaption = QStringLiteral("E&xport Excel");
    int totalsGrids = 1;      // Grid2 .. Grid(1 + n), side by side below Grid1
    bool escCloses = false;   // lists that handle no keys of their own leave Esc alone
};

class ListingForm : public QWidget {
    Q_OBJECT
public:
    // Asks for a file name and writes Grid1 as a tab-separated spreadsheet.
    void Exp_Xls();

    QDate fromDate() const;
    QDate toDate() const;
    // The stored-form bounds of the chosen dates; the to day counts whole.
    ListingRange range() const;

protected:
    ListingForm(AppContext &context, const ListingConfig &config, QWidget *parent);

    // "&Show Record": rebuild every grid from the database.
    virtual void showRecords() = 0;
    // Double click or Enter on a row of Grid1 (print or open the document); none by default.
    virtual void rowOpened(int row) { Q_UNUSED(row); }

    // Where a list puts its filters: rows from 1 on (row 0 holds the dates),
    // columns 0 to 3.
    QGridLayout *filterLayout() const { return m_filters; }
    // The status filter of the document lists: "STAT&US" with `Cmb_Status`, on
    // the given filter row; fill it with loadStatus().
    QComboBox *addStatusFilter(int row, const QString &caption = QStringLiteral("STAT&US"));
    // Fills the status filter with the distinct statuses of the document code.
    void loadStatus(const QString &docCode);

    VbGrid *grid(int number) const;  // 1 the detail grid, 2.. the totals grids
    QPushButton *showButton() const { return m_show; }
    QPushButton *exportButton() const { return m_export; }
    QComboBox *statusBox() const { return m_status; }
    AppContext &context() const { return m_context; }

private:
    AppContext &m_context;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QGridLayout *m_filters = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_export = nullptr;
    QComboBox *m_status = nullptr;
    QList<VbGrid *> m_grids;
};
