/*
 * Runs the quotation search and the status list against a small seeded database and checks which
 * quotations come back, in what order and with which cells. Each test starts from the rows that
 * the fixture's constructor inserts through RegisterData. A filter goes through search(), which
 * gathers the cells handed to the callback, and numbers() cuts each row down to its quotation
 * number so that the table of cases can compare short lists.
 */
#include "../register_data.h"
#include "db/date_text.h"
#include "quotation/register/quotation_search.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

using SearchOption = QuotationSearchOption;

// Quotations of May 2024 and around it: 1 (lead 200, 1 May), 2 (lead 201, 10
// May), 3 (lead 202, 10 May, status PND), 4 (lead 200, 31 May), 5 (lead 200,
// 1 June), 6 (10 May, its lead row missing); quotation 2 has a cost line.
class QuotationSearchTest : public ::testing::Test {
protected:
    QuotationSearchTest()
    {
        data.addQuotation(1, 200, QDate(2024, 5, 1));
        data.addQuotation(2, 201, QDate(2024, 5, 10));
        data.addQuotation(3, 202, QDate(2024, 5, 10), "PND");
        data.addQuotation(4, 200, QDate(2024, 5, 31));
        data.addQuotation(5, 200, QDate(2024, 6, 1));
        // Lead 999 is never inserted. The quotation lies within May, yet no expected list holds
        // it, so a header without its lead row must stay out of the results.
        data.addQuotation(6, 999, QDate(2024, 5, 10));
        data.addLine(2, 201, QDate(2024, 5, 10));
    }

    QList<QStringList> search(const QuotationSearchFilter &filter)
    {
        QList<QStringList> rows;
        const Outcome read = QuotationSearch_Rows(t.db(), filter, [&rows](const QStringList &cells) { rows << cells; });
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        return rows;
    }
    QStringList numbers(const QuotationSearchFilter &filter)
    {
        QStringList found;
        // Cells start at grid column 2, hence the offset: the number is the second cell of a row,
        // index 1.
        for (const QStringList &row : search(filter))
            found << row[quotation_search::kNumberColumn - 2];
        return found;
    }

    // Must stay declared before data, whose constructor already writes to this database.
    TestDatabase t;
    RegisterData data{t};
};

TEST_F(QuotationSearchTest, DatesStatusAndOptionDecideWhatIsFound)
{
    struct Case {
        const char *what;
        QDate from, to;
        QString status;
        SearchOption option;
        QString typed;
        QStringList expected;
    };
    const QDate may1(2024, 5, 1), may31(2024, 5, 31);
    const QList<Case> cases = {
        {"every status, newest date and highest number first", may1, may31, "%", SearchOption::All, "", {"4", "3", "2", "1"}},
        {"the to-date counts, the day after does not", QDate(2024, 5, 31), QDate(2024, 5, 31), "%", SearchOption::All, "",
         {"4"}},
        {"one status", may1, may31, "PND", SearchOption::All, "", {"3"}},
        {"one lead", may1, may31, "%", SearchOption::LeadNo, "200", {"4", "1"}},
        {"every lead of a party", may1, may31, "%", SearchOption::PartyCode, "10", {"4", "2", "1"}},
        {"one number within the dates", may1, may31, "%", SearchOption::QuotationNo, "2", {"2"}},
        {"a number outside the dates", may1, may31, "%", SearchOption::QuotationNo, "5", {}},
        {"the status applies to a number too", may1, may31, "PND", SearchOption::QuotationNo, "2", {}},
        {"an empty box", may1, may31, "%", SearchOption::LeadNo, "", {}},
        {"a lone minus sign", may1, may31, "%", SearchOption::PartyCode, "-", {}},
        {"from after to", may31, may1, "%", SearchOption::All, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuotationSearchFilter filter;
        filter.from = c.from;
        filter.to = c.to;
        filter.status = c.status;
        filter.option = c.option;
        // All three boxes get the same text, so only the option decides which one the search
        // reads.
        filter.leadNo = filter.partyCode = filter.quotationNo = c.typed;
        EXPECT_EQ(numbers(filter), c.expected);
    }
}

TEST_F(QuotationSearchTest, ARowShowsTheQuotationWithItsLead)
{
    QuotationSearchFilter filter;
    filter.from = filter.to = QDate(2024, 5, 10);
    filter.option = SearchOption::QuotationNo;
    // The blanks around the number must not stop it from being found.
    filter.quotationNo = " 2 ";
    const QList<QStringList> rows = search(filter);
    ASSERT_EQ(rows.size(), 1);
    const DateText dates;
    EXPECT_EQ(rows[0], (QStringList{dates.date("2024-05-10 00:00:00"), "2", "10", "201", "TRIP OF 201", "45000.50",
                                    "QOFE", "ANITA - " + dates.dateTime("2024-03-01 09:15:00"),
                                    "BIJU - " + dates.dateTime("2024-03-02 16:40:00")}));
}

TEST_F(QuotationSearchTest, StatusesAreTheHeadersOwnInOrder)
{
    // The cost line of quotation 2 has status APPRV, which must not appear, and QOFE, held by five
    // headers, must appear once.
    const QuotationStatuses read = QuotationSearch_Statuses(t.db());
    ASSERT_TRUE(read.outcome.ok);
    EXPECT_EQ(read.statuses, (QStringList{"PND", "QOFE"}));

    t.exec("DELETE FROM M_TBL_QUOTATION");
    EXPECT_TRUE(QuotationSearch_Statuses(t.db()).statuses.isEmpty());
}

} // namespace
