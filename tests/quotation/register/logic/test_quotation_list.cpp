/*
 * Checks the list of quotations for a range of dates, narrowed by lead or by party. The read hands
 * over its rows one at a time through a callback and returns the outcome, the counts per party and
 * the total, and the tests compare these with one another as well as with the expected rows. The
 * fixture's quotations are shared by both tests, and the second changes stored values between two
 * reads to see how the cells follow.
 */
#include "../register_data.h"
#include "db/date_text.h"
#include "quotation/register/quotation_list.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

using ListOption = QuotationListOption;

// Quotations of May 2024: 1 (lead 200, 1 May), 2 (lead 201, 10 May), 3 (lead
// 202 of party 11, status PND); and three that never count: 4 (lead 203, its
// party missing), 5 (its lead row missing), 6 (lead 200, itinerary missing);
// 7 (lead 200) is dated 1 June.
class QuotationListTest : public ::testing::Test {
protected:
    // Quotations 4, 5 and 6 are dated inside May, so only the missing row keeps each of them out;
    // 7 has its masters and is kept out by its date alone. Quotations 2 and 3 share a day, which
    // shows the higher number listed first.
    QuotationListTest()
    {
        data.addQuotation(1, 200, QDate(2024, 5, 1));
        data.addQuotation(2, 201, QDate(2024, 5, 10));
        data.addQuotation(3, 202, QDate(2024, 5, 10), "PND");
        data.addQuotation(4, 203, QDate(2024, 5, 10));
        data.addQuotation(5, 999, QDate(2024, 5, 10));
        data.addQuotation(6, 200, QDate(2024, 5, 10), "QOFE", 6);
        data.addQuotation(7, 200, QDate(2024, 6, 1));
    }

    // The listed rows' cells, from the running number on.
    QList<QStringList> listed(const QuotationListFilter &filter)
    {
        QList<QStringList> rows;
        const Outcome outcome = QuotationList_Read(t.db(), filter, [&rows](ListedTextRow &row) {
                                    QStringList cells;
                                    for (int c = 0; c < row.cells.cellCount(); ++c)
                                        cells << row.cells.text(c);
                                    rows << cells;
                                }).outcome;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns the rows.
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        return rows;
    }

    TestDatabase t;
    RegisterData data{t};
};

TEST_F(QuotationListTest, ListCountsAndTotalAgreeForEveryOption)
{
    struct Case {
        const char *what;
        QDate from, to;
        ListOption option;
        QString typed;
        QStringList numbers;
        QList<QStringList> counts; // party code, name, count
    };
    const QDate may1(2024, 5, 1), may31(2024, 5, 31);
    // Party 11 is expected before party 10, so the counts are not in order of code. An empty box
    // or a lone minus sign lists nothing and is no error.
    const QList<Case> cases = {
        {"all, whatever the status", may1, may31, ListOption::All, "", {"3", "2", "1"},
         {{"11", "MOONLIGHT TOURS", "1"}, {"10", "SUNRISE TRAVELS", "2"}}},
        {"one lead", may1, may31, ListOption::LeadNo, "200", {"1"}, {{"10", "SUNRISE TRAVELS", "1"}}},
        {"every lead of a party", may1, may31, ListOption::PartyCode, "10", {"2", "1"}, {{"10", "SUNRISE TRAVELS", "2"}}},
        {"the to-date counts", QDate(2024, 5, 10), QDate(2024, 5, 10), ListOption::All, "", {"3", "2"},
         {{"11", "MOONLIGHT TOURS", "1"}, {"10", "SUNRISE TRAVELS", "1"}}},
        {"from after to", may31, may1, ListOption::All, "", {}, {}},
        {"an empty lead box", may1, may31, ListOption::LeadNo, "", {}, {}},
        {"a lone minus sign", may1, may31, ListOption::PartyCode, "-", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuotationListFilter filter;
        filter.from = c.from;
        filter.to = c.to;
        filter.option = c.option;
        // Both boxes get the typed text, so the option alone must decide which one is used: with
        // 200 typed for a lead, a party filter applied as well would leave no row.
        filter.leadNo = filter.partyCode = c.typed;
        // Cell 0 is the running number, so the quotation number is read from cell 1.
        QStringList numbers;
        const QuotationListRead read = QuotationList_Read(
            t.db(), filter, [&numbers](ListedTextRow &row) { numbers << row.cells.text(1); });
        ASSERT_TRUE(read.outcome.ok);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(read.partyCounts, c.counts);
        // The total has to match the rows handed over, as the party counts do: 1 + 2 = 3 for the
        // whole of May.
        EXPECT_EQ(read.count, c.numbers.size());
    }
}

// Figures as stored, without trailing zeros; texts cut of white space at
// both ends. A cell without a value is empty, in the first row too, where the
// empty layout holds 0 or 0.00.
TEST_F(QuotationListTest, ARowShowsItsFiguresAsStored)
{
    QuotationListFilter filter;
    // Quotation 1 is the only one dated 1 May, so the row checked is also the first row of the
    // list.
    filter.from = filter.to = QDate(2024, 5, 1);
    const DateText dates;
    const QString made = "ANITA - " + dates.dateTime("2024-03-01 09:15:00");
    const QString updated = "BIJU - " + dates.dateTime("2024-03-02 16:40:00");
    const QString day = dates.date("2024-05-01 00:00:00");
    EXPECT_EQ(listed(filter), (QList<QStringList>{{"1", "1", day, "200", "10", "SUNRISE TRAVELS", "2", "1", "7",
                                                   "40000", "2500.5", "2500", "45000.5", made, updated}}));
    t.exec("UPDATE M_TBL_QUOTATION SET NOOF_CHILDREN = NULL, CHILDREN_AGES = '\t7, 9 \n', COMM_AMOUNT = NULL, "
           "TAX_AMOUNT = 0.25, UPDATE_BY = NULL, UPDATE_ON = NULL WHERE DOC_NO = 1");
    t.exec("UPDATE M_TBL_PARTY SET PARTY_NAME = ' SUNRISE TRAVELS\t' WHERE PARTY_CODE = 10");
    // The total stays 45000.5 although the commission is now empty and the tax 0.25, so it is read
    // as stored and not added up from the other cells. With neither user nor time, the update
    // stamp keeps its bare separator.
    EXPECT_EQ(listed(filter), (QList<QStringList>{{"1", "1", day, "200", "10", "SUNRISE TRAVELS", "2", "", "7, 9",
                                                   "40000", "", "0.25", "45000.5", made, " - "}}));
}

} // namespace
