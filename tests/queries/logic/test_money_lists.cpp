/*
 * Checks the receipt and payment lists and their totals on small ledgers whose sums can be worked
 * out by hand. Each fixture stores its masters and postings in SetUp, and the tests read them back
 * through a March window and a status. The detail and the totals join different masters, so a
 * posting with an unknown bank or party drops out of some reads and stays in others. The last
 * fixture compares party totals with a plain grouped query on the same database.
 */
#include "app/money.h"
#include "app/vb_colour.h"
#include "queries/booking_lists_data.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"
#include "db/sql.h"
#include "db/text_row.h"
#include <QSqlQuery>
#include <algorithm>

namespace {

// Adds one column exactly, as Money rather than floating point. Both the parsed cell and the sum
// are dereferenced unchecked, so the column must hold a readable amount in every row.
Money sumOf(const QList<ListedRow> &rows, int column)
{
    Money total;
    for (const ListedRow &row : rows)
        total = *total.plus(*Money::fromText(row.cells[column]));
    return total;
}

QStringList column(const QList<ListedRow> &rows, int c)
{
    QStringList cells;
    for (const ListedRow &row : rows)
        cells << row.cells[c];
    return cells;
}

} // namespace

class ReceiptListTest : public BookingListsFixture {
protected:
    // The approved March receipts add up to 5000 + 1000 + 700 + 300 + 250 = 7250. Receipt 5 is
    // cancelled and receipt 6 is dated in April, so the default filter leaves both out. Changing
    // an amount here changes the totals written in the tests.
    void SetUp() override
    {
        masters();
        bookings();
        receipt(1, 501, "5000", 2, 3);
        receipt(2, 501, "1000", 4);               // the other bank named STATE BANK, instrument bank 0
        receipt(3, 501, "700", 5);                // a bank whose name holds a wild card
        receipt(3, 502, "300", 5);                // the bulk receipt's second booking
        receipt(4, 502, "250", 6, 9);             // instrument bank unknown: totals only
        receipt(5, 502, "90", 3, 0, "CNCL");
        receipt(6, 502, "60", 3, 0, "APPRV", "2024-04-02 00:00:00");
    }

    // The window is fixed to March 2024 on the document date; the option, the typed text and the
    // status vary from test to test.
    ReceiptListFilter filter(ReceiptOption option = ReceiptOption::All, const QString &typed = {},
                             const QString &status = "APPRV")
    {
        ReceiptListFilter f;
        f.dates = {QDate(2024, 3, 1), QDate(2024, 3, 31), "DOC_DATE", status};
        f.option = option;
        f.typed = typed;
        return f;
    }
};

TEST_F(ReceiptListTest, ReceiptsAreListedLatestFirstWithTheirMasters)
{
    const ListRows list = readReceiptList(t.db(), filter());
    ASSERT_TRUE(list.outcome) << list.outcome.error.toStdString();
    // Receipt 4 has no instrument bank row and is left out of the detail.
    EXPECT_EQ(column(list.rows, 2), (QStringList{"3", "3", "2", "1"}));
    // Both rows of receipt 3 carry the same number, and the test does not fix which booking comes
    // first, so the pair is sorted before it is compared.
    QStringList bulk = column(list.rows, 3).mid(0, 2);
    bulk.sort();
    EXPECT_EQ(bulk, (QStringList{"501", "502"}));
    // The list runs latest first, so its last row is receipt 1, the one with both a receiving bank
    // and a named instrument bank.
    const QStringList &first = list.rows.last().cells;
    EXPECT_EQ(first.mid(3, 9), (QStringList{"501", "10", "ASHA TRAVELS", "5000.00", "STATE BANK", "CHEQUE", "CHQ 9",
                                            QString(), "CANARA BANK"}));
    EXPECT_EQ(first[15], " - ");
    EXPECT_EQ(list.rows[2].cells[11], ".") << "instrument bank 0 is the seeded bank row 0";
    EXPECT_EQ(list.rows[0].back, vbColour(kApprovedColour));

    // The status picks the rows as well as their colour: receipt 5 is the only cancelled one.
    const ListRows cancelled = readReceiptList(t.db(), filter(ReceiptOption::All, {}, "CNCL"));
    ASSERT_EQ(cancelled.rows.size(), 1);
    EXPECT_EQ(cancelled.rows[0].back, vbColour(kCancelledColour));
}

TEST_F(ReceiptListTest, TheThreeTotalsAgreeForEveryOption)
{
    // A null total marks a filter that must match nothing; otherwise total is the sum all three
    // reads must reach, and banks the number of bank rows.
    struct Case {
        const char *name;
        ReceiptListFilter filter;
        const char *total;
        int banks;
    };
    // Booking 502 has 300 from the bulk receipt and 250 from receipt 4, hence 550.00 over two
    // banks. State Bank gives 5000 + 1000 in one row, because its two bank rows share a name. Were
    // the per cent sign taken as a wild card, 100X BANK would match too and its 250 would turn
    // 1000.00 into 1250.00.
    const Case cases[] = {
        {"all", filter(), "7250.00", 3},
        {"one party", filter(ReceiptOption::Party, "10"), "7250.00", 3},
        {"one booking of the bulk receipt", filter(ReceiptOption::Booking, "502"), "550.00", 2},
        {"a bank of two rows, summed by its name", filter(ReceiptOption::Bank, "State Bank "), "6000.00", 1},
        {"a wild card in a bank's name is matched as it stands", filter(ReceiptOption::Bank, "100% BANK"), "1000.00",
         1},
        {"a typed booking that is no number", filter(ReceiptOption::Booking, "x"), nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ListRows parties = readReceiptTotals(t.db(), c.filter, ReceiptTotals::ByParty);
        const ListRows banks = readReceiptTotals(t.db(), c.filter, ReceiptTotals::ByBank);
        const ListRows status = readReceiptTotals(t.db(), c.filter, ReceiptTotals::ByStatus);
        ASSERT_TRUE(parties.outcome && banks.outcome && status.outcome);
        // No status row exists to compare in this case, so the detail is checked for emptiness as
        // well and the loop moves on.
        if (!c.total) {
            EXPECT_TRUE(parties.rows.isEmpty() && banks.rows.isEmpty() && status.rows.isEmpty());
            EXPECT_TRUE(readReceiptList(t.db(), c.filter).rows.isEmpty());
            continue;
        }
        ASSERT_EQ(status.rows.size(), 1);
        EXPECT_EQ(status.rows[0].cells, (QStringList{"APPRV", c.total}));
        // The parties and the banks are added up here and held against the same figure as the
        // status row, so a receipt lost or counted twice in one grouping shows up.
        EXPECT_EQ(sumOf(parties.rows, 3).amountText(), c.total);
        EXPECT_EQ(sumOf(banks.rows, 2).amountText(), c.total);
        EXPECT_EQ(banks.rows.size(), c.banks);
    }
    const ListRows banks = readReceiptTotals(t.db(), filter(), ReceiptTotals::ByBank);
    EXPECT_EQ(column(banks.rows, 1), (QStringList{"100% BANK", "100X BANK", "STATE BANK"}));
}

class PaymentListTest : public BookingListsFixture {
protected:
    // Payments 1 and 2 have all their masters, 3 lacks its bank and 4 its party. Payment 5 is
    // cancelled, so the approved filter never counts its 50.
    void SetUp() override
    {
        masters();
        payment(1, 501, 20, "4000", 2, 2);
        payment(2, 501, 21, "1500", 2, 2);
        payment(3, 502, 20, "600", 9, 2);      // bank unknown: totals only
        payment(4, 502, 77, "100", 2, 2);      // party unknown: the status total only
        payment(5, 502, 20, "50", 2, 2, "CNCL");
    }

    // The amount goes into both GRAND_TOTAL and CR_AMT, with DB_AMT zero. The date is the same for
    // every payment and lies inside the filter's window.
    void payment(qint64 number, qint64 booking, qint64 party, const QString &amount, qint64 bank, qint64 mode,
                 const QString &status = "APPRV")
    {
        ledger({{"DOC_CODE", "FTCR01"}, {"DOC_NO", number}, {"DOC_DATE", "2024-03-05 00:00:00"},
                {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking}, {"PARTY_CODE", party}, {"GRAND_TOTAL", amount},
                {"CR_AMT", amount}, {"DB_AMT", "0"}, {"TO_BANKID", bank}, {"BANK_ID", 0}, {"PAY_MODEID", mode},
                {"DOC_STATUS", status}, {"CREATED_BY", "ANITA"}, {"CREATED_ON", "2024-03-05 11:00:00"}});
    }

    PaymentListFilter filter(bool oneParty = false, const QString &typed = {})
    {
        return {{QDate(2024, 3, 1), QDate(2024, 3, 31), "DOC_DATE", "APPRV"}, oneParty, typed};
    }
};

// The detail needs both bank and party, so it lists payments 2 and 1. The party totals do without
// the bank and give BLUE HOTEL 4000 + 600 = 4600. The status total needs neither and also takes in
// the 100 of unknown party 77, reaching 6200.
TEST_F(PaymentListTest, TotalsJoinFewerMastersThanTheDetail)
{
    const ListRows list = readPaymentList(t.db(), filter());
    ASSERT_TRUE(list.outcome) << list.outcome.error.toStdString();
    EXPECT_EQ(column(list.rows, 2), (QStringList{"2", "1"}));
    EXPECT_EQ(list.rows[1].cells.mid(3, 6),
              (QStringList{"501", "20", "BLUE HOTEL", "4000.00", "STATE BANK", "CHEQUE"}));
    const ListRows parties = readPaymentPartyTotals(t.db(), filter());
    EXPECT_EQ(column(parties.rows, 2), (QStringList{"BLUE HOTEL", "GREEN RESORT"}));
    EXPECT_EQ(column(parties.rows, 3), (QStringList{"4600.00", "1500.00"}));
    const ListRows status = readPaymentStatusTotals(t.db(), filter());
    ASSERT_EQ(status.rows.size(), 1);
    EXPECT_EQ(status.rows[0].cells, (QStringList{"APPRV", "6200.00"}));

    EXPECT_EQ(readPaymentList(t.db(), filter(true, "21")).rows.size(), 1);
    EXPECT_TRUE(readPaymentStatusTotals(t.db(), filter(true, "")).rows.isEmpty());
}

// A month of many parties: most with a receipt of their own, one whose
// receipts lie at both ends of the window and in its middle, two codes of one
// name, and names whose order is not their codes'. The party totals come as
// a read grouped by party and ordered by the name and the code gives them, on
// every engine, with its own order of text.
class ManyPartyReceipts : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        int number = 0;
        for (int p = 0; p < 40; ++p) {
            const qint64 code = 100 + p;
            // Names in an order of their own: a shuffled number, one in small
            // letters, one after a blank, and codes 120 and 121 under one name.
            QString name = QString("PARTY %1").arg((p * 17) % 40, 2, 10, QChar('0'));
            if (p == 5)
                name = "party small";
            else if (p == 6)
                name = " PARTY BLANK";
            else if (p == 20 || p == 21)
                name = "SAME NAME";
            t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, CFA) VALUES (?, ?, 'N')", {code, name});
            // The remainder keeps the day between 1 and 28, so every date is a real one in March;
            // party 103 falls on the 4th.
            const QString day = QString("2024-03-%1 00:00:00").arg(1 + p % 28, 2, 10, QChar('0'));
            // The amount is the code with the party's index as its cents, so party 103 starts with
            // 103.03.
            receiptOf(++number, code, QString("%1.%2").arg(100 + p).arg(p % 100, 2, 10, QChar('0')), day);
        }
        // Party 103 again at the window's ends, far from its first receipt.
        receiptOf(++number, 103, "0.25", "2024-03-31 00:00:00");
        receiptOf(++number, 103, "1000.50", "2024-03-01 00:00:00");
    }

    // Even numbers go to bank 2 and odd ones to bank 3, so the month's receipts are split between
    // two banks.
    void receiptOf(qint64 number, qint64 party, const QString &amount, const QString &date)
    {
        ledger({{"DOC_CODE", "FRDB01"}, {"DOC_NO", number}, {"DOC_DATE", date}, {"IN_DOCCODE", "CBPT01"},
                {"IN_DOCNO", 500 + number}, {"PARTY_CODE", party}, {"GRAND_TOTAL", amount}, {"DB_AMT", amount},
                {"CR_AMT", "0"}, {"TO_BANKID", 2 + number % 2}, {"BANK_ID", 3}, {"PAY_MODEID", 2},
                {"DOC_STATUS", "APPRV"}, {"CREATED_BY", "ANITA"}, {"CREATED_ON", "2024-03-05 11:20:05"}});
    }

    // Serial, code, name, amount and status of each party, as a grouped read gives them.
    QList<QStringList> groupedByParty()
    {
        QSqlQuery groups(t.db());
        sql::run(groups,
                 "SELECT a.PARTY_CODE, p.PARTY_NAME, SUM(a.GRAND_TOTAL), a.DOC_STATUS FROM M_TBL_TRANSACTION a "
                 "JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
                 "WHERE a.DOC_CODE = 'FRDB01' AND a.DOC_STATUS = 'APPRV' "
                 "GROUP BY a.PARTY_CODE, p.PARTY_NAME, a.DOC_STATUS ORDER BY p.PARTY_NAME, a.PARTY_CODE");
        QList<QStringList> rows;
        while (groups.next())
            rows << QStringList{QString::number(rows.size() + 1), groups.value(0).toString(),
                                trimBlanks(groups.value(1).toString()),
                                Money::fromValue(groups.value(2))->amountText(), groups.value(3).toString()};
        return rows;
    }
};

TEST_F(ManyPartyReceipts, PartyTotalsComeAsAGroupedReadOrderedByNameGivesThem)
{
    const ReceiptListFilter month{{QDate(2024, 3, 1), QDate(2024, 3, 31), "DOC_DATE", "APPRV"}};
    const ListRows parties = readReceiptTotals(t.db(), month, ReceiptTotals::ByParty);
    ASSERT_TRUE(parties.outcome) << parties.outcome.error.toStdString();
    QList<QStringList> cells;
    for (const ListedRow &row : parties.rows) {
        cells << row.cells;
        EXPECT_EQ(row.back, vbColour(kApprovedColour));
    }
    const QList<QStringList> grouped = groupedByParty();
    // Fixes the number of parties first, since two empty results would otherwise compare as equal.
    ASSERT_EQ(grouped.size(), 40);
    EXPECT_EQ(cells, grouped);
    // The row is looked up by its code because its position depends on how the engine orders
    // names.
    const qsizetype far = std::find_if(cells.begin(), cells.end(), [](const QStringList &row) {
                              return row[1] == "103";
                          }) - cells.begin();
    ASSERT_LT(far, cells.size());
    // 103.03 + 0.25 + 1000.50 = 1103.78.
    EXPECT_EQ(cells[far][3], "1103.78") << "the three receipts of party 103 in one total";

    // The status total holds every receipt, the bank totals split them.
    const ListRows status = readReceiptTotals(t.db(), month, ReceiptTotals::ByStatus);
    ASSERT_EQ(status.rows.size(), 1);
    EXPECT_EQ(status.rows[0].cells, (QStringList{"APPRV", sumOf(parties.rows, 3).amountText()}));
    const ListRows banks = readReceiptTotals(t.db(), month, ReceiptTotals::ByBank);
    EXPECT_EQ(column(banks.rows, 1), (QStringList{"CANARA BANK", "STATE BANK"}));
    EXPECT_EQ(sumOf(banks.rows, 2), sumOf(parties.rows, 3));
}
