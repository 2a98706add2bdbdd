/*
 * Fills a large ledger, asks the engine how it would run a statement, and picks out the plan lines
 * that read the ledger whole. A test fills a ledger, directly or through SharedPlanLedgers, and
 * may gather statistics before planning. capturedReads() collects the statements that a piece of
 * code runs, planOf() turns a statement into plan lines, and ledgerScans() judges those lines with
 * the statement's text at hand for its aliases.
 */
#include "support/engine_plans.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sqlite_rows.h"
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Gives an SQL expression, not a date: day number 3 yields '2023-01-04 00:00:00' on either engine.
// SQLite needs the inner parentheses, because || binds tighter than the * and / in the day numbers
// passed in.
QString dayOf(const QSqlDatabase &db, const QString &dayNumber)
{
    if (dialect::engineOf(db) == Engine::PostgreSQL)
        return "to_char(date '2023-01-01' + " + dayNumber + ", 'YYYY-MM-DD') || ' 00:00:00'";
    return "date('2023-01-01', '+' || (" + dayNumber + ") || ' days') || ' 00:00:00'";
}

// The numbers 1 to `count` as n(i), for the SELECT of an INSERT: inside it,
// since the ODBC driver reads a statement that begins with WITH through a
// cursor when its data source fetches by cursor, and a cursor holds no INSERT.
QString numbers(int count)
{
    return QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

// Fills the placeholders from left to right, strings in quotes and other values bare: "A = ? AND B
// = ?" with 5 and X becomes "A = 5 AND B = 'X'".
QString withLiterals(QString statement, const QVariantList &values)
{
    for (const QVariant &value : values) {
        const QString literal = value.typeId() == QMetaType::QString ? "'" + value.toString() + "'" : value.toString();
        statement.replace(statement.indexOf('?'), 1, literal);
    }
    return statement;
}

int keepRead(unsigned type, void *context, void *statement, void *)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (expanded) {
        const QString text = QString::fromUtf8(expanded).trimmed();
        if (text.startsWith("SELECT", Qt::CaseInsensitive) || text.startsWith("WITH", Qt::CaseInsensitive))
            static_cast<QStringList *>(context)->append(text);
        // The expanded text is the engine's own allocation, so it must go back through
        // sqlite3_free().
        sqlite3_free(expanded);
    }
    return 0;
}

} // namespace

void fillPlanLedger(const TestDatabase &t, const QStringList &otherCodes)
{
    constexpr int kLeads = 20000;
    constexpr int kOtherDocuments = 20000;
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) " + numbers(5) + "SELECT i, 'TYPE' FROM n");
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) " + numbers(4) + "SELECT i, 'TYPE' FROM n");
    t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) " + numbers(6) + "SELECT i, 'NATURE' FROM n");
    t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO) " + numbers(8) +
           "SELECT i, 'OPEN', i FROM n");
    t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME) " + numbers(40) +
           "SELECT i, 'CONSULTANT' FROM n");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) " + numbers(kPlanParties) +
           "SELECT i, 'PARTY', 1 + i % 5 FROM n");
    // Integer division spreads the dates evenly: lead 1 falls on day 0 and lead 20,000 on day
    // 1095, which is 2025-12-31. As 7919 shares no factor with 5,000, the parties get four leads
    // each in scattered order; lead 1 goes to party 2920.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, CONSULTANT_CODE, LEADTYPE_CODE, "
           "LEADREQ_CODE, LEADSTATUS_CODE, FILENO) " +
           numbers(kLeads) + "SELECT 'BLFC01', i, " +
           dayOf(t.db(), QString("i * 1095 / %1").arg(kLeads)) +
           QString(", 1 + (i * 7919) % %1, 1 + i % 40, 1 + i % 4, 1 + i % 6, 1 + i % 8, 'F' || i FROM n").arg(kPlanParties));
    // Deals the codes out in turn: with the four default codes, document 5 has remainder 1 and
    // becomes FRDB01. The list must not be empty, since a CASE without a WHEN is not valid SQL.
    QString code = "CASE i % " + QString::number(otherCodes.size());
    for (int c = 0; c < otherCodes.size(); ++c)
        code += QString(" WHEN %1 THEN '%2'").arg(c).arg(otherCodes.at(c));
    code += " END";
    // Each document belongs to a booking (IN_DOCCODE/IN_DOCNO), as most do, and
    // names a lead and a quotation.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, DOC_STATUS, DB_AMT, CR_AMT, "
           "IN_DOCCODE, IN_DOCNO, START_DT, CONSULTANT_CODE, LEAD_NO, QUOTATION_NO) " +
           numbers(kOtherDocuments) + "SELECT " +
           code + ", i, " + dayOf(t.db(), QString("i * 1095 / %1").arg(kOtherDocuments)) +
           QString(", 1 + (i * 31) % %1, 'APPRV', 100, 0, 'CBPT01', 1 + i % 4000, ").arg(kPlanParties) +
           dayOf(t.db(), QString("i * 1095 / %1").arg(kOtherDocuments)) + ", 1 + i % 40, 1 + i % 20000, 1 + i % 20000 FROM n");
}

const TestDatabase *SharedPlanLedgers::ledger(bool withStatistics)
{
    std::unique_ptr<TestDatabase> &ledger = m_ledgers[withStatistics ? 1 : 0];
    if (!ledger) {
        auto filled = std::make_unique<TestDatabase>();
        m_fill(*filled, withStatistics);
        // HasFailure() covers the whole current test, so an earlier failure in it also keeps the
        // new ledger from being stored.
        if (::testing::Test::HasFailure())
            return nullptr;
        ledger = std::move(filled);
    }
    return ledger.get();
}

void SharedPlanLedgers::reset()
{
    // Pointers handed out by ledger() are dead after this; a later call fills a new ledger.
    for (auto &ledger : m_ledgers)
        ledger.reset();
}

void gatherPlanStatistics(const TestDatabase &t)
{
    for (const char *table : {"M_TBL_TRANSACTION", "M_TBL_PARTY", "M_TBL_PARTYTYPE", "M_TBL_LEADTYPE",
                              "M_TBL_LEADNATURE", "M_TBL_LEADSTATUS", "M_TBL_CONSULTANT"})
        t.exec(QString("ANALYZE ") + table);
}

QStringList planOf(QSqlDatabase db, const PlanRead &read)
{
    QStringList lines;
    QSqlQuery query(db);
    Outcome explained;
    if (dialect::engineOf(db) == Engine::PostgreSQL) {
        if (!query.exec("EXPLAIN " + withLiterals(read.statement, read.values)))
            explained = Outcome::failed(sql::errorText(query));
        while (query.next())
            lines << query.value(0).toString().trimmed();
    } else {
        // The fourth column of EXPLAIN QUERY PLAN holds the readable detail; the ones before it
        // are numbers.
        explained = sql::run(query, "EXPLAIN QUERY PLAN " + read.statement, read.values);
        while (query.next())
            lines << query.value(3).toString();
    }
    // A failed EXPLAIN leaves no lines, which ledgerScans() would take for a plan without scans,
    // so the failure is reported here.
    EXPECT_TRUE(explained.ok) << explained.error.toStdString() << "\n" << read.statement.toStdString();
    return lines;
}

QStringList capturedReads(const QSqlDatabase &db, const std::function<void()> &run)
{
    QStringList reads;
    sqlite3 *handle = sqliteHandle(db);
    if (!handle) {
        run();
        return reads;
    }
    // A connection has one trace hook, so this replaces one set before, such as a BrokenFetch's.
    // It must be off again before returning, as it points at the local list.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, keepRead, &reads);
    run();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return reads;
}

QStringList ledgerScans(const QString &statement, const QStringList &plan)
{
    // SQLite names a table by its alias in the statement, or by its name.
    QStringList names = {"M_TBL_TRANSACTION"};
    // The word after the table name may be an alias or just the next keyword: "M_TBL_TRANSACTION
    // a" gives a, while "M_TBL_TRANSACTION WHERE" gives WHERE, which the keyword list drops.
    static const QRegularExpression alias("M_TBL_TRANSACTION\\s+(?:AS\\s+)?(\\w+)",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {"WHERE", "INNER", "LEFT", "RIGHT", "JOIN", "ON", "GROUP", "ORDER",
                                         "UNION", "CROSS", "USING", "SET", "LIMIT", "NATURAL", "FULL"};
    for (auto match = alias.globalMatch(statement); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (!keywords.contains(name.toUpper()))
            names << name;
    }
    QStringList scans;
    for (const QString &line : plan) {
        // Matched anywhere in the line, as PostgreSQL puts an arrow before nested steps and may
        // write "Parallel" before "Seq Scan".
        if (line.contains("Seq Scan on m_tbl_transaction", Qt::CaseInsensitive)) {
            scans << line;
            continue;
        }
        // A search on the document code alone reads every document of that
        // kind, however short the window; one on the booking code alone, every
        // document of every booking.
        const bool whole = line.startsWith("SCAN ") ||
                           (line.startsWith("SEARCH ") &&
                            (line.endsWith("(DOC_CODE=?)") || line.endsWith("(IN_DOCCODE=?)")));
        if (!whole)
            continue;
        // The second word is the table or alias: "SEARCH a USING INDEX x (DOC_CODE=?)" gives a and
        // counts, while one ending in "(DOC_CODE=? AND DOC_NO=?)" was passed over above.
        const QString scanned = line.section(' ', 1, 1);
        if (names.contains(scanned, Qt::CaseInsensitive))
            scans << line;
    }
    return scans;
}
