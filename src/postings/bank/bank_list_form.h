#pragma once
#include "app/listing_form.h"
#include "postings/bank/bank_lists.h"

// What the bank list forms (the posting lists and the transfer list) share:
// a detail grid and two totals grids laid out from their column tables, one
// read of the window that fills the detail grid and sums both totals, and
// the statuses their codes hold. Each form supplies its setup, its filters
// and the codes of its statuses.
struct BankListSetup {
    const QList<ListColumn> &detail;  // Grid1, from column 1
    int wrapColumn;                   // the detail column whose wrapped text sets a row's height
    QList<ListColumn> byBank;         // Grid2: status, bank name, amount
    QList<ListColumn> byStatus;       // Grid3: status, amount
    Qt::Alignment byBankVertical = Qt::AlignVCenter;
    BankListRead (*read)(QSqlDatabase db, const BankListFilter &filter, const ListRowSink &sink);
};

class BankListForm : public ListingForm {
    Q_OBJECT
public:
    void Load_Status();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_Grid1();
    void Load_Grid2();
    void Load_Grid3();

protected:
    BankListForm(AppContext &context, const ListingConfig &config, BankListSetup setup, QWidget *parent);
    void showRecords() override { Load_Grid1(); }
    void layOutGrids() override;

    // Lays the grids out empty, lists the statuses and puts the focus on the
    // first date. An opening whose earlier read failed lists no statuses:
    // their read would fail alike.
    void start(bool readStatuses = true);
    virtual BankListFilter currentFilter() const = 0;
    virtual QStringList statusCodes() const = 0;
    // After `count` rows were listed.
    virtual void listed(int count) { Q_UNUSED(count); }
    // Shows why a read failed; true when it did not.
    bool readOk(const Outcome &outcome);

private:
    BankListSetup m_setup;
    BankListRead m_read; // the totals of the last read, shown by Load_Grid2 and Load_Grid3
};
