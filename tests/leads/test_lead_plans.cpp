#include "db/dialect.h"
#include "db/sql.h"
#include "leads/lead_listing.h"
#include "leads/lead_record.h"
#include "leads/lead_role.h"
#include "leads/lead_rows.h"
#include "support/engine_plans.h"
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

// The engines' plans for the lead reads and a party's ledger, on a ledger of
// leads and other documents over three years: each read reaches the ledger
// through the index made for it and no table is scanned whole, both before
// and after the engine has gathered statistics (with statistics, SQLite once
// chose to scan every combination of the small masters first).
namespace {

PlanRead leadRead(const QString &where, const QVariantList &values)
{
    return {"SELECT T.DOC_NO, P.PARTY_NAME, S.LEAD_STATUS FROM " + leadJoins() + " WHERE " + where +
                " ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC",
            values};
}

// The listing's own read, its masters joined outer for its counts.
PlanRead listingRead(QSqlDatabase db, const LeadListingFilter &filter)
{
    QVariantList values;
    const QString statement = *leadListingStatement(db, filter, values);
    return {statement, values};
}

PlanRead leadListing(QSqlDatabase db)
{
    return listingRead(db, {QDate(2024, 3, 1), QDate(2024, 3, 31)});
}

PlanRead leadListingOfAParty(QSqlDatabase db)
{
    LeadListingFilter filter{QDate(2023, 1, 1), QDate(2025, 12, 31)};
    filter.option = LeadListingOption::Party;
    filter.partyCode = "123";
    return listingRead(db, filter);
}

// The lead search by file number, as an administrator sees it.
PlanRead leadSearchByFileNo(QSqlDatabase db)
{
    const LeadAccess admin{ConsultantRole::Admin, 1, "ADMIN"};
    QVariantList values;
    QString where = leadRoleWhere(db, admin, QDate(2024, 3, 1), QDate(2024, 3, 31), "%", values);
    where += " AND " + dialect::likeNoCase(db, "T.FILENO", "?");
    values << QString("F12%");
    return leadRead(where, values);
}

PlanRead partyLedger(QSqlDatabase)
{
    return {"SELECT DOC_CODE, DOC_NO, DOC_DATE, DB_AMT, CR_AMT FROM M_TBL_TRANSACTION WHERE PARTY_CODE = ? "
            "AND DOC_CODE IN (?, ?) AND DOC_STATUS = ? ORDER BY DOC_DATE",
            {123, QString("FRDB01"), QString("ANCP01"), QString("APPRV")}};
}

struct PlanCase {
    const char *what;
    std::function<PlanRead(QSqlDatabase)> read;
    const char *index;
};

void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.what; }

// The reads only plan on their ledger: every case shares the same one.
SharedPlanLedgers leadLedgers([](const TestDatabase &t, bool withStatistics) {
    fillPlanLedger(t);
    if (withStatistics)
        gatherPlanStatistics(t);
});

class LeadPlans : public ::testing::TestWithParam<std::tuple<PlanCase, bool>> {
protected:
    static void TearDownTestSuite() { leadLedgers.reset(); }
};

} // namespace

TEST_P(LeadPlans, TheLedgerIsReachedThroughItsIndexAndNothingIsScannedWhole)
{
    const auto &[planCase, withStatistics] = GetParam();
    if (!withStatistics && !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        GTEST_SKIP() << "PostgreSQL always plans with statistics";
    const TestDatabase *ledger = leadLedgers.ledger(withStatistics);
    ASSERT_NE(ledger, nullptr) << "the ledger could not be filled";
    const TestDatabase &t = *ledger;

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
