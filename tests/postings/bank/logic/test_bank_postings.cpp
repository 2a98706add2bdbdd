/*
 * Puts bank debit and credit postings through check, save and read-back on a test database and
 * compares the stored ledger row with fixed expectations. An entry goes through BankPosting_Check
 * first, and the checked result goes with it into BankPosting_Save, which writes the drawn number
 * back into the entry. The parameterised tests run once for each row of kCodes, so both twins meet
 * the same demands. The plain tests after them cover the refusal texts, the question and report,
 * and the locks that follow from a document's status.
 */
#include "bank_fixture.h"
#include "postings/bank/bank_status.h"

namespace {

struct PostingCode {
    BankTwin twin;
    const char *code;
    // The ledger column that must carry the amount, then the one that must hold 0.00.
    const char *side, *otherSide;
    const char *description;
    // Length at which DOC_DESC is cut, which differs between the twins: 500 for the debit, 2000
    // for the credit.
    int limit;
};

// The columns run against the twins' names: a debit posting fills CR_AMT and a credit posting
// fills DB_AMT. Swapping them to match the names would break the expectations.
const PostingCode kCodes[] = {
    {BankTwin::Debit, "BDAP01", "CR_AMT", "DB_AMT",
     "BDAP01 - RS 150.00 DEBITED TO BANK : STATE BANK, FOR A/C CODE : BANK CHARGES, REMARKS : QUARTERLY", 500},
    {BankTwin::Credit, "BCAP01", "DB_AMT", "CR_AMT",
     "BCAP01 - RS 150.00 CREDITED TO BANK : STATE BANK, FOR A/C CODE : INTEREST, REMARKS : QUARTERLY", 2000},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PostingCode. Without it a failing case would be printed as raw bytes instead of its code.
void PrintTo(const PostingCode &c, std::ostream *os) { *os << c.code; }

class BankPostingRows : public BankFixture, public ::testing::WithParamInterface<PostingCode> {
protected:
    // The entry is taken by reference because saving puts the number into it, and a second call
    // with the same entry then writes under that number. A failed check is only recorded by
    // EXPECT_TRUE; the save still goes ahead.
    Outcome save(BankPostingEntry &entry)
    {
        const BankTwinTraits &traits = bankTwin(GetParam().twin);
        const CheckedBankPosting checked = BankPosting_Check(entry);
        EXPECT_TRUE(checked.check.ok()) << checked.check.message.toStdString();
        return BankPosting_Save(t.db(), traits, entry, checked, login.User_FullName, now());
    }
};

} // namespace

TEST_P(BankPostingRows, OneRowOnItsOwnSideWithTheDateAloneInItsCreationStamp)
{
    const PostingCode &c = GetParam();
    // The counter holds the last number used, so 9 here makes the posting number 10.
    setCounter(c.code, 9);
    BankPostingEntry entry = postingEntry(c.twin);
    ASSERT_TRUE(save(entry).ok);
    EXPECT_EQ(entry.number, 10);
    EXPECT_EQ(rowsOf(c.code), 1);
    const QSqlRecord r = row(c.code, 10);
    // The document date is a day earlier than the stamps below, so a mix-up of the two dates would
    // show.
    EXPECT_EQ(dialect::dateFrom(r.value("DOC_DATE")), QDate(2024, 3, 5));
    EXPECT_EQ(r.value("DOC_DESC").toString(), c.description);
    EXPECT_EQ(r.value("TO_ACC").toString(), c.twin == BankTwin::Debit ? "B01" : "B02");
    EXPECT_EQ(r.value("TO_BANKID").toLongLong(), 2);
    EXPECT_EQ(amountOf(r.value("TOTAL_AMOUNT")), "150.00") << "typed 150 without leaving the box";
    EXPECT_EQ(amountOf(r.value("GRAND_TOTAL")), "150.00");
    EXPECT_EQ(amountOf(r.value(c.side)), "150.00");
    EXPECT_EQ(amountOf(r.value(c.otherSide)), "0.00");
    EXPECT_EQ(r.value("AMT_INWORDS").toString(), "One Hundred and Fifty Rupees Only /-");
    EXPECT_EQ(r.value("REMARKS").toString(), "QUARTERLY");
    EXPECT_EQ(r.value("DOC_STATUS").toString(), "APPRV");
    EXPECT_EQ(r.value("CREATED_BY").toString(), "ANITA");
    // A posting's creation stamp drops the time and keeps midnight, while its update stamp keeps
    // the time. Transfers differ: both of their stamps carry the time.
    EXPECT_EQ(stampOf(r.value("CREATED_ON")), "2024-03-06 00:00:00");
    EXPECT_EQ(stampOf(r.value("UPDATE_ON")), "2024-03-06 11:20:05");
    // Columns a posting has no value for must be NULL.
    for (const char *unwritten : {"PARTY_CODE", "IN_DOCCODE", "IN_DOCNO", "PAY_MODEID", "BANK_ID", "INSTR_NO",
                                  "INSTR_DATE"})
        EXPECT_TRUE(r.value(unwritten).isNull()) << unwritten;
}

TEST_P(BankPostingRows, ZeroIsPostedWithTheWordsAloneAndTheDescriptionIsCut)
{
    const PostingCode &c = GetParam();
    BankPostingEntry entry = postingEntry(c.twin);
    entry.amountText = "0.00";
    entry.remarks = QString(200, 'D');
    // The bank name alone is 2000 characters, so with the text around it the description passes
    // either limit and must be cut to exactly 500 or 2000. The 200 characters of remarks are still
    // stored whole in their own column.
    entry.bankName = QString(2000, 'B');
    ASSERT_TRUE(save(entry).ok);
    const QSqlRecord r = row(c.code, entry.number);
    EXPECT_EQ(r.value("AMT_INWORDS").toString(), "Rupees Only /-");
    EXPECT_EQ(r.value("DOC_DESC").toString().size(), c.limit);
    EXPECT_EQ(r.value("REMARKS").toString().size(), 200);
}

TEST_P(BankPostingRows, AFailedWriteLeavesNoRowAndTheRetryUsesTheKeptNumber)
{
    const PostingCode &c = GetParam();
    refuseLedgerRowsOf(t, c.code);
    BankPostingEntry entry = postingEntry(c.twin);
    EXPECT_FALSE(save(entry).ok);
    // The number stays in the entry although the write failed. The retry below therefore stores
    // number 1 and does not move on to 2.
    EXPECT_EQ(entry.number, 1);
    EXPECT_EQ(rowsOf(c.code), 0);
    acceptLedgerRowsAgain(t);
    ASSERT_TRUE(save(entry).ok);
    EXPECT_EQ(entry.number, 1);
    EXPECT_EQ(rowsOf(c.code), 1);

    // The entry still carries number 1, so this third save updates the existing row and the count
    // stays at one.
    entry.remarks = "AGAIN";
    ASSERT_TRUE(save(entry).ok) << "the form's own posting is written again in place";
    EXPECT_EQ(rowsOf(c.code), 1);
    EXPECT_EQ(row(c.code, 1).value("REMARKS").toString(), "AGAIN");
    EXPECT_EQ(stampOf(row(c.code, 1).value("CREATED_ON")), "2024-03-06 00:00:00") << "an edit keeps its creation";

    const ReadResult<StoredBankPosting> read = BankPosting_Read(t.db(), bankTwin(c.twin), 1);
    ASSERT_TRUE(read.isFound());
    EXPECT_EQ(read->bankName, "STATE BANK");
    EXPECT_EQ(read->amount, "150.00");
    // The row itself stays; only its bank id stops matching a bank. The read then answers not
    // found instead of returning a posting without a bank name.
    t.exec("UPDATE M_TBL_TRANSACTION SET TO_BANKID = 77");
    EXPECT_TRUE(BankPosting_Read(t.db(), bankTwin(c.twin), 1).isNotFound()) << "a posting whose bank is gone";
}

// The code becomes the last part of each test's name, so codes have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Codes, BankPostingRows, ::testing::ValuesIn(kCodes),
                         [](const auto &info) { return std::string(info.param.code); });

TEST_F(BankFixture, APostingTestsItsDescriptionThenItsAmount)
{
    struct Case {
        const char *remarks, *amount, *message, *field;
    };
    // The first row has both boxes blank and expects the description to be named, which fixes the
    // order of the checks. Empty message and field mean the entry passes: 0.00 and an unfinished
    // "12." do, while 1.2.3 is refused like a blank amount.
    const Case cases[] = {
        {"  ", "", "CANNOT PROCEED, PLEASE ENTER DESCRIPTION ....", "txt_Remarks"},
        {"X", " ", "CANNOT PROCEED, PLEASE AMOUNT ....", "txt_Amount"},
        {"X", "1.2.3", "CANNOT PROCEED, PLEASE AMOUNT ....", "txt_Amount"},
        {"X", "0.00", "", ""},
        {"X", "12.", "", ""},
        {"X\nY", "5", "DESCRIPTION HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....", "txt_Remarks"},
    };
    for (const Case &c : cases) {
        BankPostingEntry entry = postingEntry(BankTwin::Debit);
        entry.remarks = c.remarks;
        entry.amountText = c.amount;
        const CheckedBankPosting checked = BankPosting_Check(entry);
        EXPECT_EQ(checked.check.message, c.message) << c.amount;
        EXPECT_EQ(checked.check.field, c.field) << c.amount;
    }
}

TEST_F(BankFixture, ThePostingsQuestionAndReport)
{
    BankPostingEntry entry = postingEntry(BankTwin::Debit);
    entry.amountText = "1500";
    EXPECT_EQ(BankPosting_Confirmation(entry),
              "YOU ARE ABOUT TO POST AMOUNT .... \r\n ------------------------------ \r\n A/C DESC : BANK CHARGES\r\n"
              " BANK NAME : STATE BANK\r\n AMOUNT INR /- : 1500\r\n WANT TO PROCEED (Y/N) ?");
    // The report prints the number held by the entry, so it is set by hand here, where nothing is
    // saved. The amount appears as typed, 1500 and not 1500.00.
    entry.number = 3;
    EXPECT_EQ(BankPosting_SuccessText(entry),
              "POSTING OF AMOUNT SUCCESSFULLY DONE .... \r\n ------------------------------ \r\n DOCUMNT NO : 3\r\n"
              " DOCUMNT DT : 05/03/2024\r\n A/C DESC : BANK CHARGES\r\n BANK NAME : STATE BANK\r\n"
              " AMOUNT INR /- : 1500");
}

TEST(BankStatus, WhatEachStatusOpensAndLocks)
{
    struct Case {
        const char *status;
        bool posting;  // else the transfer
        bool applies, fieldsOpen, saveOn, printOn;
    };
    // Blanks around a status do not matter, as " APPRV " shows. A cancelled status still applies
    // to a posting but not to a transfer, and printing opens for an approved transfer alone among
    // these rows.
    const Case cases[] = {
        {"", true, true, true, true, false},       {" APPRV ", true, true, false, false, false},
        {"CNCL", true, true, false, false, false}, {"NC", true, false, false, false, false},
        {"", false, true, true, true, false},      {"APPRV", false, true, false, false, true},
        {"CNCL", false, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.posting ? "posting " : "transfer ") + c.status);
        const BankLocks locks = c.posting ? Bank_PostingLocks(c.status) : Bank_TransferLocks(c.status);
        EXPECT_EQ(locks.applies, c.applies);
        // When the status does not apply, the other flags are not compared, so the false values in
        // those rows say nothing about them.
        if (!c.applies)
            continue;
        EXPECT_EQ(locks.fieldsOpen, c.fieldsOpen);
        EXPECT_EQ(locks.saveOn, c.saveOn);
        EXPECT_EQ(locks.printOn, c.printOn);
    }
}
