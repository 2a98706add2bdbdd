/*
 * Checks a fund transfer between two banks from its refusals to its stored rows. One transfer
 * becomes two ledger rows, BTCR01 for the bank the money leaves and BTDB01 for the bank it
 * reaches, each naming the other as its partner. Both share one number, drawn from the BTCR01
 * counter, and they are stored together or not at all. The tests change a valid entry from the
 * fixture, check it, save it and read the rows back.
 */
#include "bank_fixture.h"
#include <functional>

using BankTransfers = BankFixture;

namespace {

// The time is fixed so that the stamps can be compared exactly. The entry is not const because the
// save writes the drawn number into it, which the retry test relies on.
Outcome saveTransfer(const TestDatabase &t, TransferEntry &entry)
{
    const CheckedTransfer checked = Transfer_Check(entry);
    EXPECT_TRUE(checked.check.ok()) << checked.check.message.toStdString();
    return Transfer_Save(t.db(), entry, checked, "ANITA", QDateTime(QDate(2024, 3, 6), QTime(11, 20, 5)));
}

} // namespace

TEST_F(BankTransfers, RefusalsBeforeAnythingIsDrawn)
{
    struct Case {
        const char *name;
        // Spoils one thing, or a few, in an otherwise valid entry, so the refusal can be put down
        // to that change.
        std::function<void(TransferEntry &)> change;
        const char *message, *field;
    };
    const char *const kSame = "FUND TRANSFER CANNOT BE DONE WITH SAME BANK ....";
    const char *const kAmount = "CANNOT PROCEED, PLS ENTER AMOUNT PROPERLY ......";
    // The bank comparison comes before the amount, as the row with both faults shows. The amount
    // counts in whole rupees: 0.50 rounds to 0 and is refused, while 0.51 rounds to 1 and passes.
    // 2147483647.50 rounds to 2147483648, one more than a signed 32-bit integer holds, and must
    // still pass.
    const Case cases[] = {
        {"one bank on both sides", [](TransferEntry &e) { e.toBankId = e.fromBankId; }, kSame, ""},
        {"two unknown banks share the code 0",
         [](TransferEntry &e) { e.fromBankName = "GONE"; e.toBankName = "LOST"; e.fromBankId = e.toBankId = 0; },
         kSame, ""},
        {"the same bank before a zero amount", [](TransferEntry &e) { e.toBankId = e.fromBankId; e.amountText = "0"; },
         kSame, ""},
        {"0.00", [](TransferEntry &e) { e.amountText = "0.00"; }, kAmount, "txt_Amount"},
        {"0.50", [](TransferEntry &e) { e.amountText = "0.50"; }, kAmount, "txt_Amount"},
        {"0.51 passes", [](TransferEntry &e) { e.amountText = "0.51"; }, "", ""},
        {"no number", [](TransferEntry &e) { e.amountText = "5.5.5"; }, kAmount, "txt_Amount"},
        {"2^31 rupees pass", [](TransferEntry &e) { e.amountText = "2147483647.50"; }, "", ""},
        {"an instrument of blanks", [](TransferEntry &e) { e.instrumentNo = "  "; },
         "CANNOT PROCEED, PLS ENTER INTRUMENT NO .......", "txt_InstrNO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh entry for each case keeps one change from leaking into the next.
        TransferEntry entry = transferEntry();
        c.change(entry);
        const CheckedTransfer checked = Transfer_Check(entry);
        EXPECT_EQ(checked.check.message, c.message);
        EXPECT_EQ(checked.check.field, c.field);
    }
}

TEST_F(BankTransfers, ThePairPointsEachRowAtTheOtherUnderTheNextNumber)
{
    setCounter("BTCR01", 41);
    TransferEntry entry = transferEntry();
    ASSERT_TRUE(saveTransfer(t, entry).ok);
    EXPECT_EQ(entry.number, 42);
    EXPECT_EQ(counter("BTCR01").toLongLong(), 42);
    // The second row borrows the first one's number, so saving must not create a counter for
    // BTDB01.
    EXPECT_FALSE(counter("BTDB01").isValid());

    struct Side {
        const char *code, *partner, *head, *amountSide, *otherSide;
        qint64 bank;
    };
    // TO_BANKID holds the row's own bank on both sides: 2 is STATE BANK, which pays and carries
    // CR_AMT, and 3 is CANARA BANK, which receives and carries DB_AMT.
    for (const Side &s : {Side{"BTCR01", "BTDB01", "T01", "CR_AMT", "DB_AMT", 2},
                          Side{"BTDB01", "BTCR01", "T02", "DB_AMT", "CR_AMT", 3}}) {
        SCOPED_TRACE(s.code);
        const QSqlRecord r = row(s.code, 42);
        EXPECT_EQ(r.value("IN_DOCCODE").toString(), s.partner);
        // Both rows have number 42, so the partner is found by its code together with this number.
        EXPECT_EQ(r.value("IN_DOCNO").toLongLong(), 42);
        EXPECT_EQ(dialect::dateFrom(r.value("IN_DOCDATE")), QDate(2024, 3, 5));
        EXPECT_EQ(dialect::dateFrom(r.value("DOC_DATE")), QDate(2024, 3, 5));
        EXPECT_EQ(r.value("DOC_DESC").toString(), "FUND TRANSFER OF RS 150.00 FROM BANK : STATE BANK TO BANK : CANARA BANK");
        EXPECT_EQ(r.value("TO_ACC").toString(), s.head);
        EXPECT_EQ(r.value("TO_BANKID").toLongLong(), s.bank);
        EXPECT_EQ(r.value("PAY_MODEID").toLongLong(), 2);
        EXPECT_EQ(r.value("INSTR_NO").toString(), "NEFT 77");
        EXPECT_EQ(amountOf(r.value("GRAND_TOTAL")), "150.00");
        EXPECT_EQ(amountOf(r.value(s.amountSide)), "150.00");
        EXPECT_EQ(amountOf(r.value(s.otherSide)), "0.00");
        EXPECT_EQ(r.value("AMT_INWORDS").toString(), "One Hundred and Fifty Rupees Only /-");
        EXPECT_EQ(r.value("REMARKS").toString(), "FLOAT");
        EXPECT_EQ(r.value("DOC_STATUS").toString(), "APPRV");
        // Unlike a posting, a transfer keeps the time of day in its creation stamp too.
        EXPECT_EQ(stampOf(r.value("CREATED_ON")), "2024-03-06 11:20:05");
        EXPECT_EQ(stampOf(r.value("UPDATE_ON")), "2024-03-06 11:20:05");
        EXPECT_TRUE(r.value("PARTY_CODE").isNull() && r.value("BANK_ID").isNull() && r.value("INSTR_DATE").isNull());
    }
}

TEST_F(BankTransfers, AFailedSecondRowLeavesNothingAndTheRetryWritesOnePairUnderTheKeptNumber)
{
    // Only the BTDB01 row is refused, so the failure can come after the BTCR01 row has been
    // written. The zero count below then shows that the first row was taken back as well.
    refuseLedgerRowsOf(t, "BTDB01");
    TransferEntry entry = transferEntry();
    EXPECT_FALSE(saveTransfer(t, entry).ok);
    EXPECT_EQ(entry.number, 1);
    EXPECT_EQ(rowsOf("BTCR01") + rowsOf("BTDB01"), 0);
    acceptLedgerRowsAgain(t);
    ASSERT_TRUE(saveTransfer(t, entry).ok);
    EXPECT_EQ(entry.number, 1);
    // The counter still stands at 1 after the retry, so no second number was drawn and no gap is
    // left.
    EXPECT_EQ(counter("BTCR01").toLongLong(), 1);
    EXPECT_EQ(rowsOf("BTCR01"), 1);
    EXPECT_EQ(rowsOf("BTDB01"), 1);
}

TEST_F(BankTransfers, LongBankNamesCutTheDescriptionTo1000)
{
    TransferEntry entry = transferEntry();
    // Two names of 600 characters make 1200 before any other text, so the description must be cut
    // in both rows.
    entry.fromBankName = QString(600, 'F');
    entry.toBankName = QString(600, 'T');
    ASSERT_TRUE(saveTransfer(t, entry).ok);
    EXPECT_EQ(row("BTCR01", 1).value("DOC_DESC").toString().size(), 1000);
    EXPECT_EQ(row("BTDB01", 1).value("DOC_DESC").toString().size(), 1000);
}

TEST_F(BankTransfers, TheQuestionAndTheReport)
{
    TransferEntry entry = transferEntry();
    EXPECT_EQ(Transfer_Confirmation(entry),
              " YOU ARE ABOUT TO TRANSFER FUND ....\r\n---------------------------------\r\n DOCUMNT DT : 05/03/2024\r\n"
              " FROM BANK :STATE BANK\r\n TO BANK :CANARA BANK\r\n AMOUNT INR /- :150\r\n"
              " DO YOU WANT TO PROCEED (Y/N) ?");
    // The report names only the paying side: its head, TRANSFER OUT, and its bank, STATE BANK.
    entry.number = 42;
    EXPECT_EQ(Transfer_SuccessText(entry),
              "BANK TRANSFER SUCCESSFULLY DONE .... \r\n ------------------------------ \r\n DOCUMNT NO : 42\r\n"
              " DOCUMNT DT : 05/03/2024\r\n A/C DESC : TRANSFER OUT\r\n BANK NAME : STATE BANK\r\n"
              " AMOUNT INR /- : 150");
}
