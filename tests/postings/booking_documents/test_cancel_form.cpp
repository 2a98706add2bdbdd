/*
 * Checks the cancellation form for a vehicle note and for a refund, from looking a number up to
 * the stored result. Enter in the number box loads the document onto the labels, and the cancel
 * button then acts on the document shown. After a cancellation the rows carry the CNCL status and
 * the reason in capitals, and the form is closed to a second one.
 */
#include "postings/cancellations/frm_CancelDocument.h"
#include "postings/posting_masters_data.h"
#include "support/form_fixture.h"
#include <QLabel>
#include <QPushButton>

namespace {

class CancelFormTest : public FormFixture {
protected:
    CancelFormTest()
    {
        addPostingMasters(t);
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
        // The note's total agrees with its parts, 2 vehicles at 1500 making 3000, and number 4 is
        // the only ANCP02 document, so looking up 5 is a miss.
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
               "VEH_BRANDID, VEH_NOS, VEH_RATE, GRAND_TOTAL, DOC_STATUS) VALUES ('ANCP02', 4, '2024-03-10 00:00:00', "
               "501, 'CBPT01', 120, 1, 2, 1500, 3000, 'APPRV')");
    }
    static QString text(QWidget *form, const char *label) { return child<QLabel>(form, label)->text(); }
};

// Runs a hit, a miss and another hit in one form, so that anything left over from an earlier
// look-up would show.
TEST_F(CancelFormTest, AMissClearsTheDisplayAndTheCancellationActsOnTheNoteShown)
{
    auto *form = new frm_CancelDocument(context, CancelKind::VehicleNote);
    auto *number = child<QLineEdit>(form, "txt_DocNO");
    auto *reason = child<QLineEdit>(form, "txt_ReasonCNCL");
    typeInto(number, "4");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(text(form, "lbl_PartyName"), " RAVI TRAVELS");
    EXPECT_EQ(text(form, "lbl_TotalAmount"), " 3000.00");

    typeInto(number, "5");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(text(form, "lbl_PartyName"), "") << "a miss leaves nothing on display";
    EXPECT_EQ(text(form, "lbl_TotalAmount"), " 0.00");
    typeInto(reason, "wrong");
    child<QPushButton>(form, "Cmd_CNCL")->click();
    // A reason has been typed, so what stops the cancellation is that no document is loaded.
    EXPECT_EQ(messages.texts().last(), "PLEASE ENTER DOCUMENT NO PROPERLY ...");

    typeInto(number, "4");
    QTest::keyClick(number, Qt::Key_Return);
    typeInto(reason, "wrong supplier");
    // The box now says 5 while note 4 is on display. The check on the stored reason below reads
    // note 4, the one the user can see.
    typeInto(number, "5");  // typed since, without Enter
    messages.answers = {MsgAnswer::Yes};
    child<QPushButton>(form, "Cmd_CNCL")->click();
    EXPECT_EQ(messages.texts().last(), "CANCELLATION SUCCESSFULLY DONE ....");
    EXPECT_EQ(t.scalar("SELECT REASON_CNCL FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02' AND DOC_NO = 4").toString(),
              "WRONG SUPPLIER");
    EXPECT_EQ(text(form, "lbl_Status"), " CNCL");
    EXPECT_FALSE(child<QPushButton>(form, "Cmd_CNCL")->isEnabled());
    EXPECT_TRUE(reason->isReadOnly());
    delete form;
}

TEST_F(CancelFormTest, ARefundIsShownAndBothItsCodesCancelledOnce)
{
    // A refund is two rows under one number, here 6, and both name FTREF01 in TO_ACC. The form is
    // given that number once and has to reach both.
    for (const char *code : {"FTREF01", "FTREF02"})
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, TO_BANKID, "
               "PAY_MODEID, BANK_ID, GRAND_TOTAL, TO_ACC, DOC_STATUS) VALUES (?, 6, '2024-03-10 00:00:00', 501, "
               "'CBPT01', 120, 3, 2, 0, 250, 'FTREF01', 'APPRV')",
               {QString(code)});
    auto *form = new frm_CancelDocument(context, CancelKind::Refund);
    EXPECT_EQ(form->windowTitle(), "CANCEL FUND TRANSFER REFUND FROM PARTY ( FTREF01)");
    EXPECT_EQ(text(form, "lbl_DocCode"), " FTREF01");
    auto *number = child<QLineEdit>(form, "txt_DocNO");
    typeInto(number, "6");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(text(form, "lbl_DBBank"), " CANARA BANK");
    EXPECT_EQ(text(form, "lbl_Amount"), " 250.00");
    typeInto(child<QLineEdit>(form, "txt_ReasonCNCL"), "paid twice");
    messages.answers = {MsgAnswer::Yes};
    child<QPushButton>(form, "Cmd_CNCL")->click();
    EXPECT_EQ(messages.texts().last(), "CANCELLATION SUCCESSFULLY DONE ....");
    // Selects by number alone, which is enough because these two rows are the only ones numbered
    // 6. A result of 1 would mean half the refund was still approved.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 6 AND DOC_STATUS = 'CNCL' AND "
                    "REASON_CNCL = 'PAID TWICE'"),
              2);
    EXPECT_EQ(text(form, "lbl_Status"), " CNCL");
    EXPECT_FALSE(child<QPushButton>(form, "Cmd_CNCL")->isEnabled());
    delete form;
}

} // namespace
