/*
 * Counts how often each save, edit, rewrite and cancellation goes from the window's thread to the
 * database thread, and expects exactly one call. Named closures run in table order through
 * WindowWaits::handedOver, which gives back the number of calls and the outcome. The entries are
 * shared by reference: a first save leaves its number in the entry, and later cases edit or cancel
 * the document by that number, so the order of the table matters. The ledger is read at the end
 * because a single call does not by itself prove that the right rows were written.
 */
#include "booking_documents_fixture.h"
#include "postings/advice_notes/advice_note.h"
#include "postings/cancellations/document_cancel.h"
#include "postings/receipts/booking_money.h"
#include "support/window_waits.h"
#include <functional>

// Each save of a booking's documents made on the window's thread is one
// hand-over to the database layer's thread: the booking read before a number
// is drawn, the draw and the write; so is an edit, a rewrite and a cancellation.

namespace {

class BookingSavesOneHandOver : public BookingDocumentsFixture {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so the rows below are not inserted, and
        // GoogleTest then leaves out the test body.
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database runs every statement in line";
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) "
               "VALUES ('ANCP03', 'O1', 'GUIDE')");
    }

    static MoneyEntry moneyOfBooking(MoneyDocument document)
    {
        MoneyEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.bookingNo = 120;
        e.partyCode = 501;
        e.partyName = "RAVI TRAVELS";
        // The bank's name and id are chosen by the same condition in two places; change them
        // together, or the entry names one bank and stores another.
        e.bankName = document == MoneyDocument::Payment ? "STATE BANK" : "CANARA BANK";
        e.bankId = document == MoneyDocument::Payment ? 2 : 3;
        e.modeName = "CHEQUE";
        e.modeId = 2;
        e.instrumentNo = "004512";
        e.instrumentDateText = "05/03/2024";
        // A payment or refund leaves the instrument's bank unset; a receipt names it.
        if (document == MoneyDocument::Receipt) {
            e.instrumentBankName = "STATE BANK";
            e.instrumentBankId = 2;
        }
        e.amountText = "2500";
        return e;
    }
    static AdviceNoteEntry noteOfBooking(NoteKind kind)
    {
        AdviceNoteEntry e;
        e.docDate = QDate(2024, 3, 1);
        e.bookingNo = 120;
        e.partyCode = 501;
        e.partyName = "RAVI TRAVELS";
        e.billNo = "B-7";
        e.start = QDate(2024, 3, 10);
        // An other-charge note has no end date and gets a null QDate.
        e.end = kind == NoteKind::Vehicle ? QDate(2024, 3, 12) : QDate();
        e.itemName = kind == NoteKind::Vehicle ? "INNOVA" : "GUIDE";
        // The code is text for both kinds: a brand id written as "1", or the account head O1. Both
        // match rows inserted in SetUp.
        e.itemCode = kind == NoteKind::Vehicle ? "1" : "O1";
        e.countText = "2";
        e.rateText = "1500";
        return e;
    }

    // The entry is taken by non-const reference because the save writes the drawn number back into
    // it. Saving the same entry again then edits that document instead of making a new one.
    Outcome saveMoney(MoneyDocument document, MoneyEntry &e)
    {
        return BookingMoney_Save(t.db(), document, e, BookingMoney_Check(document, e), "ANITA", now());
    }
    Outcome saveNote(NoteKind kind, AdviceNoteEntry &e)
    {
        return AdviceNote_Save(t.db(), kind, e, AdviceNote_Check(kind, e), "ANITA", now());
    }
    QString statusOf(const QString &code, qint64 number)
    {
        return t.scalar("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?", {code, number})
            .toString()
            .trimmed();
    }
};

} // namespace

TEST_F(BookingSavesOneHandOver, EachSaveOfABookingsDocumentIsOneHandOver)
{
    WindowWaits window;
    // The closures capture these entries by reference, so they are declared outside the table and
    // live until the last check.
    MoneyEntry receipt = moneyOfBooking(MoneyDocument::Receipt);
    MoneyEntry payment = moneyOfBooking(MoneyDocument::Payment);
    MoneyEntry refund = moneyOfBooking(MoneyDocument::Refund);
    AdviceNoteEntry vehicle = noteOfBooking(NoteKind::Vehicle);
    AdviceNoteEntry other = noteOfBooking(NoteKind::OtherCharge);
    struct Case {
        const char *what;
        std::function<Outcome()> save;
    };
    const QList<Case> cases = {
        {"a new receipt", [&] { return saveMoney(MoneyDocument::Receipt, receipt); }},
        {"the receipt edited",
         [&] {
             // The entry already holds the number drawn by the case before, which makes this save
             // an edit.
             receipt.amountText = "2600";
             return saveMoney(MoneyDocument::Receipt, receipt);
         }},
        {"a new payment", [&] { return saveMoney(MoneyDocument::Payment, payment); }},
        {"a new refund", [&] { return saveMoney(MoneyDocument::Refund, refund); }},
        {"a new vehicle advice note", [&] { return saveNote(NoteKind::Vehicle, vehicle); }},
        {"the vehicle note rewritten",
         [&] {
             // The rewrite is made by another user, so UPDATE_BY can show at the end that it took
             // place.
             vehicle.countText = "3";
             return AdviceNote_Rewrite(t.db(), NoteKind::Vehicle, vehicle, AdviceNote_Check(NoteKind::Vehicle, vehicle),
                                       "BASIL", now());
         }},
        {"a new other-charge note", [&] { return saveNote(NoteKind::OtherCharge, other); }},
        {"the receipt cancelled",
         [&] { return Cancel_Document(t.db(), CancelKind::MoneyReceipt, receipt.number, "WRONG PARTY", "BOSS"); }},
        {"the payment cancelled",
         [&] { return Cancel_Document(t.db(), CancelKind::Payment, payment.number, "WRONG PARTY", "BOSS"); }},
    };
    // EXPECT keeps the loop going after a failure, so the other cases are still counted, and
    // SCOPED_TRACE puts the name of the case into the message.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto saved = WindowWaits::handedOver(c.save);
        EXPECT_EQ(saved.calls, 1u);
        EXPECT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
    }
    // A number still at zero would mean that its save never handed one back.
    for (const qint64 number : {receipt.number, payment.number, refund.number, vehicle.number, other.number})
        EXPECT_GT(number, 0);
    EXPECT_EQ(statusOf("FRDB01", receipt.number), "CNCL");
    EXPECT_EQ(statusOf("FTCR01", payment.number), "CNCL");
    // The refund is not cancelled by any case, so it must still be approved after the receipt and
    // the payment were cancelled.
    EXPECT_EQ(statusOf("FTREF01", refund.number), "APPRV");
    // The edited amount reached the FRDB01 row, and the later cancellation left it there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND GRAND_TOTAL = 2600"), 1);
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02' AND DOC_NO = ?",
                       {vehicle.number})
                  .toString(),
              "BASIL");
}
