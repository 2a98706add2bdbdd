/*
 * Checks printed general vouchers and bank transfers from the save to the text of the PDF.
 * saveVoucher and saveTransfer fill an entry, run the check, pass its result to the save and
 * return the document number, by which the tests read the document back. pages() turns a report
 * into one flattened text per page, and voucherPages() puts the reading of a voucher in front of
 * it. Income and expense vouchers share this path but differ in account, document code and
 * heading, so the stamp test runs through both.
 */
#include "db/ledger.h"
#include "postings/bank/bank_transfer_save.h"
#include "postings/general/general_voucher_save.h"
#include "postings/posting_masters_data.h"
#include "reports/bank_transfer_layout.h"
#include "reports/general_voucher_layout.h"
#include "reports/print_general_voucher.h"
#include "support/form_fixture.h"
#include "support/pdf_text.h"
#include <QLocale>

namespace {

// Vouchers and transfers saved as the forms save them, printed to PDF and read back.
class PostingReports : public FormFixture {
protected:
    PostingReports()
    {
        // The transfer test formats its expected long date and time with the default locale. That
        // locale is shared by the whole process, so the destructor puts C back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~PostingReports() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    // Saves one voucher of either kind and returns its number. The amount is passed as typed text,
    // and a mode other than CASH is stored with mode 2 and a full set of instrument details.
    qint64 saveVoucher(VoucherTwin twin, const QString &amount = "1500", const QString &mode = "CHEQUE")
    {
        VoucherEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.partyCode = "501";
        e.accountCode = twin == VoucherTwin::Expense ? "E01" : "I01";
        e.accountDesc = twin == VoucherTwin::Expense ? "OFFICE RENT" : "COMMISSION";
        e.bankName = "STATE BANK";
        e.bankId = 2;
        e.modeName = mode;
        e.modeId = mode == "CASH" ? 1 : 2;
        const bool cash = mode == "CASH";
        e.instrumentNo = cash ? "" : "CHQ 991";
        // A cash voucher has no instrument: its date is the empty date mask, its bank a dot with
        // id 0. The cash test expects the mask to read back as an empty text and the dot to stay.
        e.instrumentDate = cash ? "  /  /    " : "04/03/2024";
        e.instrumentBankName = cash ? "." : "CANARA BANK";
        e.instrumentBankId = cash ? 0 : 3;
        e.amountText = amount;
        e.remarks = "MARCH RENT";
        // Only an expense names who collected the money, which the page shows after RECEIVED BY.
        e.collectedBy = twin == VoucherTwin::Expense ? "MOHAN" : "";
        // The save needs the result of this check, so both must work on the same entry and in this
        // order.
        const CheckedVoucher checked = Voucher_Check(t.db(), voucherTwin(twin), e);
        EXPECT_TRUE(checked.check.ok()) << checked.check.message.toStdString();
        EXPECT_TRUE(Voucher_Save(t.db(), voucherTwin(twin), e, checked, "ANITA").ok);
        // The number is not filled in above, so it is read from the entry only after the save.
        return e.number;
    }
    qint64 saveTransfer()
    {
        TransferEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.fromAccount = "T01";
        e.toAccount = "T02";
        e.fromBankName = "STATE BANK";
        e.fromBankId = 2;
        e.toBankName = "CANARA BANK";
        e.toBankId = 3;
        e.modeId = 2;
        e.instrumentNo = "NEFT 77";
        e.amountText = "12500";
        e.remarks = "FLOAT";
        const CheckedTransfer checked = Transfer_Check(e);
        // The creation time is fixed at 5 March 2024, 9:30, so the test can expect the exact text
        // of the creator's line.
        EXPECT_TRUE(Transfer_Save(t.db(), e, checked, "ANITA", QDateTime(QDate(2024, 3, 5), QTime(9, 30))).ok);
        return e.number;
    }

    // The text of each page of the report, blanks run together.
    QStringList pages(const ReportDocument &report)
    {
        // Each call writes over the same file, so a test has to keep the returned text if it
        // prints again.
        const QString pdf = folder.filePath("report.pdf");
        EXPECT_TRUE(report.writePdf(pdf).ok);
        QStringList flat;
        for (const QString &page : pdfPages(pdf))
            flat << page.simplified();
        return flat;
    }
    QStringList voucherPages(VoucherPrint which, qint64 number)
    {
        const PrintedVoucherRead read = readPrintedVouchers(t.db(), which, number);
        EXPECT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
        return pages(generalVoucherReport(which, read.vouchers, letterhead));
    }

    // The last value is the name the vouchers sign for, held in mixed case but expected on the
    // page in capitals.
    ReportLetterhead letterhead{QImage(), {"QUORVELIN TOURS", "COCHIN"}, "Quorvelin Ambrix"};
};

struct StatusStamp {
    const char *status;
    const char *stamp;  // null: none
};

// Adds a status to the fixture as a parameter, so the test below runs once for each status.
class VoucherStamps : public PostingReports, public ::testing::WithParamInterface<StatusStamp> {};

// Google Test finds this function through the type's namespace and shows the status in its
// messages; without it the parameter would appear as raw bytes.
void PrintTo(const StatusStamp &s, std::ostream *os) { *os << s.status; }

} // namespace

TEST_P(VoucherStamps, EachVoucherPrintsItsRowsTheFirmsStampAndTheStampOfItsStatus)
{
    const StatusStamp &s = GetParam();
    for (VoucherPrint which : {VoucherPrint::Expense, VoucherPrint::Income}) {
        const bool expense = which == VoucherPrint::Expense;
        SCOPED_TRACE(expense ? "expense" : "income");
        const qint64 number = saveVoucher(expense ? VoucherTwin::Expense : VoucherTwin::Income);
        const QString code = expense ? "APCM01" : "FRDM01";
        // A cancellation goes through the ledger, which sets the status itself. The other statuses
        // are written straight to the rows of this number.
        if (QString(s.status) == "CNCL")
            ASSERT_TRUE(ledger::cancel(t.db(), code, number, "ENTERED TWICE", "ANITA").ok);
        else
            t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = ? WHERE DOC_NO = ?", {QString(s.status), number});

        const QStringList printed = voucherPages(which, number);
        ASSERT_EQ(printed.size(), 1);
        const QString &page = printed[0];
        EXPECT_TRUE(page.contains("QUORVELIN TOURS"));
        EXPECT_TRUE(page.contains(expense ? "GENERAL EXPENSE VOUCHER" : "GENERAL INCOME VOUCHER"));
        EXPECT_TRUE(page.contains("DOCUMENT CODE " + code));
        EXPECT_TRUE(page.contains("DOCUMENT DATE 05/03/2024"));
        EXPECT_TRUE(page.contains("DOCUMENT NO " + QString::number(number)));
        EXPECT_TRUE(page.contains(expense ? "FOR A/C DESC OFFICE RENT" : "FOR A/C DESC COMMISSION"));
        EXPECT_TRUE(page.contains("REMARKS MARCH RENT"));
        EXPECT_TRUE(page.contains("PAYMENT MODE CHEQUE"));
        EXPECT_TRUE(page.contains("INSTRUMENT NO CHQ 991"));
        EXPECT_TRUE(page.contains("INSTRUMENT DATE 04/03/2024"));
        // The status is printed as its stored code whether or not a stamp goes with it.
        EXPECT_TRUE(page.contains(QString("DOCUMENT STATUS ") + s.status));
        EXPECT_TRUE(page.contains("INSTRUMENT BANK CANARA BANK"));
        // The typed 1500 gains two decimals here and is also written out in words.
        EXPECT_TRUE(page.contains("AMOUNT INR /- 1500.00"));
        EXPECT_TRUE(page.contains("IN WORDS One Thousand Five Hundred Rupees Only /-"));
        EXPECT_TRUE(page.contains("ZEVU VANTEO"));
        EXPECT_TRUE(page.contains("QUORVELIN AMBRIX"));
        // Comparing with the flag tests both directions: an expense must show the receiver and not
        // the note, an income voucher the note and not the receiver.
        EXPECT_EQ(page.contains("RECEIVED BY MOHAN"), expense);
        EXPECT_EQ(page.contains("Note : This is a System Generated Voucher, It donot require manual signature"),
                  !expense);
        // The voucher is stored for party 501 and cannot be read without that party's row, yet its
        // name must stay off the page.
        EXPECT_FALSE(page.contains("RAVI TRAVELS")) << "the party is not printed";
        // The stamp follows the exact status code: NC gives PENDING VOUCHER, while PND gives no
        // stamp at all.
        for (const char *stamp : {"CANCELLED VOUCHER", "PENDING VOUCHER"})
            EXPECT_EQ(page.contains(stamp), s.stamp && QString(stamp) == s.stamp) << stamp;
    }
}

// The status doubles as the last part of each test's name, so it must be unique and free of blanks
// and signs.
INSTANTIATE_TEST_SUITE_P(Statuses, VoucherStamps,
                         ::testing::Values(StatusStamp{"APPRV", nullptr}, StatusStamp{"CNCL", "CANCELLED VOUCHER"},
                                           StatusStamp{"NC", "PENDING VOUCHER"}, StatusStamp{"PND", nullptr}),
                         [](const auto &info) { return std::string(info.param.status); });

TEST_F(PostingReports, AVoucherMissingAnyOfItsMastersPrintsNothing)
{
    const qint64 number = saveVoucher(VoucherTwin::Expense);
    // Each statement breaks one link of the voucher: its document code, its account, its party,
    // its pay mode, the instrument's bank 3 and the voucher's own bank 2.
    const char *const losses[] = {
        "UPDATE MST_DOCUMENTCODES SET DOC_CODE = 'XXXX01' WHERE DOC_CODE = 'APCM01'",
        "DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'E01'",
        "DELETE FROM M_TBL_PARTY WHERE PARTY_CODE = 501",
        "DELETE FROM MST_PAYMODE WHERE MODE_ID = 2",
        "DELETE FROM MST_BANK WHERE BANK_ID = 3",
        "DELETE FROM MST_BANK WHERE BANK_ID = 2",
    };
    // One voucher is found before any loss, so an empty list in the loop is due to that loss.
    ASSERT_EQ(readPrintedVouchers(t.db(), VoucherPrint::Expense, number).vouchers.size(), 1);
    for (const char *loss : losses) {
        SCOPED_TRACE(loss);
        // The rollback at the end of the round restores the row, so the losses are tested one at a
        // time. Only EXPECT is used in between, because a failing ASSERT would leave the test with
        // the transaction still open.
        t.exec("BEGIN");
        t.exec(loss);
        const PrintedVoucherRead read = readPrintedVouchers(t.db(), VoucherPrint::Expense, number);
        // A missing master row is not a failure: the read succeeds and the list is empty.
        EXPECT_TRUE(read.outcome.ok);
        EXPECT_TRUE(read.vouchers.isEmpty());
        t.exec("ROLLBACK");
    }
    EXPECT_TRUE(readPrintedVouchers(t.db(), VoucherPrint::Income, number).vouchers.isEmpty())
        << "an expense number is no income voucher";
}

TEST_F(PostingReports, AmountsWithTwoDecimalsAndACashVoucherWithoutItsInstrument)
{
    struct Case {
        const char *typed, *printed;
    };
    // Amounts are filled up to two decimals whatever was typed: 150 gives 150.00 and 2.5 gives
    // 2.50.
    for (const Case &c : {Case{"150", "150.00"}, Case{"2.5", "2.50"}, Case{"12500", "12500.00"}}) {
        const qint64 number = saveVoucher(VoucherTwin::Income, c.typed, "CASH");
        const PrintedVoucherRead read = readPrintedVouchers(t.db(), VoucherPrint::Income, number);
        ASSERT_EQ(read.vouchers.size(), 1);
        const PrintedVoucher &v = read.vouchers[0];
        EXPECT_EQ(v.amount, c.printed);
        EXPECT_EQ(v.instrumentNo, "");
        EXPECT_EQ(v.instrumentDate, "");
        EXPECT_EQ(v.instrumentBank, ".");
        EXPECT_EQ(v.payMode, "CASH");
    }
}

TEST_F(PostingReports, ATransferPrintsTwoCopiesOnOnePageTheHeadingOnTheSecond)
{
    const qint64 number = saveTransfer();
    // The print time is handed to the report, so the expected line can be built from the same
    // value instead of the clock.
    const QDateTime printedAt(QDate(2024, 3, 7), QTime(16, 5, 9));
    const PrintedTransferRead read = readPrintedTransfers(t.db(), number);
    ASSERT_TRUE(read.outcome.ok);
    ASSERT_EQ(read.transfers.size(), 1);
    const QStringList printed = pages(bankTransferReport(read.transfers, letterhead, printedAt));
    ASSERT_EQ(printed.size(), 1) << "both copies on one page";
    const QString &page = printed[0];
    const QString taken = "Print taken " + QLocale().toString(printedAt.date(), QLocale::LongFormat) + " " +
                          QLocale().toString(printedAt.time(), QLocale::LongFormat);
    // Both copies are on the one page, so a count of 2 here and below means once per copy.
    EXPECT_EQ(page.count(taken), 2) << page.toStdString();
    EXPECT_EQ(page.count("QUORVELIN TOURS"), 2) << "each copy under the letterhead";
    EXPECT_EQ(page.count("ZEVU VANTEO"), 2);
    EXPECT_EQ(page.count("FUND TRANSFER VOUCHER"), 1) << "the heading on copy 2 only";
    // indexOf finds the line of the first copy, so the single heading has to come after it.
    EXPECT_LT(page.indexOf(taken), page.indexOf("FUND TRANSFER VOUCHER"));
    EXPECT_EQ(page.count("DOCUMENT DATE 05/03/2024"), 2);
    EXPECT_EQ(page.count("DESCRIPTION FUND TRANSFER OF RS 12500.00 FROM BANK : STATE BANK TO BANK : CANARA BANK"), 2);
    EXPECT_EQ(page.count("AMOUNT /- 12500.00"), 2);
    EXPECT_EQ(page.count("REMARKS FLOAT"), 2);
    // The same day, 5 March, reads 05/03/2024 as document date and 03/05/2024 in this line.
    EXPECT_EQ(page.count("CREATED BY ON ANITA - 03/05/2024"), 2) << "the creator's date month first";
    EXPECT_EQ(page.count("RECEIVED BY"), 2);
    EXPECT_EQ(page.count("AUTHORZSIGNATORY"), 2);
    EXPECT_FALSE(page.contains("CANCELLED ADVICE NOTE"));

    // Only the code BTDB01 is named here, but the whole transfer has to count as cancelled.
    ASSERT_TRUE(ledger::cancel(t.db(), "BTDB01", number, "WRONG BANK", "ANITA").ok) << "either row cancels both";
    // The transfer is read again because the earlier list dates from before the cancellation. No
    // print time is given this time, since only the status text matters.
    const QString cancelled = pages(bankTransferReport(readPrintedTransfers(t.db(), number).transfers, letterhead))[0];
    EXPECT_EQ(cancelled.count("CANCELLED ADVICE NOTE"), 2) << "the status text prints like the vouchers' stamp";

    // Bank 2 is the one the transfer was made from; without its row the transfer is left out, just
    // as a voucher is.
    t.exec("DELETE FROM MST_BANK WHERE BANK_ID = 2");
    EXPECT_TRUE(readPrintedTransfers(t.db(), number).transfers.isEmpty()) << "the bank the money left is gone";
}

TEST_F(PostingReports, EveryPrintShowsTheVoucherAskedForInAPreviewOfItsOwn)
{
    const qint64 first = saveVoucher(VoucherTwin::Expense);
    const qint64 second = saveVoucher(VoucherTwin::Expense, "20");
    QWidget form;
    form.show();
    // The second call runs while the first preview is still open, so a preview that waited to be
    // closed would hold the test here.
    printGeneralVoucher(context, VoucherPrint::Expense, first, &form);
    printGeneralVoucher(context, VoucherPrint::Expense, second, &form);
    int previews = 0;
    // Counts the visible previews by object name; other top-level windows, such as the form, add
    // nothing.
    for (QWidget *w : QApplication::topLevelWidgets())
        previews += w->objectName() == "ReportPreview" && w->isVisible() ? 1 : 0;
    EXPECT_EQ(previews, 2) << "the second print is not the first preview brought forward";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(messages.shown.isEmpty());
}
