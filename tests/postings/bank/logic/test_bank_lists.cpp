/*
 * Checks the bank list reads against ledger rows inserted directly: the listed rows, the totals by
 * bank and by status, and the choices offered by the filters. The fixture constructors fill the
 * database and the helpers turn a filter into plain lists or maps that compare in one line. The
 * transfer fixture derives from the posting fixture, so its transfers lie beside the postings and
 * only the document code separates them. Many expected values follow from the row numbers and
 * amounts in the two constructors, so changing a row there means recalculating them.
 */
#include "bank_list_data.h"
#include "postings/bank/bank_lists.h"
#include "support/database_fixture.h"
#include <QLocale>
#include <map>

namespace {

// The debit postings of 5 and 6 March 2024, and rows that must stay out:
// another day, another code, a bank or head missing from its master.
class BankListsTest : public DatabaseFixture {
protected:
    BankListsTest()
    {
        addPostingMasters(t);
        // In SQL LIKE the underscore matches any single character, so as a pattern this name would
        // also match STATE BANK. The pair shows whether a bank is compared as a plain name.
        t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (4, 'STATE_BANK')");
        // No. 5 lies after the to date, no. 6 names bank 9, which has no master, and no. 7 has the
        // unknown head ZZ. No. 9 has no amount, and the credit row reuses number 1 under another
        // code.
        for (const ListedBankRow &row : {
                 ListedBankRow{"BDAP01", 1, "2024-03-05 00:00:00", 2, "100"},
                 ListedBankRow{"BDAP01", 2, "2024-03-05 00:00:00", 3, "50.5"},
                 ListedBankRow{"BDAP01", 3, "2024-03-06 00:00:00", 2, "25.25"},
                 ListedBankRow{"BDAP01", 4, "2024-03-06 00:00:00", 2, "10", "CNCL"},
                 ListedBankRow{"BDAP01", 5, "2024-03-07 00:00:00", 2, "999"},
                 ListedBankRow{"BDAP01", 6, "2024-03-05 00:00:00", 9, "7"},
                 ListedBankRow{"BDAP01", 7, "2024-03-05 00:00:00", 3, "5", "APPRV", "ZZ"},
                 ListedBankRow{"BDAP01", 8, "2024-03-06 00:00:00", 4, "1"},
                 ListedBankRow{"BDAP01", 9, "2024-03-05 00:00:00", 3, nullText(), "PND"},
                 ListedBankRow{"BCAP01", 1, "2024-03-05 00:00:00", 2, "300", "APPRV", "B02"},
             })
            addListedRow(t, row);
    }

    // The defaults select approved debit postings of 5 and 6 March, so a test names only what it
    // varies.
    static BankListFilter filter(const QString &bank, const QString &status = "APPRV",
                                 const QDate &from = QDate(2024, 3, 5), const QDate &to = QDate(2024, 3, 6))
    {
        return {"BDAP01", from, to, bank, status};
    }

    // The read hands over rows one at a time through the callback, and they are collected in that
    // order, which the order checks rely on. A failed read is recorded as a test failure and the
    // rows so far are still returned.
    QList<BankListRow> postings(const BankListFilter &f)
    {
        QList<BankListRow> rows;
        const Outcome read = bankPostingRows(t.db(), f, [&rows](BankListRow &&row) { rows << row; });
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        return rows;
    }
    QStringList numbers(const BankListFilter &f)
    {
        QStringList listed;
        // Cell 1 holds the document number, which is enough to tell the rows of one code apart.
        for (const BankListRow &row : postings(f))
            listed << row.cells[1];
        return listed;
    }
    // The list shows dates in the system's short format, so expected dates are built the same way
    // and hold under any locale.
    static QString shortDate(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }
};

TEST_F(BankListsTest, PostingsOfTheFilterNewestFirstWithTheBankMatchedWhole)
{
    struct Case {
        const char *what;
        BankListFilter filter;
        QStringList numbers;
    };
    // For "%" the approved rows are 8 and 3 of 6 March, then 2 and 1 of 5 March: the later date
    // first, and within a day the higher number. "%" is the one pattern with a meaning; "STATE%"
    // is looked up as a name and finds nothing. An empty status or bank selects nothing, not
    // everything.
    const QList<Case> cases = {
        {"every bank, newest first", filter("%"), {"8", "3", "2", "1"}},
        {"one bank", filter("STATE BANK"), {"3", "1"}},
        {"a bank's name, case and blanks aside", filter(" state bank "), {"3", "1"}},
        {"a name with a wild card matches that bank alone", filter("STATE_BANK"), {"8"}},
        {"a pattern is not a bank", filter("STATE%"), {}},
        {"cancelled ones", filter("%", "CNCL"), {"4"}},
        {"the to day is listed, the day after not", filter("%", "APPRV", QDate(2024, 3, 6), QDate(2024, 3, 6)),
         {"8", "3"}},
        {"from after to", filter("%", "APPRV", QDate(2024, 3, 7), QDate(2024, 3, 5)), {}},
        {"no status chosen", filter("%", ""), {}},
        {"no bank chosen", filter(""), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(numbers(c.filter), c.numbers) << c.what;

    BankListFilter credit = filter("%");
    // Credit no. 1 shares its number with a debit posting, yet a single row comes back.
    credit.docCode = "BCAP01";
    EXPECT_EQ(numbers(credit), QStringList({"1"})) << "the credit list reads its own code";
}

TEST_F(BankListsTest, APostingRowShowsItsValuesTrimmedAndItsStamps)
{
    // Blanks are stored around the remark so that the trimming shows in the cell.
    t.exec("UPDATE M_TBL_TRANSACTION SET REMARKS = '  WRONG HEAD  ' WHERE DOC_CODE = 'BDAP01' AND DOC_NO = 4");
    const QList<BankListRow> cancelled = postings(filter("%", "CNCL"));
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled[0].status, "CNCL");
    const QStringList &cells = cancelled[0].cells;
    ASSERT_EQ(cells.size(), 10);
    // The stored amount "10" is shown with two decimals.
    EXPECT_EQ(cells.mid(0, 7), QStringList({shortDate(QDate(2024, 3, 6)), "4", "STATE BANK", "BANK CHARGES",
                                             "WRONG HEAD", "10.00", "CNCL"}));
    // Stamps join time and user with " - ". Both ends are checked and the time of day between them
    // is left open.
    EXPECT_TRUE(cells[7].endsWith(" - ANITA")) << cells[7].toStdString();
    EXPECT_TRUE(cells[7].startsWith(shortDate(QDate(2024, 3, 6)))) << "date and time of the last save";
    EXPECT_TRUE(cells[8].endsWith(" - RAVI") && cells[8].startsWith(shortDate(QDate(2024, 3, 7))));
    EXPECT_EQ(cells[9], "WRONG BANK");

    const QList<BankListRow> approved = postings(filter("STATE BANK"));
    ASSERT_EQ(approved.size(), 2);
    EXPECT_EQ(approved[0].cells[5], "25.25");
    // With neither date nor user, only the separator of the stamp remains.
    EXPECT_EQ(approved[0].cells[8], " - ") << "no cancellation";
    EXPECT_EQ(approved[0].cells[9], "");
}

TEST_F(BankListsTest, TotalsAddUpTheFilterByStatusAndBankIncludingRowsWithoutAHead)
{
    const BankTotalsRead byBank = bankTotalsByBank(t.db(), filter("%"));
    ASSERT_TRUE(byBank.outcome.ok) << byBank.outcome.error.toStdString();
    // The map makes the amounts independent of row order; the order is checked separately on the
    // first row.
    std::map<QString, QString> amounts;
    for (const BankTotal &total : byBank.rows) {
        EXPECT_EQ(total.status, "APPRV");
        amounts[total.bankName] = total.amount;
    }
    // No. 7 has no account head and is not listed, but counts; no. 6 has no bank.
    const std::map<QString, QString> expected = {
        {"CANARA BANK", "55.50"}, {"STATE BANK", "125.25"}, {"STATE_BANK", "1.00"}};
    EXPECT_EQ(amounts, expected);
    ASSERT_FALSE(byBank.rows.isEmpty());
    EXPECT_EQ(byBank.rows.first().bankName, "CANARA BANK") << "in the order of the names";

    const BankTotalsRead byStatus = bankTotalsByStatus(t.db(), filter("%"));
    ASSERT_EQ(byStatus.rows.size(), 1);
    EXPECT_EQ(byStatus.rows[0].status, "APPRV");
    // The same rows as by bank: 55.50 + 125.25 + 1.00 = 181.75. No. 6 with its 7 stays out here as
    // well.
    EXPECT_EQ(byStatus.rows[0].amount, "181.75");
    EXPECT_EQ(byStatus.rows[0].bankName, "");

    const BankTotalsRead oneBank = bankTotalsByStatus(t.db(), filter("STATE BANK"));
    ASSERT_EQ(oneBank.rows.size(), 1);
    // 100 + 25.25. The 1 of STATE_BANK would make it 126.25 if the name were used as a pattern.
    EXPECT_EQ(oneBank.rows[0].amount, "125.25");

    // No. 9 is the only pending row and its amount is null. The group still appears, with a sum of
    // zero, whereas a status without rows gives no group at all.
    const BankTotalsRead empty = bankTotalsByBank(t.db(), filter("%", "PND"));
    ASSERT_EQ(empty.rows.size(), 1);
    EXPECT_EQ(empty.rows[0].amount, "0.00") << "a group of empty grand totals";
    EXPECT_TRUE(bankTotalsByStatus(t.db(), filter("%", "NONE")).rows.isEmpty());
}

TEST_F(BankListsTest, FiltersOfferEveryBankByIdAndTheStatusesOfTheCodes)
{
    const BankNamesRead banks = bankFilterNames(t.db());
    // "%" for all banks leads the list. STATE BANK with id 2 stands before CANARA BANK with id 3,
    // which sorting by name would reverse.
    EXPECT_EQ(banks.names, QStringList({"%", ".", "CASH COUNTER", "STATE BANK", "CANARA BANK", "STATE_BANK"}));
    // Each status is offered once however many rows carry it, and PND is among them although its
    // only row has no amount.
    EXPECT_EQ(bankListStatuses(t.db(), {"BDAP01"}).names, QStringList({"APPRV", "CNCL", "PND"}));
    EXPECT_EQ(bankListStatuses(t.db(), {"BCAP01"}).names, QStringList({"APPRV"}));
    EXPECT_TRUE(bankListStatuses(t.db(), {"BTCR01", "BTDB01"}).names.isEmpty());

    t.exec("DELETE FROM MST_BANK");
    EXPECT_TRUE(bankFilterNames(t.db()).names.isEmpty()) << "no \"%\" without a bank";
}

TEST_F(BankListsTest, AFailedReadIsReportedNotTakenForNothingFound)
{
    // Removing a table the posting list needs makes the query itself fail, which must be told
    // apart from a filter that finds nothing.
    t.exec("DROP TABLE M_TBL_DOCUMENTACCOUNT_COMB");
    int rows = 0;
    const Outcome read = bankPostingRows(t.db(), filter("%"), [&rows](BankListRow &&) { ++rows; });
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_EQ(rows, 0);
    t.exec("DROP TABLE MST_BANK");
    EXPECT_FALSE(bankTotalsByBank(t.db(), filter("%")).outcome.ok);
    EXPECT_FALSE(bankFilterNames(t.db()).outcome.ok);
}

// Transfers of 4 and 5 March: no. 2 from CANARA to STATE, no. 1 from STATE to
// CANARA; no. 3 lost its partner row, no. 4's partner names a missing bank.
class BankTransferListTest : public BankListsTest {
protected:
    BankTransferListTest()
    {
        addListedTransfer(t, 1, "2024-03-05 00:00:00", 2, 3, "150");
        // The null remark is stored as NULL and must not blank out the description built from it.
        addListedTransfer(t, 2, "2024-03-04 00:00:00", 3, 2, "250.5", QString());
        addListedTransfer(t, 3, "2024-03-05 00:00:00", 3, 2, "10");
        // Only the receiving row goes; the sending row stays in the ledger and still counts in its
        // side's total.
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BTDB01' AND DOC_NO = 3");
        addListedTransfer(t, 4, "2024-03-05 00:00:00", 2, 9, "20");
    }
    // Transfers are read without a bank filter, which is nullopt here and not the "%" of the
    // postings.
    static BankListFilter transfers(const QString &code)
    {
        return {code, QDate(2024, 3, 1), QDate(2024, 3, 5), std::nullopt, "APPRV"};
    }
    QList<QStringList> lines(const QString &code)
    {
        QList<QStringList> listed;
        const Outcome read =
            bankTransferRows(t.db(), transfers(code), [&listed](BankListRow &&row) { listed << row.cells; });
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        return listed;
    }
    // The outcome is not checked here: a failed read would leave the map without the expected
    // banks, and the comparison would fail.
    std::map<QString, QString> totals(const QString &code)
    {
        std::map<QString, QString> amounts;
        for (const BankTotal &total : bankTotalsByBank(t.db(), transfers(code)).rows)
            amounts[total.bankName] = total.amount;
        return amounts;
    }
};

TEST_F(BankTransferListTest, EachSideListsOldestFirstWithItsOwnBankFirst)
{
    const QList<QStringList> sent = lines("BTCR01");
    ASSERT_EQ(sent.size(), 2) << "the transfers without a partner or a bank stay out";
    EXPECT_EQ(sent[0].mid(0, 7), QStringList({"1", "2", shortDate(QDate(2024, 3, 4)), "TRANSFER,", "250.50",
                                               "CANARA BANK", "STATE BANK"}));
    EXPECT_EQ(sent[1].mid(0, 7), QStringList({"2", "1", shortDate(QDate(2024, 3, 5)), "TRANSFER, FLOAT", "150.00",
                                               "STATE BANK", "CANARA BANK"}));
    EXPECT_EQ(sent[1][7], "APPRV");
    EXPECT_EQ(sent[1][9], " - ");

    // The receiving side shows the same transfers with the banks swapped.
    const QList<QStringList> received = lines("BTDB01");
    ASSERT_EQ(received.size(), 2);
    // Picks the document number and the two bank cells, the only ones that matter for the swap.
    EXPECT_EQ(received[0].mid(1, 1) + received[0].mid(5, 2), QStringList({"2", "STATE BANK", "CANARA BANK"}));
    EXPECT_EQ(received[1].mid(1, 1) + received[1].mid(5, 2), QStringList({"1", "CANARA BANK", "STATE BANK"}));
}

TEST_F(BankTransferListTest, TotalsTakeTheBankOfTheListedSide)
{
    // The sending side counts no. 3 (its partner is gone) and no. 4.
    EXPECT_EQ(totals("BTCR01"), (std::map<QString, QString>{{"CANARA BANK", "260.50"}, {"STATE BANK", "170.00"}}));
    // The receiving side loses both: no. 3 has no row of this code left, and the row of no. 4
    // names bank 9, which has no master.
    EXPECT_EQ(totals("BTDB01"), (std::map<QString, QString>{{"CANARA BANK", "150.00"}, {"STATE BANK", "250.50"}}));
    const BankTotalsRead byStatus = bankTotalsByStatus(t.db(), transfers("BTCR01"));
    ASSERT_EQ(byStatus.rows.size(), 1);
    // 260.50 + 170.00, the two bank totals of the sending side: 250.50 and 10 for CANARA BANK, 150
    // and 20 for STATE BANK.
    EXPECT_EQ(byStatus.rows[0].amount, "430.50");
    EXPECT_EQ(bankListStatuses(t.db(), {"BTCR01", "BTDB01"}).names, QStringList({"APPRV"}));
}

} // namespace
