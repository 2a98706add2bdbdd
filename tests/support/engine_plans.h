#pragma once
#include "support/test_database.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

// Reading the engine's plan for a statement, for the tests that check a read
// reaches the ledger through an index instead of reading it whole.

struct PlanRead {
    QString statement;
    QVariantList values;
};

// A ledger of leads and other documents over three years (2023 to 2025) with
// the masters the lead reads join: 20,000 leads (BLFC01) and 20,000 documents
// spread over `otherCodes`, all of them APPRV, on 5,000 parties.
inline constexpr int kPlanParties = 5000;
void fillPlanLedger(const TestDatabase &t, const QStringList &otherCodes = {"CBPT01", "FRDB01", "FRCR01", "ANCP01"});

// Plan ledgers that a suite's tests only read, filled once per run of the test
// program, one without statistics and one with: filling one takes longer than
// planning every statement. Call reset() from the suite's TearDownTestSuite.
class SharedPlanLedgers {
public:
    using Fill = std::function<void(const TestDatabase &, bool withStatistics)>;
    explicit SharedPlanLedgers(Fill fill) : m_fill(std::move(fill)) {}
    // Null when filling failed (the test that filled it says why): the next
    // test fills again rather than plan on half a ledger.
    const TestDatabase *ledger(bool withStatistics);
    void reset();

private:
    Fill m_fill;
    std::unique_ptr<TestDatabase> m_ledgers[2];
};

// ANALYZE on the ledger and its masters: SQLite plans differently once it has
// statistics (it once chose to scan every combination of the small masters).
void gatherPlanStatistics(const TestDatabase &t);

// The plan's lines: EXPLAIN QUERY PLAN's details on SQLite, EXPLAIN's lines on
// PostgreSQL (which does not prepare EXPLAIN: the values go in as literals).
QStringList planOf(QSqlDatabase db, const PlanRead &read);

// The statements (SELECT or WITH) that `run` makes the embedded engine read,
// each with its bound values written in, as the engine ran them. Empty on any
// other engine.
QStringList capturedReads(const QSqlDatabase &db, const std::function<void()> &run);

// The lines of a plan that read the ledger whole, every document of a kind,
// or every document of every booking. `statement` names the ledger's aliases; on PostgreSQL any sequential
// scan of the ledger counts.
QStringList ledgerScans(const QString &statement, const QStringList &plan);
