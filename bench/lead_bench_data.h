#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A generated office database for the lead benchmarks: of every `ledgerRows`
// rows of the document ledger a fifth are leads and a twentieth bookings, the
// rest receipts, payments and advice notes; a party for every 200 rows (5,000
// for a million), 40 consultants, 8 lead statuses. Leads come at 1,000 a month,
// so a bigger ledger reaches further back, as an office's history grows.
//
// On the embedded database by default, in a file kept under VANTEO_BENCH_DIR
// (the temporary folder when unset) and used again by later runs; on
// PostgreSQL through the ODBC data source that VANTEO_TEST_PG names
// (scripts/with-postgres sets it), in a schema kept for the server's life;
// through Qt's own PostgreSQL driver instead when VANTEO_BENCH_PG_DRIVER is
// QPSQL.
class LeadBenchData {
public:
    // The database of this size, made on first use and kept for the run.
    static const LeadBenchData &ofSize(int ledgerRows);

    QSqlDatabase db() const { return QSqlDatabase::database(m_readConnection, false); }
    bool onPostgres() const { return m_postgres; }
    // For PostgreSQL: the schema that holds the tables.
    QString schema() const { return m_schema; }
    // For the embedded database: its file.
    QString file() const { return m_file; }
    // The last day with leads; every window ends on it.
    static QDate lastDay() { return QDate(2025, 12, 31); }
    // The first day of a window ending on lastDay that holds about `leads` leads.
    static QDate firstDayFor(int leads);
    // The consultant whose role sees every lead.
    static constexpr int kAdminConsultant = 1;

private:
    explicit LeadBenchData(int ledgerRows);
    void open();
    bool alreadyMade();
    void make();
    void startAfresh();
    void readThroughLibpq();
    void addMasters();
    void addLedger();
    void addMissingIndexes();

    int m_ledgerRows = 0;
    int m_leads = 0;
    QString m_connection;     // the one that makes the data
    QString m_readConnection; // the one the lists read through
    QString m_schema;
    QString m_file;
    bool m_postgres = false;
};
