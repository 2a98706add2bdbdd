#include "app/money.h"
#include "app/vb_colour.h"
#include "queries/booking_lists_data.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"

namespace {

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
    QStringList bulk = column(list.rows, 3).mid(0, 2);
    bulk.sort();
    EXPECT_EQ(bulk, (QStringList{"501", "502"}));
    const QStringList &first = list.rows.last().cells;
    EXPECT_EQ(first.mid(3, 9), (QStringList{"501", "10", "ASHA TRAVELS", "5000.00", "STATE BANK", "CHEQUE", "CHQ 9",
                                            QString(), "CANARA BANK"}));
    EXPECT_EQ(first[15], " - ");
    EXPECT_EQ(list.rows[2].cells[11], ".") << "instrument bank 0 is the seeded bank row 0";
    EXPECT_EQ(list.rows[0].back, vbColour(kApprovedColour));

    const ListRows cancelled = readReceiptList(t.db(), filter(ReceiptOption::All, {}, "CNCL"));
    ASSERT_EQ(cancelled.rows.size(), 1);
    EXPECT_EQ(cancelled.rows[0].back, vbColour(kCancelledColour));
}

TEST_F(ReceiptListTest, TheThreeTotalsAgreeForEveryOption)
{
    struct Case {
        const char *name;
        ReceiptListFilter filter;
        const char *total;
        int banks;
    };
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
        if (!c.total) {
            EXPECT_TRUE(parties.rows.isEmpty() && banks.rows.isEmpty() && status.rows.isEmpty());
            EXPECT_TRUE(readReceiptList(t.db(), c.filter).rows.isEmpty());
            continue;
        }
        ASSERT_EQ(status.rows.size(), 1);
        EXPECT_EQ(status.rows[0].cells, (QStringList{"APPRV", c.total}));
        EXPECT_EQ(sumOf(parties.rows, 3).amountText(), c.total);
        EXPECT_EQ(sumOf(banks.rows, 2).amountText(), c.total);
        EXPECT_EQ(banks.rows.size(), c.banks);
    }
    const ListRows banks = readReceiptTotals(t.db(), filter(), ReceiptTotals::ByBank);
    EXPECT_EQ(column(banks.rows, 1), (QStringList{"100% BANK", "100X BANK", "STATE BANK"}));
}

class PaymentListTest : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        payment(1, 501, 20, "4000", 2, 2);
        payment(2, 501, 21, "1500", 2, 2);
        payment(3, 502, 20, "600", 9, 2);      // bank unknown: totals only
        payment(4, 502, 77, "100", 2, 2);      // party unknown: the status total only
        payment(5, 502, 20, "50", 2, 2, "CNCL");
    }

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
