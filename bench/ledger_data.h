#pragma once
#include "bench_store.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// The generated office that the list and ledger benchmarks share, written
// through the program's own schema (upgraded to the program's version and
// analysed), so that every benchmark reads the same data.
//
// The office is equally busy every day; a bigger ledger is a longer history
// back from lastDay(), not a busier month, so one month's window holds the
// same documents on every size. Each day (kRowsPerDay ledger rows):
//   - kBookingsPerDay bookings (CBPT01) of customers, each with the lead it
//     came from (BLFC01), its quotation (in M_TBL_QUOTATION: a QGBL01 header
//     on one of 50 itineraries, a HOTEL and a VEHICLE QGBL02 line), a receipt
//     (FRDB01 + FRCR01), a tax invoice (INV001 header + INV002 line), a hotel
//     advice note (ANCP01) and a vehicle advice note (ANCP02) from suppliers,
//     and a payment to its hotel (FTCR01 + FTDB01);
//   - two other-charge notes (ANCP03) and one refund (FTREF01 + FTREF02);
//   - an expense voucher (APCM01 + APCM02), an income voucher (FRDM01 +
//     FRDM02), a credit and a debit note (ANCP08, ANDP08), a bank debit
//     (BDAP01) and credit (BCAP01) posting and a transfer (BTCR01 + BTDB01).
// Every amount carries paise, as an office's do (so SQLite keeps it as a
// floating-point value). Document numbers rise with the date, from 1 for
// each code. One document in twenty is cancelled (CNCL), the rest approved (APPRV). The same parties
// serve every size (so a party's month is alike on every size, and its whole
// ledger grows with the history): kCustomers customers, and suppliers of
// hotels, vehicles and other charges; besides them banks, payment modes,
// account heads, room types, meal plans, vehicle brands and operations
// consultants, as the lists join them.
//
// Made on first use and kept (see BenchStore: a file, or a PostgreSQL schema
// for the server's life), brought to the program's schema version when kept
// from an older one; `ofSize` makes each size once per process.
class LedgerData {
public:
    static constexpr int kBookingsPerDay = 8;
    static constexpr int kRowsPerDay = 94;

    // The ledger of about `ledgerRows` rows: whole days, so up to a day's rows more.
    static const LedgerData &ofSize(int ledgerRows);

    QSqlDatabase db() const { return m_store.db(); }
    bool onPostgres() const { return m_store.onPostgres(); }
    // For PostgreSQL: the schema that holds the tables (the connection's search path).
    QString schema() const { return m_store.schema(); }
    // For the embedded database: its file.
    QString file() const { return m_store.file(); }

    // An amount counted in paise, as the program binds it.
    static QVariant amountValue(qint64 paise);

    // The ledger's rows, as made.
    int rows() const { return m_days * kRowsPerDay; }
    // The newest day with documents, and the oldest.
    static QDate lastDay() { return QDate(2026, 12, 31); }
    QDate firstDay() const { return lastDay().addDays(1 - m_days); }
    // The month that every size holds whole: December of lastDay's year.
    static QDate monthFrom() { return QDate(2026, 12, 1); }
    static QDate monthTo() { return lastDay(); }

    // Party codes: customers 1 .. kCustomers, each kind of supplier from one
    // above its base (the first hotel is kHotelBase + 1).
    static constexpr int kCustomers = 200;
    static constexpr int kHotels = 40;
    static constexpr int kVehicleOperators = 20;
    static constexpr int kOtherSuppliers = 20;
    static constexpr qint64 kHotelBase = 100000;
    static constexpr qint64 kVehicleBase = 200000;
    static constexpr qint64 kOtherSupplierBase = 300000;

private:
    explicit LedgerData(int ledgerRows);
    void make();
    void keepSchemaCurrent();
    void gatherStatistics();
    void addMasters();
    void addLedger();

    BenchStore m_store;
    int m_days = 0;
};

// One month of an office with many customers, on a store of its own: the
// month that every size of the shared ledger holds (LedgerData::monthFrom()
// to monthTo()), kManyPartyReceiptsADay receipts a day (FRDB01, each from a
// party of its own) and a refund (FTREF01 + FTREF02) for every other receipt,
// to a party of its own too, among kManyParties parties in the master,
// spread over their names; each receipt and refund with its bank, mode and
// instrument, and remarks of 100-240 characters. Nearly every row of such a
// month opens a party's total of its own. Made once and kept, like the
// shared ledger.
namespace many_parties {
constexpr int kManyParties = 5000;
constexpr int kManyPartyReceiptsADay = 30;
const BenchStore &month();
} // namespace many_parties

