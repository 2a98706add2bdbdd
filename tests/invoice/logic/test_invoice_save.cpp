/*
 * Runs invoices through loading, checking, saving, reading back and cancelling against a real
 * database, and looks at the stored rows as well as the returned outcomes. A tax invoice is one
 * INV001 header that points to its booking, with one INV002 row per line pointing to the header; a
 * proforma uses INV006 and INV007 in the same way. The save writes the drawn number back into the
 * caller's record, so that record has to be kept for a retry, an edit or a cancellation. Several
 * tests change the booking between building the record and saving it, because the save must go by
 * the database and not by what was shown.
 */
#include "db/ledger.h"
#include "invoice/invoice_cancel.h"
#include "invoice_logic_fixture.h"
#include "support/window_waits.h"
#include <QSqlQuery>
#include <latch>
#include <thread>

namespace {

using InvoiceSaveTest = InvoiceLogicFixture;

// Bookings, receipts and invoices share one table and are told apart by DOC_CODE, so each sum must
// pick its own code and leave out cancelled rows.
TEST_F(InvoiceSaveTest, BookingBringsItsPartyAdvanceAndWhatMayStillBeInvoiced)
{
    invoice_test::addQuotation(t, 40, "14286.21", "714.29");  // worth 15000.50
    invoice_test::addBooking(t, 7, 10, 40);
    invoice_test::addReceipt(t, 1, 7, "300.25");
    invoice_test::addReceipt(t, 2, 7, "200.00");
    // Cancelled money must stay out of the advance: 300.25 + 200.00 gives 500.25, and counting
    // this row would give 1499.25.
    invoice_test::addReceipt(t, 3, 7, "999.00", "CNCL");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, IN_DOCCODE, IN_DOCNO, GRAND_TOTAL, DOC_STATUS) VALUES "
           "('INV001', 90, 'CBPT01', 7, 13500, 'APPRV'), ('INV001', 91, 'CBPT01', 7, 700, 'CNCL')");

    // The typed number is accepted with blanks around it.
    const ReadResult<InvoiceBooking> b = Invoice_ReadBooking(t.db(), " 7 ");
    ASSERT_TRUE(b.isFound());
    // The seeded name has a blank at each end, so this also shows that the name is trimmed.
    EXPECT_EQ(b->partyName, "SUNRISE TRAVELS");
    EXPECT_EQ(b->aliasName, "SUNRISE TOURS");
    EXPECT_EQ(b->stateCode, "7");
    EXPECT_EQ(b->quotationNo, 40);
    const ReadResult<BookingInvoiceFigures> f = Invoice_BookingFigures(t.db(), 7);
    ASSERT_TRUE(f.isFound());
    EXPECT_EQ(f->advance.amountText(), "500.25");
    EXPECT_EQ(f->worth.amountText(), "15000.50");
    EXPECT_EQ(f->invoiced.amountText(), "13500.00") << "cancelled invoices do not count";
    // 15000.50 less 13500 is 1500.50, and the half rupee goes to the even neighbour, 1500.
    EXPECT_EQ(f->balance().amountText(), "1500.00");

    // Not found: no number, a cancelled booking, a party or state missing.
    invoice_test::addBooking(t, 8, 10, 40, "CNCL");
    // Party 13 exists but names state 99, which has no row; party 99 of the next booking has no
    // row itself.
    invoice_test::addBooking(t, 9, 13, 40);
    invoice_test::addBooking(t, 10, 99, 40);
    // The first three are no booking number, 8 to 10 are the bookings just added, and 12345 was
    // never added.
    for (const char *typed : {"", "-", "abc", "8", "9", "10", "12345"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(Invoice_ReadBooking(t.db(), typed).isNotFound());
    }
    // Without a quotation header the worth is 0.
    invoice_test::addBooking(t, 11, 10, 77);
    // The booking is still found; only its worth falls to 0, which leaves nothing to bill on a tax
    // invoice.
    EXPECT_EQ(Invoice_BookingFigures(t.db(), 11)->worth.amountText(), "0.00");
}

// Walks one tax invoice through check, save and read, and compares the record read back with the
// one shown.
TEST_F(InvoiceSaveTest, SaveThenReadGivesBackEveryFigure)
{
    invoice_test::addQuotation(t, 40, "50000", "0");
    invoice_test::addBooking(t, 7, 10, 40);
    invoice_test::addReceipt(t, 1, 7, "500");
    InvoiceRecord shown = shownInvoice(7, {"500.00", "300.00", "334.00"});
    // The serials become 1, 3, 4. Numbering the lines afresh on save or read would give 1, 2, 3
    // and fail the comparison of the lines below.
    shown.lines[1].serial = 3;  // a grid row without description was skipped
    shown.lines[2].serial = 4;
    // The lines add up to 1134.00 and each 2.5 percent tax is 28.35; 1190.70 is shown as 1191.00.
    // The receipt of 500 then leaves 691.00.
    ASSERT_EQ(shown.grand, "1191.00");
    ASSERT_EQ(shown.balance, "691.00");

    ASSERT_TRUE(Invoice_Check(shown, 7, "7", "50000.00").ok());
    const Outcome saved = Invoice_Save(t.db(), shown, "ANITA");
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // The save takes the record by reference and fills in the number it drew, here the first of
    // the INV001 counter.
    EXPECT_EQ(shown.number, 1);
    EXPECT_EQ(counter("INV001").toLongLong(), 1);

    const ReadResult<StoredInvoice> stored = Invoice_Read(t.db(), InvoiceKind::Tax, 1);
    ASSERT_TRUE(stored.isFound());
    const InvoiceRecord &r = stored->record;
    EXPECT_EQ(stored->status, "APPRV");
    EXPECT_EQ(r.date, shown.date);
    EXPECT_EQ(r.gstInvoiceNo, "GST/24/001");
    EXPECT_EQ(r.booking, 7);
    EXPECT_EQ(r.bookingDate, QDate(2024, 1, 5));
    EXPECT_EQ(r.partyCode, 10);
    EXPECT_EQ(r.aliasName, "SUNRISE TOURS");
    EXPECT_EQ(r.leadNo, 100);
    EXPECT_EQ(r.quotationNo, 40);
    EXPECT_EQ(r.gstFor, "TOUR PACKAGE");
    EXPECT_EQ(r.sacCode, "998555");
    // The side of the split that is not charged reads "0%" in the description, while its stored
    // percentage comes back as "0.00" in the figures below.
    EXPECT_EQ(r.gstDescription, "CGST : 2.50% | SGST : 2.50% | IGST : 0%");
    const QStringList figures = {r.total, r.discount, r.taxable, r.cgstPercent, r.cgst, r.sgstPercent,
                                 r.sgst,  r.igstPercent, r.igst, r.grand, r.advance, r.balance};
    EXPECT_EQ(figures, (QStringList{"1134.00", "0.00", "1134.00", "2.50", "28.35", "2.50", "28.35", "0.00", "0.00",
                                    "1191.00", "500.00", "691.00"}));
    EXPECT_EQ(r.words, shown.words);
    EXPECT_EQ(r.lines, shown.lines) << "lines in serial order, serials with their gaps";
    // The header also keeps the taxes as one sum, 28.35 + 28.35 + 0.
    EXPECT_EQ(t.scalar("SELECT TAX_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'").toDouble(), 56.70);
    // One row for each of the three lines, tied to the header by IN_DOCCODE and IN_DOCNO and
    // carrying the same status and user.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002' AND DOC_NO = 1 AND "
                    "IN_DOCCODE = 'INV001' AND IN_DOCNO = 1 AND DOC_STATUS = 'APPRV' AND CREATED_BY = 'ANITA'"),
              3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001' AND IN_DOCCODE = 'CBPT01' "
                    "AND IN_DOCNO = 7 AND DB_AMT = 0 AND CR_AMT = 0"),
              1)
        << "an invoice posts nothing";
}

// Each step repairs the fault just refused and brings in the next one, so the message that comes
// back shows which check runs first. The arguments after the record are the booking loaded, the
// number as typed and the highest grand total allowed.
TEST_F(InvoiceSaveTest, ChecksRunInOrderBeforeAnythingIsAsked)
{
    invoice_test::addQuotation(t, 40, "1500.50", "0");
    invoice_test::addBooking(t, 7, 10, 40);
    InvoiceRecord r = shownInvoice(7, {"1000.00"});
    // Set by hand to meet the limit exactly; the line itself would give 1050.00.
    r.grand = "1500.00";
    // Booking 0 stands for none loaded, and is refused although the typed number looks right.
    EXPECT_EQ(Invoice_Check(r, 0, "7", "1500.00").message, "PLEASE ENTER CORRECT CBPT NO ....");
    // Booking 7 is loaded but the field reads 8, so the record no longer belongs to the number on
    // screen. The focus goes back to that field.
    EXPECT_EQ(Invoice_Check(r, 7, "8", "1500.00").focus, "txt_CBPTNo") << "a number edited without Enter";
    // Blanks alone count as no invoice number.
    r.gstInvoiceNo = "  ";
    EXPECT_EQ(Invoice_Check(r, 7, "7", "1500.00").message, "ENTER INVOICE NO, IS COMPULSORY....");
    r.gstInvoiceNo = "G\t1";
    EXPECT_EQ(Invoice_Check(r, 7, "7", "1500.00").message, "INVOICE NO HOLDS A TAB, WHICH CANNOT BE STORED ....");
    r.gstInvoiceNo = "G1";
    // The line break is reported with the number of the line that holds it.
    r.lines[0].description = "ROOM\nAND MEALS";
    EXPECT_EQ(Invoice_Check(r, 7, "7", "1500.00").message,
              "THE DESCRIPTION OF LINE 1 HOLDS A LINE BREAK, WHICH CANNOT BE STORED ....");
    r.lines[0].description = "ROOM";
    EXPECT_TRUE(Invoice_Check(r, 7, "7", "1500.00").ok()) << "a grand total equal to the limit passes";
    // One rupee above the limit is enough for a refusal, and the message repeats the limit as it
    // was passed in.
    r.grand = "1501.00";
    EXPECT_EQ(Invoice_Check(r, 7, "7", "1500.00").message,
              "SORRY CANNOT PROCEED WITH INVOICE GENERATION ..... \r\n INVOICE CAN BE GENERATED UPTO : 1500.00");

    // Lines that cancel out bill nothing: refused as a zero total, before the limit.
    r.grand = "0.00";
    EXPECT_EQ(Invoice_Check(r, 7, "7", "1500.00").message, "CANNOT PROCEED AS THE GRAND TOTAL IS ZERO .....");
    // An amount that is not exactly zero but falls short of half a rupee is refused with the same
    // message.
    r.grand = "0.49";
    EXPECT_EQ(Invoice_Check(r, 7, "7", "1500.00").message, "CANNOT PROCEED AS THE GRAND TOTAL IS ZERO .....");

    // No lines and no receipts give a zero balance. The missing booking and the empty invoice
    // number would be faults of their own, so the message shows that the balance is looked at
    // before them.
    InvoiceRecord proforma = shownInvoice(7, {}, InvoiceKind::Proforma);
    proforma.gstInvoiceNo.clear();
    EXPECT_EQ(Invoice_Check(proforma, 0, "", "").message, "CANNOT PROCEED AS THE AMOUNT IS ZERO .....")
        << "a zero balance is refused first";
}

// The limit shown on the form can be out of date, so the save has to work it out again from the
// invoices stored by then.
TEST_F(InvoiceSaveTest, TheLimitIsReadAgainInsideTheSave)
{
    invoice_test::addQuotation(t, 40, "1501.50", "0");  // may be invoiced: 1502
    invoice_test::addBooking(t, 7, 10, 40);
    InvoiceRecord first = shownInvoice(7, {"1000.00"});  // grand 1050
    // Both records have a grand total of 1050 and each fits 1502 alone; together they come to
    // 2100.
    InvoiceRecord second = shownInvoice(7, {"1000.00"}); // shown before the first was saved
    ASSERT_TRUE(Invoice_Save(t.db(), first, "ANITA").ok);
    const Outcome refused = Invoice_Save(t.db(), second, "ANITA");
    EXPECT_FALSE(refused.ok);
    // 1501.50 less 1050 leaves 451.50, which rounds to the even 452.
    EXPECT_EQ(refused.error,
              "SORRY CANNOT PROCEED WITH INVOICE GENERATION ..... \r\n INVOICE CAN BE GENERATED UPTO : 452.00");
    // The refused save has already put a number into the record, so the search by that number
    // would find a header or line left behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('INV001', 'INV002') AND DOC_NO = ?",
                    {second.number}),
              0)
        << "nothing of the refused invoice is stored";

    // Once the first is cancelled its amount may be invoiced again, under the number already drawn.
    const qint64 kept = second.number;
    // Cancelling takes the 1050 out of the invoiced sum, so the limit is back at 1502 and the same
    // record fits.
    ASSERT_TRUE(ledger::cancel(t.db(), "INV001", first.number, "WRONG", "BOSS").ok);
    ASSERT_TRUE(Invoice_Save(t.db(), second, "ANITA").ok);
    EXPECT_EQ(second.number, kept);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002' AND DOC_NO = ?", {kept}), 1);
}

// Number and rows behave differently on failure: the rows must all go, while the number stays in
// the record and is used by the next try.
TEST_F(InvoiceSaveTest, AFailedSaveLeavesNothingAndTheRetryKeepsTheNumber)
{
    invoice_test::addQuotation(t, 40, "50000", "0");
    invoice_test::addBooking(t, 7, 10, 40);
    InvoiceRecord r = shownInvoice(7, {"100.00", "200.00"});
    // The booking was cancelled after the form loaded it: the save's last step fails.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'");
    const Outcome failed = Invoice_Save(t.db(), r, "ANITA");
    EXPECT_FALSE(failed.ok);
    // The message is the one the check gives for a wrong booking number.
    EXPECT_EQ(failed.error, "PLEASE ENTER CORRECT CBPT NO ....");
    EXPECT_EQ(r.number, 1) << "the number drawn stays with the form";
    // Header and lines are counted together, since either one left alone would be half an invoice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('INV001', 'INV002')"), 0);

    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'APPRV' WHERE DOC_CODE = 'CBPT01'");
    // The same record is passed again. A fresh one would carry no number and would draw another
    // from the counter.
    ASSERT_TRUE(Invoice_Save(t.db(), r, "ANITA").ok);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(counter("INV001").toLongLong(), 1) << "no second number drawn";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV002' AND DOC_NO = 1"), 2);
}

// The header and its lines carry their own status, so a cancellation has to mark them together.
TEST_F(InvoiceSaveTest, CancellationMarksHeaderAndLinesOnceAndFreesTheAmount)
{
    invoice_test::addQuotation(t, 40, "5000", "0");
    invoice_test::addBooking(t, 7, 10, 40);
    InvoiceRecord r = shownInvoice(7, {"100.00", "200.00", "300.00"});
    ASSERT_TRUE(Invoice_Save(t.db(), r, "ANITA").ok);
    // 100 + 200 + 300 is 600, and the taxes of 15 each make it 630.
    ASSERT_EQ(Invoice_BookingFigures(t.db(), 7)->invoiced.amountText(), "630.00");

    // The blanks around the reason are dropped before it is stored.
    ASSERT_TRUE(ledger::cancel(t.db(), "INV001", r.number, " DUPLICATE ", "BOSS").ok);
    // The header and its three lines make four rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = ? AND DOC_STATUS = 'CNCL' AND "
                    "CNCL_BY = 'BOSS' AND REASON_CNCL = 'DUPLICATE' AND CNCL_ON IS NOT NULL",
                    {r.number}),
              4);
    EXPECT_EQ(Invoice_BookingFigures(t.db(), 7)->invoiced.amountText(), "0.00");

    // Kept from the first cancellation, to prove below that the second does not overwrite the
    // time.
    const QVariant stamp = t.scalar("SELECT CNCL_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'");
    // The invoice is refused by its own cancellation, then ledger::cancel is called directly, so
    // neither way may touch the rows again. Only the rows are checked after the second call, not
    // its result.
    EXPECT_FALSE(Invoice_Cancel(t.db(), r.number, "AGAIN", "OTHER").ok) << "only an approved invoice is cancelled";
    ledger::cancel(t.db(), "INV001", r.number, "AGAIN", "OTHER");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CNCL_BY = 'OTHER' OR REASON_CNCL = 'AGAIN'"), 0)
        << "a second cancellation changes nothing";
    EXPECT_EQ(t.scalar("SELECT CNCL_ON FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'"), stamp);
}

// Two workstations save an invoice of one booking at the same moment; each
// fits the limit alone, both together would pass it: one is stored.
TEST_F(InvoiceSaveTest, TwoInvoicesOfOneBookingCannotPassTheQuotationTogether)
{
    constexpr int kRounds = 3;
    // Which thread gets ahead varies from run to run, so the race is repeated. Every round has its
    // own booking and quotation, and invoices of an earlier round cannot use up its limit.
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const qint64 booking = 20 + round;
        invoice_test::addQuotation(t, 60 + round, "1500", "0");
        invoice_test::addBooking(t, booking, 10, 60 + round);
        const InvoiceRecord shown = shownInvoice(booking, {"1000.00"});  // grand 1050 of 1500
        // Holds both threads until each has opened its connection; otherwise one could finish
        // saving before the other had started.
        std::latch start(2);
        Outcome outcomes[2];
        const auto station = [&](int which) {
            // Connection names are global to the process in Qt, so round and station are both part
            // of the name.
            const QString name = QString("invoice_station_%1_%2").arg(round).arg(which);
            {
                // Opened inside the thread because a Qt SQL connection may only be used by the
                // thread that created it. The inner block destroys the handle before
                // removeDatabase, which must not run while one is still in use.
                QSqlDatabase db = openTestConnection(name, t.location(), t.onPostgres());
                // Each thread needs its own copy, as the save writes the drawn number into the
                // record.
                InvoiceRecord mine = shown;
                start.arrive_and_wait();
                // Each thread writes only its own element, and the elements are read after both
                // joins, so no lock is needed.
                outcomes[which] = Invoice_Save(db, mine, QString("STATION %1").arg(which));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        };
        std::thread first(station, 0);
        std::thread second(station, 1);
        first.join();
        second.join();
        // Which station wins is left open. Two successes would bill 2100 against 1500, and two
        // failures would turn away an invoice that fits.
        EXPECT_EQ(int(outcomes[0].ok) + int(outcomes[1].ok), 1)
            << outcomes[0].error.toStdString() << " / " << outcomes[1].error.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001' AND IN_DOCNO = ?", {booking}),
                  1);
    }
}

// Another workstation moves booking 7 from party 10 to party 11 (another
// state) after its invoices were made on the form. The tax invoice, whose
// printed name and GST were worked out for party 10, is refused; the
// proforma is stored for party 11 and says so.
TEST_F(InvoiceSaveTest, AnInvoiceBillsTheBookingsPartyAsItStandsAtTheSave)
{
    // The quotation is large enough that the limit plays no part, which leaves the changed party
    // as the only reason for a refusal.
    invoice_test::addQuotation(t, 40, "50000", "0");
    invoice_test::addBooking(t, 7, 10, 40);
    InvoiceRecord tax = shownInvoice(7, {"1000.00"});
    InvoiceRecord proforma = shownInvoice(7, {"1000.00"}, InvoiceKind::Proforma);
    {
        // The change goes through a second connection, as it would from another machine. The block
        // ends the handle before the connection is removed by name.
        QSqlDatabase other = t.openPeer("other_workstation");
        EXPECT_TRUE(QSqlQuery(other).exec("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 11 WHERE DOC_CODE = 'CBPT01' "
                                          "AND DOC_NO = 7"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other_workstation");
    const QString changed = "THE BILL TO PARTY OF CBPT NO 7 WAS CHANGED ON ANOTHER WORKSTATION TO 11 - COAST AGENCY";

    QString note;
    const Outcome refused = Invoice_Save(t.db(), tax, "ANITA", &note);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, changed + ": NOTHING WAS SAVED. THE BOOKING'S PARTY IS SHOWN NOW, WITH ITS NAME AND GST: "
                                       "CHECK THE INVOICE AND SAVE AGAIN ....");
    // Even though the save is refused, it puts the new party into the caller's record.
    EXPECT_EQ(tax.partyCode, 11) << "the form shows the booking with it";
    EXPECT_TRUE(note.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('INV001', 'INV002')"), 0);

    // The proforma record was also built for party 10, but it carries no tax that depends on the
    // state, so it is stored with a note instead of being refused.
    const Outcome saved = Invoice_Save(t.db(), proforma, "ANITA", &note);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(note, changed + ": THE PROFORMA INVOICE IS SAVED FOR THAT PARTY ....");
    // The header and its one line, both with the new party.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('INV006', 'INV007') AND PARTY_CODE = 11"),
              2);

    // Made again for the booking's party, the tax invoice is stored without a word.
    InvoiceRecord again = shownInvoice(7, {"1000.00"});
    note.clear();
    ASSERT_TRUE(Invoice_Save(t.db(), again, "ANITA", &note).ok);
    EXPECT_TRUE(note.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('INV001', 'INV002') AND PARTY_CODE = 11"),
              2);
}

// Uses a booking whose quotation is missing, where the limit would be 0, to show that a proforma
// does not depend on it.
TEST_F(InvoiceSaveTest, ProformaSavesWithoutLimitUnderItsOwnCounter)
{
    invoice_test::addBooking(t, 7, 11, 77);  // no quotation: a tax invoice could bill nothing
    invoice_test::addReceipt(t, 1, 7, "120.50");
    InvoiceRecord r = shownInvoice(7, {"100.00", "250.00"}, InvoiceKind::Proforma);
    r.aliasName = "NOT STORED";
    ASSERT_EQ(r.grand, "350.00");
    // 350 less 120.50 is shown as 230.00 and not 229.50, because the balance is in whole rupees.
    ASSERT_EQ(r.balance, "230.00");
    // The limit is passed as an empty text and the check still succeeds.
    ASSERT_TRUE(Invoice_Check(r, 7, "7", "").ok());
    ASSERT_TRUE(Invoice_Save(t.db(), r, "ANITA").ok);
    EXPECT_EQ(counter("INV006").toLongLong(), 1);
    const ReadResult<StoredInvoice> stored = Invoice_Read(t.db(), InvoiceKind::Proforma, 1);
    ASSERT_TRUE(stored.isFound());
    EXPECT_EQ(stored->record.grand, "350.00");
    EXPECT_EQ(stored->record.aliasName, "") << "a proforma keeps no alias";
    // The party is in another state, so IGST is the side that is charged and shows the zero rate
    // with two decimals.
    EXPECT_EQ(stored->record.gstDescription, "CGST : 0% | SGST : 0% | IGST : 0.00%");
    EXPECT_EQ(stored->record.lines.size(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV007' AND IN_DOCCODE = 'INV006'"), 2);
    // Number 1 exists as a proforma only. Reading it as a tax invoice must not find it, as each
    // kind counts for itself.
    EXPECT_TRUE(Invoice_Read(t.db(), InvoiceKind::Tax, 1).isNotFound());
}

} // namespace

// Made on the window's thread, a new invoice (its number drawn), its edit and
// its cancellation (its status read first) are one hand-over each.
TEST_F(InvoiceSaveTest, EachSaveOfAnInvoiceIsOneHandOver)
{
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    invoice_test::addQuotation(t, 40, "5000", "0");
    invoice_test::addBooking(t, 7, 10, 40);
    InvoiceRecord r = shownInvoice(7, {"100.00", "200.00"});
    WindowWaits window;
    // The first pass saves a record without a number and draws one; the second saves the same
    // record under that number with a changed GST number, which makes it an edit.
    for (const char *gstNo : {"GST/24/001", "GST/24/002"}) {
        SCOPED_TRACE(r.number == 0 ? "new" : "edited");
        r.gstInvoiceNo = gstNo;
        const auto saved = WindowWaits::handedOver([&] { return Invoice_Save(t.db(), r, "ANITA"); });
        // Counts the hand-overs during the whole save, so a statement sent separately from the
        // window's thread would raise it above 1.
        EXPECT_EQ(saved.calls, 1u);
        EXPECT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
    }
    const auto cancelled =
        WindowWaits::handedOver([&] { return Invoice_Cancel(t.db(), r.number, "DUPLICATE", "BOSS"); });
    EXPECT_EQ(cancelled.calls, 1u) << "cancelled";
    EXPECT_TRUE(cancelled.outcome.ok) << cancelled.outcome.error.toStdString();
    // One header and two lines. The edit before the cancellation has not left a second set of rows
    // under the number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = ? AND DOC_STATUS = 'CNCL'", {r.number}), 3);
}
