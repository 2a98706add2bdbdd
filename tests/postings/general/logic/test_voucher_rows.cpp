/*
 * Saves vouchers of both twins through the fixture and reads the ledger back to check what was
 * written. A save gives one number, drawn from the counter of the first code, to two rows whose
 * amounts sit on opposite sides, and it writes both rows or neither. The drawn number stays in the
 * entry, so a retry after a failure uses it again. The same tests run once per twin, with the
 * differences held in a table.
 */
#include "voucher_fixture.h"
#include "postings/general/general_voucher_read.h"

namespace {

// What one twin writes differently: its codes, the side each row carries
// the amount on, its description and its stamps.
struct TwinRows {
    VoucherTwin twin;
    const char *first, *second;
    // The column holding the amount in the first row and in the second; each row leaves the
    // other's column at 0.00.
    const char *firstSide, *secondSide;
    const char *description;
    const char *stamp;
    const char *collector;  // COLL_BY; null: not written
};

// The sides are mirrored: the expense credits its first row and debits its second, the income does
// the reverse. The expense stamp keeps the time passed to the save, 10:15:30, while the income
// stamp is cut to midnight.
const TwinRows kTwins[] = {
    {VoucherTwin::Expense, "APCM01", "APCM02", "CR_AMT", "DB_AMT",
     "APCM01 - RS 1500.00 PAID TO : RAVI TRAVELS REMRK :MARCH RENT VIDE CHEQUE, INSTR NO : CHQ 991, "
     "INSTR DT : 04/03/2024, BANK : CANARA BANK FOR A/C CODE : E01",
     "2024-03-06 10:15:30", "MOHAN"},
    {VoucherTwin::Income, "FRDM01", "FRDM02", "DB_AMT", "CR_AMT",
     "FRDM01 - RS 1500.00 FROM : RAVI TRAVELS FOR A/C CODE : COMMISSION RECEIVED AS : MARCH RENT FOR A/C CODE : "
     "COMMISSION VIDE MODE : CHEQUE, INSTR NO : CHQ 991, INSTR DT : 04/03/2024, BANK : CANARA BANK",
     "2024-03-06 00:00:00", nullptr},
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TwinRows; otherwise a failure would print the struct's raw bytes.
void PrintTo(const TwinRows &w, std::ostream *os) { *os << w.first; }

class VoucherRows : public VoucherFixture, public ::testing::WithParamInterface<TwinRows> {};

} // namespace

TEST_P(VoucherRows, ThePairCarriesTheVoucherUnderOneDrawnNumber)
{
    const TwinRows &w = GetParam();
    // With the counter at 41 the next number is 42; a set start shows that the number comes from
    // the counter.
    setCounter(w.first, 41);
    VoucherEntry entry = chequeEntry(w.twin);
    ASSERT_TRUE(save(w.twin, entry).ok);
    EXPECT_EQ(entry.number, 42);
    EXPECT_EQ(counter(w.first).toLongLong(), 42);
    EXPECT_FALSE(counter(w.second).isValid()) << "the partner has no counter of its own";

    for (const char *code : {w.first, w.second}) {
        SCOPED_TRACE(code);
        const QSqlRecord r = row(code, 42);
        EXPECT_EQ(dialect::dateFrom(r.value("DOC_DATE")), QDate(2024, 3, 5));
        EXPECT_EQ(r.value("PARTY_CODE").toLongLong(), 501);
        EXPECT_EQ(r.value("DOC_DESC").toString(), w.description);
        EXPECT_EQ(r.value("TO_ACC").toString(), w.twin == VoucherTwin::Expense ? "E01" : "I01");
        EXPECT_EQ(r.value("TO_BANKID").toLongLong(), 2);
        EXPECT_EQ(r.value("PAY_MODEID").toLongLong(), 2);
        EXPECT_EQ(r.value("BANK_ID").toLongLong(), 3);
        EXPECT_EQ(dialect::dateFrom(r.value("INSTR_DATE")), QDate(2024, 3, 4)) << "typed day/month/year";
        EXPECT_EQ(r.value("INSTR_NO").toString(), "CHQ 991");
        EXPECT_EQ(amountOf(r.value("TOTAL_AMOUNT")), "1500.00");
        EXPECT_EQ(amountOf(r.value("GRAND_TOTAL")), "1500.00");
        EXPECT_EQ(r.value("AMT_INWORDS").toString(), "One Thousand Five Hundred Rupees Only /-");
        // The entry holds the remarks with a blank at each end; they are stored trimmed.
        EXPECT_EQ(r.value("REMARKS").toString(), "MARCH RENT");
        EXPECT_EQ(r.value("DOC_STATUS").toString(), "APPRV");
        EXPECT_EQ(r.value("CREATED_BY").toString(), "ANITA");
        EXPECT_EQ(r.value("UPDATE_BY").toString(), "ANITA");
        EXPECT_EQ(stampOf(r.value("CREATED_ON")), w.stamp);
        EXPECT_EQ(stampOf(r.value("UPDATE_ON")), w.stamp);
        EXPECT_TRUE(r.value("IN_DOCCODE").isNull() && r.value("IN_DOCNO").isNull() && r.value("IN_DOCDATE").isNull())
            << "the rows point at nothing";
        if (w.collector)
            EXPECT_EQ(r.value("COLL_BY").toString(), w.collector);
        else
            EXPECT_TRUE(r.value("COLL_BY").isNull());
    }
    EXPECT_EQ(amountOf(row(w.first, 42).value(w.firstSide)), "1500.00");
    EXPECT_EQ(amountOf(row(w.first, 42).value(w.secondSide)), "0.00") << "the other side is left to its default";
    EXPECT_EQ(amountOf(row(w.second, 42).value(w.secondSide)), "1500.00");
    EXPECT_EQ(amountOf(row(w.second, 42).value(w.firstSide)), "0.00");
}

TEST_P(VoucherRows, AFailedSecondRowLeavesNothingAndTheRetryWritesThePairOnceUnderTheKeptNumber)
{
    const TwinRows &w = GetParam();
    // Only rows of the second code are refused, so a first row still present afterwards would show
    // that the two are not written as one unit.
    refuseLedgerRowsOf(t, w.second);
    VoucherEntry entry = chequeEntry(w.twin);
    const Outcome failed = save(w.twin, entry);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains("row refused by the test")) << failed.error.toStdString();
    EXPECT_EQ(rowsOf(w.first) + rowsOf(w.second), 0) << "no half pair";
    EXPECT_EQ(entry.number, 1) << "the drawn number stays with the form";

    acceptLedgerRowsAgain(t);
    ASSERT_TRUE(save(w.twin, entry).ok);
    EXPECT_EQ(entry.number, 1) << "no second number is drawn";
    EXPECT_EQ(counter(w.first).toLongLong(), 1);
    EXPECT_EQ(rowsOf(w.first), 1);
    EXPECT_EQ(rowsOf(w.second), 1);

    // The entry still carries number 1, under which a pair now exists, so this save must be
    // refused without adding rows.
    const Outcome again = save(w.twin, entry);
    EXPECT_FALSE(again.ok) << "a saved voucher is never written twice";
    EXPECT_EQ(rowsOf(w.first), 1);
}

TEST_P(VoucherRows, CashWithABlankDateWritesNoInstrumentDateAndTheBlankMaskInTheDescription)
{
    const TwinRows &w = GetParam();
    VoucherEntry entry = chequeEntry(w.twin);
    entry.modeName = "CASH";
    entry.modeId = 1;
    entry.instrumentNo.clear();
    // The ten characters of the blank date mask count as no date for the column, but the
    // description takes the text trimmed, which leaves a slash, two blanks and a slash.
    entry.instrumentDate = "  /  /    ";
    entry.instrumentBankName = ".";
    entry.instrumentBankId = 0;
    entry.amountText = "-25.5";
    ASSERT_TRUE(save(w.twin, entry).ok);
    const QSqlRecord first = row(w.first, entry.number);
    EXPECT_TRUE(first.value("INSTR_DATE").isNull());
    EXPECT_EQ(first.value("INSTR_NO").toString(), "");
    EXPECT_EQ(first.value("BANK_ID").toLongLong(), 0);
    const QString description = first.value("DOC_DESC").toString();
    EXPECT_TRUE(description.startsWith(QString(w.first) + " - RS -25.50 ")) << "a negative amount passes";
    EXPECT_TRUE(description.contains(", INSTR NO : , INSTR DT : /  /, BANK : .")) << description.toStdString();
    EXPECT_EQ(amountOf(first.value(w.firstSide)), "-25.50");
}

TEST_P(VoucherRows, TheDescriptionIsCutTo2000AndTheRemarksKeptWhole)
{
    const TwinRows &w = GetParam();
    VoucherEntry entry = chequeEntry(w.twin);
    // 2100 characters put the description over its limit of 2000 whatever the words around them,
    // while REMARKS has no such cut.
    entry.remarks = QString(2100, 'R');
    ASSERT_TRUE(save(w.twin, entry).ok);
    for (const char *code : {w.first, w.second}) {
        const QSqlRecord r = row(code, entry.number);
        EXPECT_EQ(r.value("DOC_DESC").toString().size(), 2000) << code;
        EXPECT_EQ(r.value("REMARKS").toString().size(), 2100) << code;
    }
}

TEST_P(VoucherRows, TheReshowReadsTheFirstRowWithItsMastersAndFindsNothingWithoutThem)
{
    const TwinRows &w = GetParam();
    VoucherEntry entry = chequeEntry(w.twin);
    ASSERT_TRUE(save(w.twin, entry).ok);
    const VoucherTwinTraits &traits = voucherTwin(w.twin);
    const ReadResult<StoredVoucher> read = Voucher_Read(t.db(), traits, entry.number);
    ASSERT_TRUE(read.isFound());
    EXPECT_EQ(read->bankName, "STATE BANK");
    EXPECT_EQ(read->modeName, "CHEQUE");
    EXPECT_EQ(read->instrumentBankName, "CANARA BANK");
    EXPECT_EQ(read->instrumentDate, QDate(2024, 3, 4));
    EXPECT_EQ(read->amount, "1500.00");
    EXPECT_EQ(read->status, "APPRV");
    // The display follows the stored stamp: a time is shown only where one was kept, so the
    // income's midnight stamp gives the date alone.
    EXPECT_EQ(read->created, w.twin == VoucherTwin::Expense ? "ANITA ON 06/03/2024 10:15" : "ANITA ON 06/03/2024");

    // The read needs the master row of the payment mode: once it is gone, the voucher counts as
    // not found although both its rows are still in the ledger.
    t.exec("DELETE FROM MST_PAYMODE WHERE MODE_ID = 2");
    EXPECT_TRUE(Voucher_Read(t.db(), traits, entry.number).isNotFound()) << "a mode without its master row";
}

// The lambda names each instance by its first code, which works because the codes are plain
// letters and digits, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Twins, VoucherRows, ::testing::ValuesIn(kTwins),
                         [](const auto &info) { return std::string(info.param.first); });
