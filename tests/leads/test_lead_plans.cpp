#include "db/dialect.h"
#include "db/sql.h"
#include "leads/lead_listing.h"
#include "leads/lead_record.h"
#include "leads/lead_role.h"
#include "leads/lead_rows.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

// The engines' plans for the lead reads and a party's ledger, on a ledger of
// leads and other documents over three years: each read reaches the ledger
// through the index made for it and no table is scanned whole, both before
// and after the engine has gathered statistics (with statistics, SQLite once
// chose to scan every combination of the small masters first).
namespace {

constexpr int kLeads = 20000;
constexpr int kOtherDocuments = 20000;
constexpr int kParties = 5000;

struct Read {
    QString statement;
    QVariantList values;
};

QString dayOf(const QSqlDatabase &db, const QString &dayNumber)
{
    if (dialect::engineOf(db) == Engine::PostgreSQL)
        return "to_char(date '2023-01-01' + " + dayNumber + ", 'YYYY-MM-DD') || ' 00:00:00'";
    return "date('2023-01-01', '+' || (" + dayNumber + ") || ' days') || ' 00:00:00'";
}

QString numbers(int count)
{
    return QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

void fillLedger(const TestDatabase &t)
{
    t.exec(numbers(5) + "INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) SELECT i, 'TYPE' FROM n");
    t.exec(numbers(4) + "INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) SELECT i, 'TYPE' FROM n");
    t.exec(numbers(6) + "INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) SELECT i, 'NATURE' FROM n");
    t.exec(numbers(8) + "INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO) SELECT i, 'OPEN', i FROM n");
    t.exec(numbers(40) + "INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME) SELECT i, 'CONSULTANT' FROM n");
    t.exec(numbers(kParties) + "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) SELECT i, 'PARTY', 1 + i % 5 FROM n");
    t.exec(numbers(kLeads) +
           "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, CONSULTANT_CODE, LEADTYPE_CODE, "
           "LEADREQ_CODE, LEADSTATUS_CODE, FILENO) SELECT 'BLFC01', i, " +
           dayOf(t.db(), QString("i * 1095 / %1").arg(kLeads)) +
           QString(", 1 + (i * 7919) % %1, 1 + i % 40, 1 + i % 4, 1 + i % 6, 1 + i % 8, 'F' || i FROM n").arg(kParties));
    t.exec(numbers(kOtherDocuments) +
           "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, DOC_STATUS, DB_AMT, CR_AMT) "
           "SELECT CASE i % 4 WHEN 0 THEN 'CBPT01' WHEN 1 THEN 'FRDB01' WHEN 2 THEN 'FRCR01' ELSE 'ANCP01' END, i, " +
           dayOf(t.db(), QString("i * 1095 / %1").arg(kOtherDocuments)) +
           QString(", 1 + (i * 31) % %1, 'APPRV', 100, 0 FROM n").arg(kParties));
}

void gatherStatistics(const TestDatabase &t)
{
    for (const char *table : {"M_TBL_TRANSACTION", "M_TBL_PARTY", "M_TBL_PARTYTYPE", "M_TBL_LEADTYPE",
                              "M_TBL_LEADNATURE", "M_TBL_LEADSTATUS", "M_TBL_CONSULTANT"})
        t.exec(QString("ANALYZE ") + table);
}

Read leadRead(const QString &where, const QVariantList &values)
{
    return {"SELECT T.DOC_NO, P.PARTY_NAME, S.LEAD_STATUS FROM " + leadJoins() + " WHERE " + where +
                " ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC",
            values};
}

Read leadListing(QSqlDatabase db)
{
    LeadListingFilter filter{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    QVariantList values;
    return leadRead(*leadListingWhere(db, filter, values), values);
}

Read leadListingOfAParty(QSqlDatabase db)
{
    LeadListingFilter filter{QDate(2023, 1, 1), QDate(2025, 12, 31)};
    filter.option = LeadListingOption::Party;
    filter.partyCode = "123";
    QVariantList values;
    return leadRead(*leadListingWhere(db, filter, values), values);
}

// The lead search by file number, as an administrator sees it.
Read leadSearchByFileNo(QSqlDatabase db)
{
    const LeadAccess admin{ConsultantRole::Admin, 1, "ADMIN"};
    QVariantList values;
    QString where = leadRoleWhere(db, admin, QDate(2024, 3, 1), QDate(2024, 3, 31), "%", values);
    where += " AND " + dialect::likeNoCase(db, "T.FILENO", "?");
    values << QString("F12%");
    return leadRead(where, values);
}

Read partyLedger(QSqlDatabase)
{
    return {"SELECT DOC_CODE, DOC_NO, DOC_DATE, DB_AMT, CR_AMT FROM M_TBL_TRANSACTION WHERE PARTY_CODE = ? "
            "AND DOC_CODE IN (?, ?) AND DOC_STATUS = ? ORDER BY DOC_DATE",
            {123, QString("FRDB01"), QString("ANCP01"), QString("APPRV")}};
}

// PostgreSQL does not prepare EXPLAIN: the test's own values go in as literals.
QString withLiterals(QString statement, const QVariantList &values)
{
    for (const QVariant &value : values) {
        const QString literal = value.typeId() == QMetaType::QString ? "'" + value.toString() + "'" : value.toString();
        statement.replace(statement.indexOf('?'), 1, literal);
    }
    return statement;
}

QStringList planOf(QSqlDatabase db, const Read &read)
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
        explained = sql::run(query, "EXPLAIN QUERY PLAN " + read.statement, read.values);
        while (query.next())
            lines << query.value(3).toString();
    }
    EXPECT_TRUE(explained.ok) << explained.error.toStdString();
    return lines;
}

struct PlanCase {
    const char *what;
    std::function<Read(QSqlDatabase)> read;
    const char *index;
};

void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.what; }

class LeadPlans : public ::testing::TestWithParam<std::tuple<PlanCase, bool>> {};

} // namespace

TEST_P(LeadPlans, TheLedgerIsReachedThroughItsIndexAndNothingIsScannedWhole)
{
    const auto &[planCase, withStatistics] = GetParam();
    if (!withStatistics && !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        GTEST_SKIP() << "PostgreSQL always plans with statistics";
    TestDatabase t;
    fillLedger(t);
    if (withStatistics)
        gatherStatistics(t);

    const QStringList plan = planOf(t.db(), planCase.read(t.db()));
    const QString text = plan.join('\n');
    EXPECT_TRUE(text.contains(planCase.index, Qt::CaseInsensitive)) << text.toStdString();
    for (const QString &line : plan) {
        EXPECT_FALSE(line.startsWith("SCAN ")) << "a table read whole:\n" << text.toStdString();
        EXPECT_FALSE(line.contains("Seq Scan on m_tbl_transaction")) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reads, LeadPlans,
    ::testing::Combine(::testing::Values(PlanCase{"LeadListing", leadListing, "IX_TRAN_DOC_DATE"},
                                         PlanCase{"LeadListingOfAParty", leadListingOfAParty, "IX_TRAN_PARTY"},
                                         PlanCase{"LeadSearchByFileNo", leadSearchByFileNo, "IX_TRAN_DOC_DATE"},
                                         PlanCase{"PartyLedger", partyLedger, "IX_TRAN_PARTY"}),
                       ::testing::Bool()),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "WithStatistics" : "");
    });
