/*
 * Checks the vouchers for money received and paid against bookings. post() stores a money row,
 * readPrintedMoney follows it to its booking, quotation and itinerary, and moneyVoucherReport lays
 * out the result; pages() joins reading and printing and returns the text of the PDF. Receipts
 * (FRDB01) and payments (FTCR01) take the same path, chosen by the MoneyVoucher value. The
 * letterhead is a member, so a test can replace it before it calls pages().
 */
#include "postings/posting_masters_data.h"
#include "reports/printed_office.h"
#include "reports/money_voucher_layout.h"
#include "reports/print_money_voucher.h"
#include "support/form_fixture.h"
#include "support/pdf_text.h"
#include <QLocale>

namespace {

// Bookings 120 and 121 of quotations 40 and 41 (itineraries KERALA DELIGHT and
// GOA BEACHES) with money received and paid against them, printed to PDF and
// read back.
class MoneyVouchers : public FormFixture {
protected:
    MoneyVouchers()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Brings in the rows that the money documents name by number, such as party 501 and bank
        // 3, which are not added below.
        addPostingMasters(t);
        t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) VALUES (5, 'KERALA DELIGHT', "
               "'3 N / 4 D'), (6, 'GOA BEACHES', '2 N / 3 D')");
        // Quotation 40 leads to itinerary 5 and quotation 41 to itinerary 6, both under lead 100.
        for (const auto &[quotation, itinerary] : {std::pair{40, 5}, std::pair{41, 6}})
            t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, LEAD_NO, ITINERARY_NO, DOC_STATUS) VALUES "
                   "('QGBL01', ?, 100, ?, 'APPRV')",
                   {quotation, itinerary});
        // A booking reaches its itinerary through its quotation. Its IN_DOCCODE and IN_DOCNO point
        // at itself, and money rows carry the same pair to say which booking they belong to.
        for (const auto &[booking, quotation, tourist] :
             {std::tuple{120, 40, "ANIL MENON"}, std::tuple{121, 41, "SARA JOHN"}})
            t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, LEAD_NO, QUOTATION_NO, "
                   "TOURIST_NAME, IN_DOCCODE, IN_DOCNO, DOC_STATUS) VALUES ('CBPT01', ?, '2024-03-01 00:00:00', 501, "
                   "100, ?, ?, 'CBPT01', ?, 'APPRV')",
                   {booking, quotation, QString(tourist), booking});
    }
    ~MoneyVouchers() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        // Carries out pending deletions of closed previews while the fixture's locale and base
        // class still stand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    // One row of a document (its partner row is not printed, so not added).
    void post(const QString &code, qint64 number, qint64 slno, qint64 booking, const QString &amount,
              const QString &status)
    {
        // The placeholders take document code, number, serial number, booking, amount and status
        // in that order. Everything else is the same for each row, so bank 3 is stored on payments
        // too, although they must not print it.
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, "
               "IN_DOCNO, TO_BANKID, PAY_MODEID, BANK_ID, INSTR_NO, GRAND_TOTAL, AMT_INWORDS, REMARKS, DOC_STATUS) "
               "VALUES (?, ?, ?, '2024-03-05 00:00:00', 501, 'CBPT01', ?, 3, 2, 0, 'CHQ 12', ?, 'WORDS', 'ADVANCE', ?)",
               {code, number, slno, booking, amount, status});
    }

    // Reads and prints one document number and returns one text per page. simplified() turns line
    // breaks and runs of blanks into single blanks, so a phrase is found even where the page wraps
    // it. Each call writes to the same file name.
    QStringList pages(MoneyVoucher which, qint64 number)
    {
        const PrintedMoneyRead read = readPrintedMoney(t.db(), which, number);
        EXPECT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
        const QString pdf = folder.filePath("voucher.pdf");
        EXPECT_TRUE(moneyVoucherReport(which, read.vouchers, letterhead).writePdf(pdf).ok);
        QStringList flat;
        for (const QString &page : pdfPages(pdf))
            flat << page.simplified();
        return flat;
    }

    // An office whose profile holds the name the vouchers once printed.
    ReportLetterhead letterhead{QImage(), {"QUORVELIN TOURS", "COCHIN"}, "Quorvelin Ambrix"};
};

TEST_F(MoneyVouchers, AReceiptPrintsItsBookingAndItsStatusStamp)
{
    struct Case {
        const char *status;
        const char *stamp;  // null: none
    };
    // Each status gets a number of its own, 10 to 12, so every read finds exactly one voucher.
    qint64 number = 10;
    for (const Case &c : {Case{"APPRV", nullptr}, Case{"CNCL", "CANCELLED VOUCHER"}, Case{"NC", "PENDING VOUCHER"}}) {
        post("FRDB01", number, 0, 120, "25000", c.status);
        const PrintedMoneyRead read = readPrintedMoney(t.db(), MoneyVoucher::Receipt, number);
        ASSERT_EQ(read.vouchers.size(), 1);
        // The money row stores only booking 120; quotation 40 and lead 100 have to be reached
        // through it.
        EXPECT_EQ(read.vouchers[0].bookingNo, "120");
        EXPECT_EQ(read.vouchers[0].leadNo, "100");
        EXPECT_EQ(read.vouchers[0].quotationNo, "40");
        const QStringList printed = pages(MoneyVoucher::Receipt, number);
        ASSERT_EQ(printed.size(), 1) << c.status;
        const QString &page = printed.first();
        // The stored 25000 gains two decimals, and the name signed for is held in mixed case but
        // expected in capitals.
        for (const char *expected : {"MONEY RECEIVE ACKNOWLEDGEMENT ( FRDB01 )", "ANIL MENON", "KERALA DELIGHT",
                                     "DEPOSIT TO CANARA BANK", "RAVI TRAVELS", "25000.00", "CBPT", "QUOT",
                                     "System Generated Money Receipt", "QUORVELIN AMBRIX"})
            EXPECT_TRUE(page.contains(expected)) << expected << " in " << page.toStdString();
        // Both stamps are checked for every status, so an approved receipt must show neither. The
        // null test on c.stamp comes first because that case has no text to compare.
        for (const char *stamp : {"CANCELLED VOUCHER", "PENDING VOUCHER"})
            EXPECT_EQ(page.contains(stamp), c.stamp && QString(c.stamp) == stamp) << c.status << " " << stamp;
        ++number;
    }
}

TEST_F(MoneyVouchers, ABulkPaymentNumberPrintsOneVoucherPerBookingWithoutItsBank)
{
    // One number with serial numbers 0 and 1: 700 for booking 120 and 300 for booking 121 give two
    // vouchers in that order.
    post("FTCR01", 9, 0, 120, "700", "APPRV");
    post("FTCR01", 9, 1, 121, "300", "APPRV");
    const PrintedMoneyRead read = readPrintedMoney(t.db(), MoneyVoucher::Payment, 9);
    ASSERT_EQ(read.vouchers.size(), 2);
    EXPECT_EQ(read.vouchers[0].bookingNo, "120");
    EXPECT_EQ(read.vouchers[1].itinerary, "GOA BEACHES");
    EXPECT_EQ(read.vouchers[1].amount, "300.00");
    // The pages are joined so that the counts cover the whole print, however the vouchers are
    // divided over pages.
    const QString all = pages(MoneyVoucher::Payment, 9).join(" ");
    EXPECT_EQ(all.count("FUND TRANSFER ACKNOWLEDGEMENT ( FTCR01 )"), 2);
    EXPECT_TRUE(all.contains("SARA JOHN"));
    EXPECT_TRUE(all.contains("ANIL MENON"));
    EXPECT_FALSE(all.contains("CANARA BANK")) << "the payment names no bank";
    EXPECT_FALSE(all.contains("DEPOSIT TO"));

    // A booking whose quotation's itinerary is gone gives no voucher.
    t.exec("DELETE FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 6");
    // Booking 121 depended on itinerary 6, so only the voucher of booking 120 is left.
    EXPECT_EQ(readPrintedMoney(t.db(), MoneyVoucher::Payment, 9).vouchers.size(), 1);
}

TEST_F(MoneyVouchers, EveryPrintReadsAfreshInAPreviewOfItsOwn)
{
    post("FRDB01", 10, 0, 120, "25000", "APPRV");
    post("FRDB01", 11, 0, 121, "500", "APPRV");
    QWidget form;
    form.show();
    printMoneyVoucher(context, MoneyVoucher::Receipt, 10, &form);
    printMoneyVoucher(context, MoneyVoucher::Receipt, 11, &form);
    int previews = 0;
    // The condition before the question mark is taken as a whole, so a visible preview adds 1 and
    // any other window 0.
    for (QWidget *w : QApplication::topLevelWidgets())
        previews += w->objectName() == "ReportPreview" && w->isVisible() ? 1 : 0;
    EXPECT_EQ(previews, 2);
    // A modal preview would keep the user from the form while it is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The vouchers sign for the company its profile holds, in capitals, under
// the letterhead of its name and address block.
TEST_F(MoneyVouchers, AVoucherSignsForTheCompanyOfTheProfile)
{
    // The name is stored with blanks round it and must come back trimmed. Town, state and pin code
    // share one line below the street, and phone and e-mail get labelled lines of their own.
    t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, Add1, State, ADDRESS_STREET, PIN_CODE, PHONE_NOS, EMAIL_ADD) "
           "VALUES (' Sunrise Holidays ', 'KOCHI', 'KERALA', '12/340 MG ROAD', '682016', '0484 2371234', "
           "'desk@sunrise.example')");
    const ReadResult<PrintedOffice> office = readPrintedOffice(t.db());
    // The result is used through the arrow from here on, which needs a record to be there, so the
    // test stops if none was found.
    ASSERT_TRUE(office.isFound()) << office.error().toStdString();
    EXPECT_EQ(office->letterhead.lines,
              (QStringList{"Sunrise Holidays", "12/340 MG ROAD", "KOCHI, KERALA - 682016", "Tel : 0484 2371234",
                           "E-mail : desk@sunrise.example"}));
    // pages() prints with this member, so it has to be replaced before the call.
    letterhead = office->letterhead;
    post("FRDB01", 10, 0, 120, "25000", "APPRV");
    const QStringList printed = pages(MoneyVoucher::Receipt, 10);
    ASSERT_EQ(printed.size(), 1);
    // The signing line shows the name in capitals, while the letterhead line keeps the case it was
    // stored in.
    for (const char *expected : {"FOR SUNRISE HOLIDAYS", "12/340 MG ROAD", "KOCHI, KERALA - 682016", "0484 2371234"})
        EXPECT_TRUE(printed[0].contains(expected)) << expected << "\n" << printed[0].toStdString();
    // Nothing of the fixture's own letterhead may be left on the page.
    EXPECT_FALSE(printed[0].contains("QUORVELIN"));
}

} // namespace
