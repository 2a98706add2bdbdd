#pragma once
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/list_grid_fill.h"
#include "app/list_rows.h"
#include "app/listing_query.h"
#include "db/outcome.h"
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VbGrid;

// The box an option row of a list's filter carries: entering the box turns its
// option on, and turning the option on takes the user into the box.
enum class ListingBox {
    None,         // no box: the option alone ("FOR ALL RECORDS")
    PartyCode,    // txt_PartyCode, a whole number
    BookingNo,    // txt_CBPTNo, a whole number
    QuotationNo,  // txt_QuotNO, a whole number
    Bank,         // Cmb_DBBank, the bank names (Load_Bank)
};

struct ListingOption {
    QString caption;
    ListingBox box = ListingBox::None;
};

// The party search opened from a list's ":::" button. It lives with the
// parties, so the list hands the frame the routine that opens it.
using ListingPartyPick = std::function<void(const QString &partyCode)>;
using ListingPartySearch = std::function<void(QWidget *asker, int caller, const ListingPartyPick &onPick)>;

struct ListingPartyBox {
    bool nameLabel = true;  // lbl_PartyName under the box, filled by Enter in the box
    bool searchButton = true;  // the ":::" button right of the box
    int searchCaller = 0;      // the party search's caller number
    ListingPartySearch search; // without it the button does nothing
};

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

    // The option rows (addOptions): which one is on, 1 for Option1.
    int chosenOption() const;
    // The trimmed text of a box (for the bank list the chosen name); empty
    // when the list has no such box.
    QString boxText(ListingBox box) const;

    // Fills Cmb_SrcBy with the list's items and chooses the first.
    void Load_SrcBy();
    // Fills Cmb_DBBank with the bank names in order and chooses the first.
    // False when they could not be read (the failure is told).
    bool Load_Bank();
    // Shows the name of the party typed in txt_PartyCode, after one blank.
    void Show_PartyName();
    // ":::": the party search under the list's caller number; a pick writes the
    // code into txt_PartyCode and shows its name, and leaves the options alone.
    void openPartySearch();

protected:
    ListingForm(AppContext &context, const ListingConfig &config, QWidget *parent);

    // "&Show Record": rebuild every grid from the database.
    virtual void showRecords() = 0;
    // Lays every grid out empty, as at opening: the list's Load_EmptyGrid1, 2 ...
    virtual void layOutGrids() {}
    // Whether the list's read may replace what its grids show (gridsTakeRead,
    // app/grids_after_read.h): only once it succeeded, every grid then laid
    // out anew by layOutGrids; a failure is told and leaves them as they were.
    bool gridsTakeRead(const Outcome &read);
    // Reads the list's rows into Grid1: `read` (given the rows' sink, giving
    // back the list's read with its outcome) runs under the busy cursor; once
    // it succeeded (gridsTakeRead) it is kept in `kept` and its rows fill the
    // grid. The number of rows put in the grid, or nothing after a failure,
    // which leaves `kept` and the grids as they were.
    template <class Read, class ReadRows>
    std::optional<int> readIntoGrid1(Read &kept, const ReadRows &read)
    {
        ListFiller filler(grid(1));
        Read fresh;
        {
            BusyCursor busy;
            fresh = read(ListRowSink([&filler](ListedTextRow &row) { filler.add(row); }));
        }
        if (!gridsTakeRead(fresh.outcome))
            return std::nullopt;
        kept = std::move(fresh);
        BusyCursor busy;
        return filler.finish();
    }
    // Double click or Enter on a row of Grid1 (print or open the document); none by default.
    virtual void rowOpened(int row) { Q_UNUSED(row); }

    // Where a list puts its filters: rows from 1 on (row 0 holds the dates),
    // columns 0 to 3.
    QGridLayout *filterLayout() const { return m_filters; }
    // The status filter of the document lists: "STAT&US" with `Cmb_Status`, on
    // the given filter row; fill it with loadStatus().
    QComboBox *addStatusFilter(int row, const QString &caption = QStringLiteral("STAT&US"));
    // Fills the status filter with the distinct statuses of the document code.
    // False when they could not be read (the failure is told).
    bool loadStatus(const QString &docCode);
    // Before "Show": a status filter whose read failed is read again, so that
    // a failed read never lists as an empty filter. False when it failed again
    // (told once).
    bool statusReadAgain();

    // "SEARCH B&Y" with `Cmb_SrcBy` on the given filter row, holding `items`
    // (filled and the first chosen); the focus starts there.
    QComboBox *addSearchBy(int row, const QStringList &items);
    // Ends the status box before `column` where fields stand there from `firstRow` on.
    void keepStatusLeftOf(int firstRow, int column);
    // Option1, Option2 ... one row each from `row` on, the option in `column`
    // and its box in the next; a party box takes one more row for its name.
    // Option1 is on at opening. A bank box is filled by Load_Bank.
    void addOptions(int row, int column, const QList<ListingOption> &options, const ListingPartyBox &party = {});
    // A box of the list's own (one the options do not make) beside option
    // `number`: entering it turns the option on, and turning the option on
    // takes the user into it, as with the options' own boxes.
    void attachOptionBox(int number, QWidget *box);

    VbGrid *grid(int number) const;  // 1 the detail grid, 2.. the totals grids
    QPushButton *showButton() const { return m_show; }
    QPushButton *exportButton() const { return m_export; }
    QComboBox *statusBox() const { return m_status; }
    QComboBox *searchByBox() const { return m_srcBy; }
    QComboBox *bankBox() const { return m_bank; }
    QLineEdit *partyCodeBox() const { return m_partyCode; }
    QLabel *partyNameLabel() const { return m_partyName; }
    QRadioButton *optionButton(int number) const;
    AppContext &context() const { return m_context; }

private:
    AppContext &m_context;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QGridLayout *m_filters = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_export = nullptr;
    QComboBox *m_status = nullptr;
    QString m_statusCode;       // the document code loadStatus last read for
    bool m_statusRead = false;  // whether that read succeeded
    QList<VbGrid *> m_grids;
    QComboBox *m_srcBy = nullptr;
    QStringList m_srcByItems;
    QList<QRadioButton *> m_options;
    QList<ListingBox> m_optionBoxes;
    QLineEdit *m_partyCode = nullptr;
    QLineEdit *m_bookingNo = nullptr;
    QLineEdit *m_quotationNo = nullptr;
    QComboBox *m_bank = nullptr;
    QLabel *m_partyName = nullptr;
    ListingPartyBox m_party;
};
