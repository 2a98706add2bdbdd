/*
 * Drives the fund adjustment form through its fields and toolbar and compares its labels with the
 * ledger table. Return in the party and booking fields looks them up and shows the name, date and
 * balance. Save checks the entry first, then asks a question, and writes just one row on Yes; the
 * form is then locked until New.
 */
#include "postings/fund_adjustment/booking_ledger_data.h"
#include "postings/fund_adjustment/frm_FAAN01.h"
#include "support/refused_rows.h"
#include "support/form_fixture.h"
#include "support/locked_fields.h"
#include <QComboBox>
#include <QLabel>

namespace {

// One open booking, 57 of party 7 with 1000.00, is enough for the form to find.
class FaanFormTest : public FormFixture {
protected:
    FaanFormTest()
    {
        addBookingLedgerMasters(t);
        addBooking(t, 57, 7, "1000.00");
    }
    static QString label(QObject *form, const char *name) { return child<QLabel>(form, name)->text(); }
    static void enterInto(QObject *form, const char *name, const QString &text)
    {
        QLineEdit *field = child<QLineEdit>(form, name);
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

TEST_F(FaanFormTest, ShowsTheBalanceSavesAfterTheQuestionAndShowsTheAdjustmentLocked)
{
    frm_FAAN01 form(context);
    showActive(&form);
    EXPECT_EQ(label(&form, "lbl_DocCode"), " FAAN01");
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(label(&form, "lbl_CBPTBalance"), " 0.00");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_FAANType")->currentText(), "DEBIT (+)");

    enterInto(&form, "txt_PartyCode", "7");
    EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
    enterInto(&form, "txt_CBPTNo", "57");
    EXPECT_FALSE(label(&form, "lbl_CBPTDate").trimmed().isEmpty());
    EXPECT_EQ(label(&form, "lbl_CBPTBalance"), " 1000.00");
    // Index 1 is the credit type, so saving 100 must lower the balance.
    child<QComboBox>(&form, "Cmb_FAANType")->setCurrentIndex(1);
    typeInto(child<QLineEdit>(&form, "txt_Amount"), "100");
    // The words follow the typing, with no Return needed.
    EXPECT_EQ(label(&form, "lbl_InWords"), " One Hundred Rupees Only /-");
    // Typed in small letters, yet the stored row is looked for below in capitals.
    typeInto(child<QLineEdit>(&form, "txt_Remarks"), "late checkout");

    // A save whose row is refused after the number was drawn shows no number;
    // the next save stores the adjustment under it.
    refuseLedgerRowsOf(t, "FAAN01");
    // The answer is set before the press, because the question comes up while the save is running.
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    acceptLedgerRowsAgain(t);
    messages.shown.clear();

    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // The question comes first and the success message second; an extra message would mean another
    // step in between.
    ASSERT_EQ(messages.texts().size(), 2) << messages.last().toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(" AMOUNT : 100.00"));
    EXPECT_EQ(messages.last(), "FUND ADJ ADVICE NOTE SUCCESSFULLY DONE ...");
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    // The balance is read again after the save: 1000.00 - 100.00 = 900.00.
    EXPECT_EQ(label(&form, "lbl_CBPTBalance"), " 900.00");
    EXPECT_EQ(child<QLineEdit>(&form, "txt_Amount")->text(), "100.00");
    EXPECT_EQ(lockedFieldsAmiss(&form, {"txt_Amount", "Cmb_FAANType"}), QStringList());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01' AND DOC_NO = 1 AND "
                    "REMARKS = 'LATE CHECKOUT' AND CR_AMT = 100"),
              1);

    messages.shown.clear();
    press(&form, 3);
    EXPECT_TRUE(messages.shown.isEmpty()) << "a saved adjustment is not saved again";
    // New clears the number and the status and opens the fields again, but leaves the chosen type.
    press(&form, 2);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(label(&form, "lbl_Status"), "");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_FAANType")->currentText(), "CREDIT (-)") << "New keeps the type";
    EXPECT_FALSE(child<QLineEdit>(&form, "txt_Amount")->isReadOnly());
}

TEST_F(FaanFormTest, ABookingOfAnotherPartyIsRefusedWithNothingWritten)
{
    addBooking(t, 58, 8, "400.00");
    frm_FAAN01 form(context);
    showActive(&form);
    enterInto(&form, "txt_PartyCode", "7");
    enterInto(&form, "txt_CBPTNo", "58");
    EXPECT_EQ(label(&form, "lbl_CBPTDate"), "");
    EXPECT_EQ(label(&form, "lbl_CBPTBalance"), " 0.00");
    // A Yes stands ready although no question is expected: if the form asked before checking, the
    // question would appear in the messages below.
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.texts(), QStringList{"PLEASE ENTER CBPT NO PROPERLY ..."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FAAN01'"), 0);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
}
