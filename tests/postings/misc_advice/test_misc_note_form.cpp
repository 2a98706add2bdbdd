/*
 * Drives the single advice note form through entry, question, save and display, for the credit
 * note and the debit note. Each test fills the boxes, queues the answer to the coming question,
 * presses the save button and then compares labels, messages and ledger rows. The refusal tests
 * also look at the number counter, since a number may be drawn only after the question is answered
 * with Yes.
 */
#include "misc_advice_form_fixture.h"
#include "postings/misc_advice/frm_MiscAdviceNote.h"
#include "support/refused_rows.h"
#include <QDateEdit>
#include <QRadioButton>

namespace {

class MiscNoteFormTest : public MiscAdviceFormFixture {
protected:
    // Fills a new note and answers the question with `answer`.
    void fillAndSave(frm_MiscAdviceNote &form, const QString &code, const QString &amount, MsgAnswer answer)
    {
        enterInto(&form, "txt_PartyCode", code);
        typeInto(child<QLineEdit>(&form, "txt_Desc"), "hotel refund");
        typeInto(child<QLineEdit>(&form, "txt_Amount"), amount);
        // The question is answered from this list while the save runs, so the answer has to be
        // queued before the button is pressed.
        messages.answers = {answer};
        press(&form, 3);
    }
};

} // namespace

TEST_F(MiscNoteFormTest, EachSetupSavesItsNoteAfterTheQuestionAndShowsItLocked)
{
    struct Case {
        const MiscNoteSetup *setup;
        // The ledger column that holds the amount: CR_AMT for the credit note, but DB_AMT for the
        // debit note.
        const char *creditColumn;
        const char *amountCaption;
    };
    // Both rounds share one database. Each document code counts its own numbers, so both notes are
    // expected to be number 1.
    for (const Case &c : {Case{&creditNoteSetup(), "CR_AMT", "ANCP AMOUNT"},
                          Case{&debitNoteSetup(), "DB_AMT", "ANDP AMOUNT"}}) {
        SCOPED_TRACE(c.setup->docCode.toStdString());
        // The messages are shared by both rounds, and the count of one below holds only if the
        // list starts empty.
        messages.shown.clear();
        frm_MiscAdviceNote form(context, *c.setup);
        showActive(&form);
        EXPECT_EQ(form.objectName(), c.setup->formName);
        // The labels show their text after a leading blank, the edit boxes do not. Number 0 stands
        // for a note that is not stored yet.
        EXPECT_EQ(label(&form, "lbl_DocCode"), " " + c.setup->docCode);
        EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
        EXPECT_EQ(child<QDateEdit>(&form, "txt_DocDate")->date(), QDate::currentDate());
        EXPECT_EQ(box(&form, "txt_Amount"), "0.00");
        EXPECT_EQ(label(&form, "lbl_AmtInWords"), "");

        enterInto(&form, "txt_PartyCode", "7");
        EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
        EXPECT_EQ(label(&form, "lbl_PartyType"), " CUSTOMER");
        typeInto(child<QLineEdit>(&form, "txt_Desc"), "hotel refund");
        EXPECT_EQ(box(&form, "txt_Desc"), "HOTEL REFUND");
        // The point is dropped and the digits stay, so 1.500 becomes 1500 and not one and a half.
        typeInto(child<QLineEdit>(&form, "txt_Amount"), "1.500");
        EXPECT_EQ(box(&form, "txt_Amount"), "1500") << "no decimal point can be typed";
        EXPECT_EQ(label(&form, "lbl_AmtInWords"), " One Thousand Five Hundred Rupees /-");

        messages.answers = {MsgAnswer::Yes};
        press(&form, 3);
        ASSERT_EQ(messages.shown.size(), 1) << messages.last().toStdString();
        EXPECT_TRUE(messages.shown[0].text.contains(QString(" %1 : ").arg(c.amountCaption)));
        // A column name cannot be bound as a query parameter, so it is put into the text; the
        // document code is bound.
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = 1 AND "
                                "PARTY_CODE = 7 AND DOC_DESC = 'HOTEL REFUND' AND %1 = 1500")
                            .arg(c.creditColumn),
                        {c.setup->docCode}),
                  1);
        EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
        EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
        // After the save the amount appears with two decimals, and the words gain "Only", which
        // they lacked during entry.
        EXPECT_EQ(box(&form, "txt_Amount"), "1500.00");
        EXPECT_EQ(label(&form, "lbl_AmtInWords"), " One Thousand Five Hundred Rupees Only /-");
        EXPECT_TRUE(label(&form, "lbl_CreatedByOn").startsWith(" ANITA - "));
        EXPECT_TRUE(child<QLineEdit>(&form, "txt_PartyCode")->isReadOnly());
        EXPECT_FALSE(child<QDateEdit>(&form, "txt_DocDate")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(&form, "Cmd_SrcParty")->isEnabled());

        // No answer is queued here: a second save would ask again and raise the message count
        // above one.
        QTest::keyClick(&form, Qt::Key_F3);
        EXPECT_EQ(messages.shown.size(), 1) << "F3 does nothing on a saved note";
        QTest::keyClick(&form, Qt::Key_F2);
        EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
        EXPECT_EQ(label(&form, "lbl_Status"), "");
        EXPECT_FALSE(child<QLineEdit>(&form, "txt_PartyCode")->isReadOnly());
        // Neither key has stored another note.
        EXPECT_EQ(rows(c.setup->docCode), 1);
    }
}

TEST_F(MiscNoteFormTest, AnEditedCodeIsLookedUpAgainAtTheSave)
{
    frm_MiscAdviceNote form(context, creditNoteSetup());
    showActive(&form);
    enterInto(&form, "txt_PartyCode", "7");
    typeInto(child<QLineEdit>(&form, "txt_PartyCode"), "8");  // no Enter: the name of 7 still shows
    EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
    typeInto(child<QLineEdit>(&form, "txt_Desc"), "X");
    typeInto(child<QLineEdit>(&form, "txt_Amount"), "10");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // The question already names party 8, so the lookup has to come before the question and not
    // just before the write.
    EXPECT_TRUE(messages.shown[0].text.contains(" PARTY NAME : SEA VIEW HOTEL"));
    // count() hands back the number the query selects, here the party code itself.
    EXPECT_EQ(count("SELECT PARTY_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP08'"), 8);
    EXPECT_EQ(label(&form, "lbl_PartyName"), " SEA VIEW HOTEL");

    QTest::keyClick(&form, Qt::Key_F2);
    // The masters have no party 12, so the save stops before any question and puts the focus back
    // on the code.
    typeInto(child<QLineEdit>(&form, "txt_PartyCode"), "12");
    messages.shown.clear();
    press(&form, 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED WITH ANCP, PLEASE ENTER PARTY CODE PROPERLY ...");
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(&form, "txt_PartyCode"));
}

TEST_F(MiscNoteFormTest, AnswerNoOrAZeroAmountWritesNothingAndDrawsNoNumber)
{
    frm_MiscAdviceNote form(context, debitNoteSetup());
    showActive(&form);
    fillAndSave(form, "7", "250", MsgAnswer::No);
    EXPECT_EQ(rows("ANDP08"), 0);
    EXPECT_FALSE(counter("ANDP08").isValid()) << "no number was drawn";
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(box(&form, "txt_PartyCode"), "7") << "the form stays as it was";

    QLineEdit *amount = child<QLineEdit>(&form, "txt_Amount");
    typeInto(amount, "");
    // The empty box is filled when it loses the focus, so the focus has to move before the text is
    // compared.
    child<QLineEdit>(&form, "txt_Desc")->setFocus();
    EXPECT_EQ(amount->text(), "0.00") << "an amount box left empty becomes 0.00";
    messages.shown.clear();
    // A zero amount is refused before the question, so no answer is queued.
    press(&form, 3);
    EXPECT_EQ(messages.last(), "AMOUNT CANNOT BE ZERO ....");
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(rows("ANDP08"), 0);
}

TEST_F(MiscNoteFormTest, AFailedSaveShowsNoNumberAndTheNextSaveDrawsAFreshOne)
{
    frm_MiscAdviceNote form(context, creditNoteSetup());
    showActive(&form);
    refuseLedgerRowsOf(t, "ANCP08");
    // The user says Yes and number 1 is drawn before the row is refused. That number is not used
    // again: the retry below gets 2 although it stores the first row.
    fillAndSave(form, "7", "250", MsgAnswer::Yes);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0") << "a number is shown only once stored";
    EXPECT_EQ(label(&form, "lbl_Status"), "") << "the form stays open for entry";

    acceptLedgerRowsAgain(t);
    messages.answers = {MsgAnswer::Yes};
    // The form kept its entries after the failure, so pressing save again is enough.
    press(&form, 3);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP08' AND DOC_NO = 2"), 1);
    EXPECT_EQ(rows("ANCP08"), 1);
}

TEST_F(MiscNoteFormTest, APickInThePartySearchFillsTheCodeNameAndType)
{
    frm_MiscAdviceNote form(context, debitNoteSetup());
    showActive(&form);
    // No Return is sent afterwards: the pick itself has to fill the name and the type.
    pickParty(&form, "Cmd_SrcParty", "8");
    EXPECT_EQ(box(&form, "txt_PartyCode"), "8");
    EXPECT_EQ(label(&form, "lbl_PartyName"), " SEA VIEW HOTEL");
    EXPECT_EQ(label(&form, "lbl_PartyType"), " VENDOR");
}
