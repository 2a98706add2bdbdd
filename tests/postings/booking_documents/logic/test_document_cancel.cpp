/*
 * Checks that cancelling a document reaches all the ledger rows stored under its number and the
 * codes of its kind. The helpers insert rows straight into M_TBL_TRANSACTION, so these tests do
 * not lean on the code that saves documents. Cancel_Read then supplies what is shown,
 * Cancel_Question words the confirmation from that result, and Cancel_Document writes the status,
 * reason and user. Results are checked by counting rows and by reading the document again.
 */
#include "booking_documents_fixture.h"
#include "postings/cancellations/document_cancel.h"

namespace {

// A money document is stored as two rows per booking, which share DOC_NO and DOC_SLNO and differ
// in DOC_CODE. A bulk document repeats the pair with another DOC_SLNO, so two bookings under one
// number make four rows; the expected counts follow from that.
class DocumentCancelTest : public BookingDocumentsFixture {
protected:
    DocumentCancelTest()
    {
        // The bulk tests put their second pair on booking 121; with one booking they could not
        // tell a total from a single amount.
        addBooking(121, "APPRV");
        // The note test expects these names, INNOVA and GUIDE, where its ledger rows hold the
        // codes 1 and O1.
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('ANCP03', 'O1', 'GUIDE')");
    }
    // One pair of a receipt under `number` for `booking`.
    void addReceiptPair(qint64 number, qint64 slno, qint64 booking, const QString &amount)
    {
        // Both rows of the pair carry the full amount. A total taken over both codes would count
        // the money twice: 700 and 300 would give 2000, not the 1000.00 the question must state.
        for (const char *code : {"FRDB01", "FRCR01"})
            t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, "
                   "IN_DOCNO, TO_BANKID, PAY_MODEID, BANK_ID, GRAND_TOTAL, DOC_STATUS, CREATED_BY, CREATED_ON) VALUES "
                   "(?, ?, ?, '2024-03-05 00:00:00', 501, 'CBPT01', ?, 2, 1, 0, ?, 'APPRV', 'ANITA', "
                   "'2024-03-05 10:00:00')",
                   {code, number, slno, booking, amount});
    }
    // One pair of a payment or refund under `number` for `booking`.
    void addTransferPair(const QString &code, const QString &partner, qint64 number, qint64 slno, qint64 booking,
                         const QString &amount, const QString &date)
    {
        // The first code goes into TO_ACC of both rows, the partner's included. The date is a
        // parameter because it decides which pair of a bulk number is shown.
        for (const QString &c : {code, partner})
            t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, "
                   "IN_DOCNO, TO_BANKID, PAY_MODEID, BANK_ID, GRAND_TOTAL, TO_ACC, DOC_STATUS) VALUES "
                   "(?, ?, ?, ?, 501, 'CBPT01', ?, 3, 2, 0, ?, ?, 'APPRV')",
                   {c, number, slno, date, booking, amount, code});
    }
    // Counts across all codes and numbers, so a cancellation that spilled over onto another
    // document would raise the result too.
    qint64 cancelledRows() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL'"); }
};

TEST_F(DocumentCancelTest, ABulkReceiptNumberCancelsEveryPairAndNeverStampsTwice)
{
    addReceiptPair(9, 0, 120, "700");
    addReceiptPair(9, 1, 121, "300");
    const ReadResult<CancelShown> shown = Cancel_Read(t.db(), CancelKind::MoneyReceipt, 9);
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->partyName, "RAVI TRAVELS");
    EXPECT_EQ(shown->values.at(0), "STATE BANK");
    // Both pairs have the same date, so it is DOC_SLNO 0 with its 700 that is shown, not DOC_SLNO
    // 1 with 300.
    EXPECT_EQ(shown->values.at(4), "700.00") << "the first row in the stated order";
    EXPECT_EQ(shown->status, "APPRV");
    // Every pair is cancelled: the question names them all and their total.
    EXPECT_TRUE(Cancel_Question(CancelKind::MoneyReceipt, *shown)
                    .endsWith("\r\n PARTY NAME : RAVI TRAVELS\r\n NO OF CBPT : 2\r\n TOTAL AMOUNT INR : 1000.00\r\n"
                              " ARE YOU SURE WANT TO PROCEED WITH CANCELLATION (Y/N) ?"))
        << Cancel_Question(CancelKind::MoneyReceipt, *shown).toStdString();

    // The reason is passed with blanks around it and must be stored trimmed, as the exact match on
    // 'DUPLICATE' below shows.
    ASSERT_TRUE(Cancel_Document(t.db(), CancelKind::MoneyReceipt, 9, " DUPLICATE ", "BOSS").ok);
    EXPECT_EQ(cancelledRows(), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REASON_CNCL = 'DUPLICATE' AND CNCL_BY = 'BOSS'"), 4);

    // Another reason and another user are given on purpose: had the second attempt written
    // anything, a search for OTHER would find it.
    const Outcome again = Cancel_Document(t.db(), CancelKind::MoneyReceipt, 9, "SECOND", "OTHER");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CNCL_BY = 'OTHER'"), 0);
    // A cancelled document can still be read, which is how its status and the first reason come
    // back.
    const ReadResult<CancelShown> after = Cancel_Read(t.db(), CancelKind::MoneyReceipt, 9);
    EXPECT_EQ(after->status, "CNCL");
    EXPECT_EQ(after->reason, "DUPLICATE");
}

TEST_F(DocumentCancelTest, AReceiptOfOneBookingAsksWithItsOwnAmount)
{
    addReceiptPair(9, 0, 120, "700");
    const ReadResult<CancelShown> shown = Cancel_Read(t.db(), CancelKind::MoneyReceipt, 9);
    ASSERT_TRUE(shown.isFound());
    // Counts bookings, not rows: the one pair is two rows but one booking.
    EXPECT_EQ(shown->bookings, 1);
    // With one booking the NO OF CBPT line is left out and the amount line reads AMOUNT INR
    // instead of TOTAL AMOUNT INR.
    const QStringList lines = Cancel_Question(CancelKind::MoneyReceipt, *shown).split("\r\n");
    ASSERT_EQ(lines.size(), 6) << "the six lines of a receipt of one booking";
    EXPECT_EQ(lines[3], " PARTY NAME : RAVI TRAVELS");
    EXPECT_EQ(lines[4], " AMOUNT INR : 700.00");
}

TEST_F(DocumentCancelTest, NotesAreShownWhateverTheirStatusAndCancelledAlone)
{
    // A note is one row, not a pair. Both notes have number 4 and differ in DOC_CODE, so a
    // cancellation that matched on the number alone would take both.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, VEH_BRANDID, "
           "VEH_NOS, VEH_RATE, GRAND_TOTAL, TO_ACC, DOC_STATUS) VALUES ('ANCP02', 4, '2024-03-10 00:00:00', 501, "
           "'CBPT01', 120, 1, 2, 1500, 3000, 'ANCP02', 'PND'), ('ANCP03', 4, '2024-03-10 00:00:00', 501, 'CBPT01', "
           "120, NULL, NULL, NULL, 1500, 'O1', 'APPRV')");
    // An other-charge note keeps its count and rate in columns of its own: 3 at 500 makes the 1500
    // of its total.
    t.exec("UPDATE M_TBL_TRANSACTION SET OTHRCHRG_QTY = 3, OTHRCHRG_RATE = 500 WHERE DOC_CODE = 'ANCP03'");
    const ReadResult<CancelShown> vehicle = Cancel_Read(t.db(), CancelKind::VehicleNote, 4);
    ASSERT_TRUE(vehicle.isFound());
    EXPECT_EQ(vehicle->values, QStringList({"INNOVA", "2", "1500.00", "3000.00"}));
    EXPECT_EQ(vehicle->status, "PND");
    const ReadResult<CancelShown> other = Cancel_Read(t.db(), CancelKind::OtherChargeNote, 4);
    ASSERT_TRUE(other.isFound());
    // The total stands here as plain 1500, while the question below formats the same amount as
    // 1500.00.
    EXPECT_EQ(other->values, QStringList({"GUIDE", "3", "500.00", "1500"}));
    EXPECT_TRUE(Cancel_Question(CancelKind::OtherChargeNote, *other).contains(" AMOUNT INR : 1500.00\r\n"));

    ASSERT_TRUE(Cancel_Document(t.db(), CancelKind::VehicleNote, 4, "WRONG", "BOSS").ok);
    EXPECT_EQ(cancelledRows(), 1) << "the other-charge note of the same number stays";
    // Nothing was stored under number 5, and the read says so instead of returning an empty note.
    EXPECT_TRUE(Cancel_Read(t.db(), CancelKind::VehicleNote, 5).isNotFound());
}

TEST_F(DocumentCancelTest, RefusalsBeforeTheQuestion)
{
    // An empty message means the request may go on. A reason of blanks counts as missing, and the
    // longest reason allowed depends on the kind: 501 characters are refused for an other-charge
    // note and 500 pass, while a receipt already refuses 51.
    EXPECT_EQ(Cancel_Check(CancelKind::VehicleNote, false, "X").message, "PLEASE ENTER DOCUMENT NO PROPERLY ...");
    EXPECT_EQ(Cancel_Check(CancelKind::VehicleNote, true, "   ").message, "MENTION REASON FOR CANCELLATION...");
    EXPECT_EQ(Cancel_Check(CancelKind::OtherChargeNote, true, QString(501, 'R')).message,
              "REASON CNCL CANNOT BE LONGER THAN 500 CHARACTERS ....");
    EXPECT_EQ(Cancel_Check(CancelKind::MoneyReceipt, true, QString(51, 'R')).message,
              "REASON FOR CNCL CANNOT BE LONGER THAN 50 CHARACTERS ....");
    EXPECT_TRUE(Cancel_Check(CancelKind::OtherChargeNote, true, QString(500, 'R')).message.isEmpty());
}

TEST_F(DocumentCancelTest, PaymentsAndRefundsCancelBothCodesOfEveryPairOnce)
{
    struct Case {
        CancelKind kind;
        const char *code, *partner, *question;
    };
    // Payments and refunds follow the same rules under different codes and a different opening
    // line, so one body runs for both.
    for (const Case &c : {Case{CancelKind::Payment, "FTCR01", "FTDB01", " YOU ARE ABOUT TO CANCEL PAYMENT TO PARTY ..."},
                          Case{CancelKind::Refund, "FTREF01", "FTREF02", " YOU ARE ABOUT TO CANCEL REFUND FROM PARTY ..."}}) {
        // A bulk number: the later-dated pair is the one shown.
        addTransferPair(c.code, c.partner, 9, 0, 120, "700", "2024-03-05 00:00:00");
        addTransferPair(c.code, c.partner, 9, 1, 121, "300", "2024-03-07 00:00:00");
        // Number 10 has the same codes and the same booking 120 as number 9. It is there to show
        // that the cancellation keeps to its own number.
        addTransferPair(c.code, c.partner, 10, 0, 120, "50", "2024-03-07 00:00:00");
        const ReadResult<CancelShown> shown = Cancel_Read(t.db(), c.kind, 9);
        ASSERT_TRUE(shown.isFound());
        // The 300.00 belongs to the pair of 7 March, although the pair of 5 March has the lower
        // DOC_SLNO: here the date comes first.
        EXPECT_EQ(shown->values, QStringList({"CANARA BANK", "CHEQUE", "", "", "300.00", ""}));
        EXPECT_TRUE(Cancel_Question(c.kind, *shown).startsWith(QString(c.question) + "\r\n DOCUMNT NO : 9\r\n"));
        EXPECT_TRUE(Cancel_Question(c.kind, *shown).contains("\r\n NO OF CBPT : 2\r\n TOTAL AMOUNT INR : 1000.00\r\n"))
            << "a bulk payment is cancelled whole";

        ASSERT_TRUE(Cancel_Document(t.db(), c.kind, 9, "WRONG PARTY", "BOSS").ok);
        // Two pairs of two codes make four rows, and each must carry the user as well as the
        // status.
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL' AND DOC_CODE IN (?, ?) "
                        "AND DOC_NO = 9 AND CNCL_BY = 'BOSS'",
                        {c.code, c.partner}),
                  4);
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL' AND DOC_NO = 10"), 0);
        EXPECT_FALSE(Cancel_Document(t.db(), c.kind, 9, "AGAIN", "OTHER").ok);
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CNCL_BY = 'OTHER'"), 0);
        EXPECT_EQ(Cancel_Read(t.db(), c.kind, 9)->reason, "WRONG PARTY");
        // Clears the ledger so that the refund pass starts with its own documents alone. The
        // CBPT01 rows stay because they are the bookings that the next pass refers to.
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE <> 'CBPT01'");
    }
}

} // namespace
