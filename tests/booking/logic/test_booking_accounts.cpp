/*
 * Checks the account figures of one booking: what each party owes, received against paid, and the
 * lists of receipts, notes, payments and adjustments. Tests post documents to booking 30, call a
 * reader, and compare either its raw rows or the framed grid, which adds a caption row above and a
 * blank row below. Outstanding and balance count only the document codes in the stored LDOP list,
 * so a test sets that list first; the received and paid summary ignores it. Several lists leave
 * out a document whose party, bank or meal plan has no master, though the sums may still count it.
 */
#include "booking/accounts_test_data.h"
#include "booking/booking_accounts.h"
#include "booking/booking_accounts_grids.h"
#include "booking/grid_frame.h"
#include "booking_logic_fixture.h"
#include "db/code_lists.h"

namespace {

using accounts_test::Posting;
namespace ba = booking_accounts;

// Booking 30 of 50000.00 for party 10 (SUNRISE TRAVELS); party 13 is a hotel.
class BookingAccountsTest : public BookingLogicFixture {
protected:
    BookingAccountsTest()
    {
        accounts_test::addBooking(t, {30, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-9"});
        t.exec("UPDATE M_TBL_TRANSACTION SET DB_AMT = 50000, GRAND_TOTAL = 50000 WHERE DOC_CODE = 'CBPT01'");
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) VALUES (13, 'TAJ HOTEL')");
        t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'SBI')");
    }
    // A posting with its banks and payment mode.
    void post(const Posting &p, qint64 toBank = 2, qint64 mode = 1, qint64 instrumentBank = 0)
    {
        accounts_test::addPosting(t, p);
        t.exec("UPDATE M_TBL_TRANSACTION SET TO_BANKID = ?, PAY_MODEID = ?, BANK_ID = ?, INSTR_NO = 'CHQ1' "
               "WHERE DOC_CODE = ? AND DOC_NO = ?",
               {toBank, mode, instrumentBank, p.code, p.number});
    }
    // The worked example: a receipt of 20000, a hotel note of 30000 and a payment of 10000 to the hotel.
    void example()
    {
        // The receipt and the payment are each posted as a debit and a credit document, the hotel
        // note as a credit only. A code list should name one side of a pair, since counting both
        // would cancel the amount out.
        post({"FRDB01", 1, 30, 10, "20000", "0", "20000"});
        post({"FRCR01", 1, 30, 10, "0", "20000", "20000"});
        post({"ANCP01", 1, 30, 13, "0", "30000", "30000"});
        post({"FTCR01", 1, 30, 13, "0", "10000", "10000"});
        post({"FTDB01", 1, 30, 13, "10000", "0", "10000"});
    }
    // Each call replaces the stored list; otherwise the empty and the one-code cases would still
    // see the codes of the case before. It is read back from the database, so the tests use it in
    // the form the readers take.
    CodeList codes(const QStringList &list)
    {
        accounts_test::setLedgerCodes(t, list);
        return readCodeList(t.db(), "LDOP");
    }
    // Drops the first two columns, leaving party code, name, debit, credit and balance.
    static QStringList figures(const QStringList &row) { return row.mid(2); }
};

TEST_F(BookingAccountsTest, OutstandingByPartyAndTheSummaryAsTheCodeListSays)
{
    example();
    // Cancelled documents count nowhere.
    post({"FRDB01", 2, 30, 10, "999", "0", "999", "CNCL"});
    post({"FTCR01", 2, 30, 13, "0", "999", "999", "CNCL"});
    // With these codes party 10 has 50000 debit from the booking and 20000 credit from the
    // receipt, so 30000 is due. The hotel has 10000 debit from the payment against 30000 credit
    // from its note, so -20000.
    const QStringList full{"CBPT01", "FRCR01", "ANCP01", "FTDB01"};
    const QStringList billTo{"10", "SUNRISE TRAVELS", "50000.00", "20000.00", "30000.00"};
    const QStringList hotel{"13", "TAJ HOTEL", "10000.00", "30000.00", "-20000.00"};
    // An empty code list counts nothing: no rows and a zero balance, not an error. In the last
    // case FRDB01 puts the receipt on the debit side, so party 10 shows 20000.
    const struct {
        QStringList list;
        QList<QStringList> rows;
        QString balance;
    } cases[] = {
        {full, {billTo, hotel}, "30000.00"},
        {{}, {}, "0.00"},
        {{"CBPT01"}, {{"10", "SUNRISE TRAVELS", "50000.00", "0.00", "50000.00"}}, "50000.00"},
        {{"ANCP01", "FRDB01"}, {{"10", "SUNRISE TRAVELS", "20000.00", "0.00", "20000.00"}, {"13", "TAJ HOTEL", "0.00", "30000.00", "-30000.00"}}, "20000.00"},
    };
    for (const auto &c : cases) {
        const CodeList list = codes(c.list);
        const ReadResult<GridRows> rows = ba::outstanding(t.db(), list, 30);
        ASSERT_TRUE(rows.isFound()) << c.list.join(",").toStdString();
        QList<QStringList> shown;
        for (const QStringList &row : rows.value())
            shown << figures(row);
        EXPECT_EQ(shown, c.rows) << c.list.join(",").toStdString();
        // The balance is for party 10 alone and must match the last figure of its row above, or be
        // 0.00 when it has no row.
        EXPECT_EQ(ba::balance(t.db(), list, 30, 10)->amountText(), c.balance) << c.list.join(",").toStdString();
        // The summary uses no code list.
        const ReadResult<ba::ReceivedPaid> summary = ba::receivedPaid(t.db(), 30);
        ASSERT_TRUE(summary.isFound());
        // 20000 received less 10000 paid leaves 10000 on every pass, whatever list was just
        // stored.
        EXPECT_EQ(summary->received.amountText(), "20000.00");
        EXPECT_EQ(summary->paid.amountText(), "10000.00");
        EXPECT_EQ(summary->balance().amountText(), "10000.00");
    }
    EXPECT_EQ(ba::balance(t.db(), codes(full), 30, 0)->amountText(), "0.00") << "no bill-to party";
}

TEST_F(BookingAccountsTest, PartiesWithoutAMasterAreHiddenButCounted)
{
    const CodeList list = codes({"FRDB01", "FTCR01"});
    // Party 99 has no master, so the lists that show a party name drop it. The summary needs no
    // name and still gives 20000 - 25000 = -5000.
    post({"FRDB01", 1, 30, 99, "20000", "0", "20000"});
    post({"FTCR01", 1, 30, 99, "0", "25000", "25000"});
    EXPECT_TRUE(ba::outstanding(t.db(), list, 30)->isEmpty());
    const ReadResult<ba::ReceivedPaid> summary = ba::receivedPaid(t.db(), 30);
    EXPECT_EQ(summary->balance().amountText(), "-5000.00") << "more paid than received";
    EXPECT_TRUE(ba::moneyReceipts(t.db(), 30)->isEmpty());
}

TEST_F(BookingAccountsTest, ReceiptsNewestFirstInTheFrame)
{
    const GridLayout layout = ba::moneyReceiptLayout();
    EXPECT_EQ(grid_frame::framed(layout, ba::moneyReceipts(t.db(), 30).value()).size(), 2) << "empty: 2 rows";

    // The data covers order and filtering. Receipts 11 and 12 share the latest date, so the higher
    // number comes first, and 10 is older and last. Receipt 13 has an unknown instrument bank and
    // 14 belongs to booking 31, so neither is listed.
    post({"FRDB01", 10, 30, 10, "1234567.5", "0", "1234567.5", "APPRV", "2024-03-01 00:00:00"});
    post({"FRDB01", 11, 30, 10, "100", "0", "100", "APPRV", "2024-03-05 00:00:00"});
    post({"FRDB01", 12, 30, 12, "200", "0", "200", "APPRV", "2024-03-05 00:00:00"});
    post({"FRDB01", 13, 30, 10, "300", "0", "300", "APPRV", "2024-03-05 00:00:00"}, 2, 1, /*no such bank*/ 9);
    post({"FRDB01", 14, 31, 10, "400", "0", "400"});
    const ReadResult<GridRows> rows = ba::moneyReceipts(t.db(), 30);
    ASSERT_TRUE(rows.isFound());
    const GridRows grid = grid_frame::framed(layout, rows.value());
    ASSERT_EQ(grid.size(), 5) << "three receipts: N + 2 rows";
    EXPECT_EQ(grid[1][3], "12") << "another party's receipt is listed";
    EXPECT_EQ(grid[2][3], "11");
    EXPECT_EQ(grid[3][3], "10");
    // Column 1 is a running number given in display order, not the receipt number.
    EXPECT_EQ(grid[3][1], "3");
    // Amounts get two decimals but no thousands separators, although the fixture sets an English
    // locale.
    EXPECT_EQ(grid[3][4], "1234567.50");
    EXPECT_EQ(grid[3][5], "SBI");
    EXPECT_EQ(grid[3][6], "CASH");
    EXPECT_EQ(grid[3][8], "") << "no instrument date";
    EXPECT_EQ(grid[3][9], ".");
    EXPECT_TRUE(grid[3][11].startsWith("CLERK - "));
    EXPECT_EQ(grid[4], QStringList(12, QString()));
    // Receipt 13 (its instrument bank is gone) is hidden but counts; party 12's does not.
    EXPECT_EQ(ba::balance(t.db(), codes({"FRDB01"}), 30, 10)->amountText(), "1234967.50");
}

TEST_F(BookingAccountsTest, AdviceNotesWithTheirTotals)
{
    post({"ANCP01", 1, 30, 13, "0", "2450.5", "2450.5", "APPRV", "2023-12-20 00:00:00"});
    post({"ANCP01", 2, 30, 13, "0", "1000", "1000", "APPRV", "2023-12-22 00:00:00"});
    post({"ANCP01", 3, 30, 13, "0", "77", "77", "CNCL"});
    post({"ANCP01", 4, 30, 13, "0", "88", "88"});
    // Notes 1 to 3 get complete masters here; note 4 gets meal plan 9, which does not exist. That
    // leaves 2450.50 + 1000 = 3450.50 as the total.
    t.exec("UPDATE M_TBL_TRANSACTION SET ROOMTYPE_CODE = 1, MEALPLAN_CODE = 1, NOOF_ROOM = 2, ROOM_RATE = 1225.25, "
           "HOTEL_NAME = ' SEA VIEW ' WHERE DOC_CODE = 'ANCP01' AND DOC_NO < 4");
    t.exec("UPDATE M_TBL_TRANSACTION SET ROOMTYPE_CODE = 1, MEALPLAN_CODE = 9 WHERE DOC_CODE = 'ANCP01' AND DOC_NO = 4");
    const ReadResult<ba::DocumentList> hotels = ba::hotelNotes(t.db(), 30);
    ASSERT_TRUE(hotels.isFound());
    EXPECT_EQ(hotels->total.amountText(), "3450.50") << "the cancelled note and the one without a meal plan are out";
    const GridRows grid = grid_frame::framed(ba::hotelNoteLayout(), hotels->rows);
    ASSERT_EQ(grid.size(), 4);
    // Note 2 is dated 22 December and note 1 20 December, so note 1 with its detailed figures is
    // in grid row 2.
    EXPECT_EQ(grid[1][3], "2") << "the latest stay first";
    EXPECT_EQ(grid[2][6], "2450.50");
    EXPECT_EQ(grid[2][34], "2450.50");
    EXPECT_EQ(grid[2][9], "SEA VIEW");
    EXPECT_EQ(grid[2][11], "DELUXE");
    EXPECT_EQ(grid[2][13], "MAP");
    EXPECT_EQ(grid[2][14], "2");
    EXPECT_EQ(grid[2][15], "1225.25");
    EXPECT_EQ(grid[1][18], "0") << "a null count keeps the placeholder in row 1";
    EXPECT_EQ(grid[2][18], "") << "and is blank below";

    post({"ANCP02", 1, 30, 13, "0", "3000", "3000"});
    t.exec("UPDATE M_TBL_TRANSACTION SET VEH_BRANDID = 1, VEH_NOS = 2, VEH_RATE = 1500, START_DT = '2023-12-21 00:00:00' "
           "WHERE DOC_CODE = 'ANCP02'");
    const ReadResult<ba::DocumentList> vehicles = ba::vehicleNotes(t.db(), 30);
    ASSERT_EQ(vehicles->rows.size(), 1);
    EXPECT_EQ(vehicles->rows[0].mid(6, 4), (QStringList{"3000.00", "INNOVA", "2", "1500.00"}));
    // The last argument switches the date shown in column 2. The two dates of this note differ, so
    // the column must differ as well.
    EXPECT_NE(vehicles->rows[0][2], ba::vehicleNotes(t.db(), 30, true)->rows[0][2]) << "tour date against document date";

    post({"ANCP03", 1, 30, 13, "0", "500", "500"});
    post({"ANCP03", 2, 30, 13, "0", "600", "600"});
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('ANCP03', 'G1', 'GUIDE')");
    // Note 1 points to a head defined for ANCP03 and is listed. Note 2 points to '1', which ANCP03
    // does not have, so its 600 is also missing from the total.
    t.exec("UPDATE M_TBL_TRANSACTION SET TO_ACC = 'G1', OTHRCHRG_QTY = 2 WHERE DOC_CODE = 'ANCP03' AND DOC_NO = 1");
    t.exec("UPDATE M_TBL_TRANSACTION SET TO_ACC = '1' WHERE DOC_CODE = 'ANCP03' AND DOC_NO = 2");
    const ReadResult<ba::DocumentList> others = ba::otherChargeNotes(t.db(), 30);
    ASSERT_EQ(others->rows.size(), 1) << "a head listed only under another code does not match";
    EXPECT_EQ(others->rows[0][7], "GUIDE");
    EXPECT_EQ(others->total.amountText(), "500.00");
}

TEST_F(BookingAccountsTest, PaymentsRefundsAndAdjustments)
{
    post({"FTCR01", 1, 30, 13, "0", "0.75", "0.75", "APPRV", "2023-12-01 00:00:00"});
    post({"FTCR01", 2, 30, 13, "0", "250", "250", "APPRV", "2023-12-02 00:00:00"});
    post({"FTCR01", 3, 30, 13, "0", "1000.5", "1000.5", "APPRV", "2023-12-03 00:00:00"});
    // Here the unknown bank is the posting's own. The payment is left out of both rows and total:
    // 1000.50 + 250 + 0.75 = 1251.25.
    post({"FTCR01", 4, 30, 13, "0", "5", "5"}, /*no such bank*/ 9);
    post({"FTREF01", 1, 30, 13, "0", "40", "40"});
    const ReadResult<ba::DocumentList> paid = ba::payments(t.db(), 30);
    ASSERT_EQ(paid->rows.size(), 3);
    // These rows are not framed, so index 0 is the newest payment and not a caption row.
    EXPECT_EQ(paid->rows[0][6], "1000.50");
    EXPECT_EQ(paid->rows[2][6], "0.75");
    EXPECT_EQ(paid->rows[0][5], "TAJ HOTEL");
    EXPECT_EQ(paid->total.amountText(), "1251.25");
    EXPECT_EQ(ba::refunds(t.db(), 30)->total.amountText(), "40.00");

    post({"FAAN01", 1, 30, 99, "0", "1500", "1500"});
    post({"FAAN01", 2, 30, 10, "200", "0", "200", "CNCL"});
    t.exec("UPDATE M_TBL_TRANSACTION SET ADJ_TYPE = 'CREDIT (-)' WHERE DOC_CODE = 'FAAN01'");
    const ReadResult<GridRows> adjustments = ba::fundAdjustments(t.db(), 30);
    ASSERT_EQ(adjustments->size(), 1) << "listed without a party master; the cancelled one is not";
    EXPECT_EQ(adjustments->first().mid(4, 2), (QStringList{"CREDIT (-)", "1500.00"}));
}

} // namespace
