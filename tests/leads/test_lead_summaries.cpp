/*
 * Compares one combined read of the lead listing with separate SQL reads of the same database. The
 * fixture loads masters and 240 leads, and the test runs Lead_ListingWithSummaries for each
 * filter, collecting lead numbers through its callback and taking the four summaries from its
 * result. listedByInnerJoins and oldSummary then produce the expected lists, which must match in
 * order as well as content. These reference reads take their condition from leadListingWhere, so
 * they check joins, grouping, counts and order rather than the filter rules themselves.
 */
#include "db/sql.h"
#include "leads/lead_list.h"
#include "leads/lead_listing_summary.h"
#include "leads/lead_record.h"
#include "leads_fixture.h"
#include <QSqlQuery>

namespace {

// The four summaries as each used to be read: one grouped query per summary,
// each joining its own masters inner. Equal names are ordered by code, where the
// old reads left the order to the engine.
QList<LeadSummaryRow> oldSummary(QSqlDatabase db, int grid, const LeadListingFilter &filter)
{
    const QString status = " INNER JOIN M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE";
    const QString colours = "S.L_RED, S.L_GREEN, S.L_BLUE, S.L_F_RED, S.L_F_GREEN, S.L_F_BLUE";
    struct Query {
        QString shown, joins, groupBy, orderBy;
        bool coloured;
    };
    // The position in this list is the grid number less 2, so entries cannot be reordered without
    // changing the callers. COUNT over a name column skips NULL, so a group whose name is NULL
    // still appears, but with a count of 0.
    const QList<Query> queries = {
        {"C.CONSULTANT_NAME, S.LEAD_STATUS, COUNT(S.LEAD_STATUS)",
         " INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = T.CONSULTANT_CODE" + status,
         "T.CONSULTANT_CODE, C.CONSULTANT_NAME, S.LEAD_STATUS, " + colours,
         "C.CONSULTANT_NAME, S.LEAD_STATUS, T.CONSULTANT_CODE, " + colours, true},
        {"LT.LEAD_TYPE, COUNT(LT.LEAD_TYPE)", " INNER JOIN M_TBL_LEADTYPE LT ON LT.LEADTYPE_CODE = T.LEADTYPE_CODE" + status,
         "T.LEADTYPE_CODE, LT.LEAD_TYPE", "LT.LEAD_TYPE, T.LEADTYPE_CODE", false},
        {"P.BUSINESS_RELTYPE, LN.LEADREQ_TYPE, COUNT(LN.LEADREQ_TYPE)",
         " INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE"
         " INNER JOIN M_TBL_LEADNATURE LN ON LN.LEADREQ_CODE = T.LEADREQ_CODE" + status,
         "T.LEADREQ_CODE, P.BUSINESS_RELTYPE, LN.LEADREQ_TYPE", "P.BUSINESS_RELTYPE, LN.LEADREQ_TYPE, T.LEADREQ_CODE",
         false},
        {"S.LEAD_STATUS, COUNT(S.LEAD_STATUS)", status, "T.LEADSTATUS_CODE, S.LEAD_STATUS, " + colours,
         "S.LEAD_STATUS, T.LEADSTATUS_CODE", true},
    };
    // Only grids 2 to 5 have an entry; the index is not checked here.
    const Query &q = queries[grid - 2];
    QVariantList values;
    // The condition holds placeholders and values receives what is bound to them, so both must go
    // to the same query. Without a condition the summary is empty and no query runs.
    const auto where = leadListingWhere(db, filter, values);
    if (!where)
        return {};
    QSqlQuery query(db);
    // Counting commas works because no expression in the shown lists has a comma of its own.
    // "LT.LEAD_TYPE, COUNT(LT.LEAD_TYPE)" has one comma and so two columns.
    const int shown = int(q.shown.count(',')) + 1;
    EXPECT_TRUE(sql::run(query,
                         "SELECT " + q.shown + (q.coloured ? ", " + colours : QString()) +
                             " FROM M_TBL_TRANSACTION T" + q.joins + " WHERE " + *where + " GROUP BY " + q.groupBy +
                             " ORDER BY " + q.orderBy,
                         values));
    QList<LeadSummaryRow> rows;
    while (query.next()) {
        LeadSummaryRow row;
        for (int i = 0; i < shown; ++i)
            row.cells << query.value(i).toString().trimmed();
        // The six colour columns follow the shown ones. For consultants shown is 3, so the back
        // colour is read from columns 3 to 5 and the fore colour from 6 to 8.
        if (q.coloured) {
            row.back = leadColour(query.value(shown), query.value(shown + 1), query.value(shown + 2));
            row.fore = leadColour(query.value(shown + 3), query.value(shown + 4), query.value(shown + 5));
        }
        rows << row;
    }
    return rows;
}

// The lead numbers the listing shows: the leads with every master row.
QStringList listedByInnerJoins(QSqlDatabase db, const LeadListingFilter &filter)
{
    QVariantList values;
    const auto where = leadListingWhere(db, filter, values);
    if (!where)
        return {};
    QSqlQuery query(db);
    // The number breaks ties within a day, because the result is compared position by position.
    EXPECT_TRUE(sql::run(query,
                         "SELECT T.DOC_NO FROM " + leadJoins() + " WHERE " + *where +
                             " ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC",
                         values));
    QStringList numbers;
    while (query.next())
        numbers << query.value(0).toString();
    return numbers;
}

// Flattens each row to one line holding its cells and both colours, so that a single string list
// comparison covers all of them and a failure prints readable rows.
QStringList shown(const QList<LeadSummaryRow> &rows)
{
    QStringList lines;
    for (const LeadSummaryRow &row : rows)
        lines << row.cells.join(" | ") + " | " + row.back.name() + "/" + row.fore.name();
    return lines;
}

class LeadSummariesTest : public LeadsFixture {
protected:
    LeadSummariesTest()
    {
        // Masters that the summaries treat differently: a consultant sharing a
        // name, names in other capitals and with blanks, a nameless lead type and
        // status, a status without colours, a request type with no party.
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, TC_ROLE) VALUES "
               "(20, 'ASHA', 'OPERATOR'), (21, 'asha', 'OPERATOR'), (22, 'ASHA ', 'OPERATOR'), (23, NULL, 'ADMIN')");
        t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (3, NULL), (4, 'fit'), (5, 'GROUP')");
        t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (3, NULL), (4, 'PACKAGE')");
        t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, L_RED, L_GREEN, L_BLUE, "
               "L_F_RED, L_F_GREEN, L_F_BLUE, LEAD_LOCK) VALUES (4, 'open', 4, NULL, 10, 10, 1, 2, 3, 'N'), "
               "(5, NULL, 5, 9, 9, 9, 0, 0, 0, 'N'), (6, 'OPEN', 6, 1, 1, 1, 2, 2, 2, 'N')");

        // The last code in each of these lists has no row among the masters inserted above. Such
        // leads show whether a read drops a lead whose master is absent.
        const qint64 consultants[] = {7, 8, 9, 20, 21, 22, 23, 99};
        const qint64 statuses[] = {1, 2, 3, 4, 5, 6, 42};
        const qint64 types[] = {1, 2, 3, 4, 5, 77};
        const qint64 requests[] = {1, 2, 3, 4, 88};
        const qint64 parties[] = {10, 11, 12, 50};
        // Each list is stepped at its own pace, so the codes meet in many combinations. Lead 10
        // gets consultant 9, status 6, party 50, type 3 and request 2, dated 11 May. The day is 1
        // + n % 31, which stays within 1 to 31.
        for (int n = 1; n <= 240; ++n) {
            addLead(n, consultants[n % 8], statuses[(n / 2) % 7], QDate(2024, 5, 1 + n % 31), "TRIP",
                    parties[(n / 3) % 4]);
            // addLead is given no type or request code, so both are set afterwards through the
            // lead's number.
            t.exec("UPDATE M_TBL_TRANSACTION SET LEADTYPE_CODE = ?, LEADREQ_CODE = ? WHERE DOC_NO = ?",
                   {types[(n / 5) % 6], requests[(n / 7) % 5], n});
        }
    }
};

TEST_F(LeadSummariesTest, TheListingsOneReadListsAndCountsAsTheFiveReadsDid)
{
    struct Case {
        const char *what;
        LeadListingOption option;
        QString status, consultant, party;
        QDate from, to;
    };
    // The last two cases should give nothing to list: a party code that is not a number, and a
    // period that ends before it starts.
    const QList<Case> cases = {
        {"every status", LeadListingOption::Status, "%", "", "", {2024, 5, 1}, {2024, 5, 31}},
        {"one status, any capitals", LeadListingOption::Status, "open", "", "", {2024, 5, 1}, {2024, 5, 31}},
        {"a few days", LeadListingOption::Status, "%", "", "", {2024, 5, 3}, {2024, 5, 9}},
        {"one consultant", LeadListingOption::Consultant, "BOOKED", "20", "", {2024, 5, 1}, {2024, 5, 31}},
        {"a consultant without a row", LeadListingOption::Consultant, "%", "99", "", {2024, 5, 1}, {2024, 5, 31}},
        {"one party", LeadListingOption::Party, "%", "", "11", {2024, 5, 1}, {2024, 5, 31}},
        {"a party without a row", LeadListingOption::Party, "%", "", "50", {2024, 5, 1}, {2024, 5, 31}},
        {"no whole number", LeadListingOption::Party, "%", "", "x", {2024, 5, 1}, {2024, 5, 31}},
        {"no day", LeadListingOption::Status, "%", "", "", {2024, 5, 9}, {2024, 5, 3}},
    };
    for (const Case &c : cases) {
        LeadListingFilter filter;
        filter.option = c.option;
        filter.status = c.status;
        filter.consultantCode = c.consultant;
        filter.partyCode = c.party;
        filter.from = c.from;
        filter.to = c.to;
        QStringList listed;
        // The callback runs once per listed row while the summaries are counted; cell 1 is
        // compared with DOC_NO below, so it must carry the lead number.
        const LeadSummaries counts =
            Lead_ListingWithSummaries(t.db(), filter, [&listed](const LeadListRow &row) { listed << row.cells.text(1); })
                .value();
        EXPECT_EQ(listed, listedByInnerJoins(t.db(), filter)) << c.what;
        EXPECT_EQ(shown(counts.consultantStatus), shown(oldSummary(t.db(), 2, filter))) << c.what;
        EXPECT_EQ(shown(counts.leadType), shown(oldSummary(t.db(), 3, filter))) << c.what;
        EXPECT_EQ(shown(counts.relationRequest), shown(oldSummary(t.db(), 4, filter))) << c.what;
        EXPECT_EQ(shown(counts.status), shown(oldSummary(t.db(), 5, filter))) << c.what;
        // Two empty lists would also compare equal. These lower bounds make sure that the widest
        // case really has rows and groups to compare.
        if (QString(c.what) == "every status") {
            EXPECT_GT(listed.size(), 20);
            EXPECT_GT(counts.consultantStatus.size(), 20);
            EXPECT_GT(counts.relationRequest.size(), 4);
        }
    }
}

} // namespace
