/*
 * Drives the bank posting and fund transfer forms as a user would, by typing, picking from lists
 * and pressing function keys, then looks at labels, messages and ledger rows. F2 starts a new
 * document, F3 saves and F4 prints. Answers to the forms' questions are queued in messages.answers
 * before the key is pressed, and what the forms said is read from messages afterwards. The fixture
 * holds one open form at a time, and its helpers look widgets up by name in that form.
 */
#include "postings/bank/frm_BankPosting.h"
#include "postings/bank/frm_FTCB01.h"
#include "postings/posting_masters_data.h"
#include "support/refused_rows.h"
#include "support/form_fixture.h"
#include "support/unstorable_characters.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <functional>
#include <memory>

namespace {

class BankForms : public FormFixture {
protected:
    BankForms()
    {
        // The forms' dates follow the default locale, so it is fixed before a form opens. The
        // destructor puts the C locale back for the tests that run after this one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~BankForms() override
    {
        // The form goes first, while the fixture's base part that it was built on still exists. A
        // report preview is a top-level window that the form pointer does not cover, so it is
        // closed by name. Closing may only queue the deletion, and the event loop is no longer
        // running to carry it out, hence the explicit flush.
        form.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    // Replaces the form already open, so a widget pointer taken from the earlier form is dangling
    // after this call. The new form is built before the old one is deleted.
    template <typename Form, typename... Args>
    Form *open(Args... args)
    {
        auto *made = new Form(context, args...);
        form.reset(made);
        showActive(made);
        return made;
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QComboBox *list(const char *name) { return child<QComboBox>(form.get(), name); }
    QString label(const char *name) { return child<QLabel>(form.get(), name)->text(); }
    // The toolbar numbers match the function keys: 3 is save, as F3, and 4 is print, as F4.
    QAction *button(int number) { return form->findChild<QAction *>(QString("Toolbar1_%1").arg(number)); }
    // Counts the whole ledger whatever the document code, so a saved transfer adds two.
    qint64 rows() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION"); }

    std::unique_ptr<QWidget> form;
};

} // namespace

TEST_F(BankForms, TheAmountBoxTakesDigitsBackspaceAndOnePointAfterADigit)
{
    open<frm_BankPosting>(BankTwin::Debit);
    auto *amount = box("txt_Amount");
    EXPECT_EQ(amount->text(), " 0.00");
    struct Key {
        const char *typed;
        const char *after;
    };
    amount->setFocus();
    amount->selectAll();
    // The first point is refused because no digit stands before it, and the selected text stays,
    // so the 7 then replaces all of it. Letters, signs, blanks and a second point leave the text
    // as it was.
    for (const Key &k : {Key{".", " 0.00"}, Key{"7", "7"}, Key{"a-+ ", "7"}, Key{".", "7."}, Key{".", "7."},
                         Key{"5", "7.5"}, Key{"x", "7.5"}}) {
        QTest::keyClicks(amount, k.typed);
        EXPECT_EQ(amount->text(), k.after) << "after " << k.typed;
    }
    EXPECT_EQ(label("lbl_AmountInWords"), " Eight Rupees Only /-") << "7.5 goes to the even rupee";
    // Three backspaces take 7.5 to 7., then 7, then nothing, and the emptied box fills itself with
    // 0.00.
    QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClick(amount, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), "0.00");
    EXPECT_EQ(label("lbl_AmountInWords"), "  Rupees Only /-");
    // The digits replace the refilled 0.00 instead of being added to it, otherwise the box would
    // not end at 250.50.
    QTest::keyClicks(amount, "250");
    QTest::keyClicks(amount, ".5");
    // Leaving the box is what pads 250.5 to two decimals. The words round a half to the even
    // rupee, so 250.5 reads as 250, just as 7.5 read as 8 above.
    box("txt_Remarks")->setFocus();
    EXPECT_EQ(amount->text(), "250.50");
    EXPECT_EQ(label("lbl_AmountInWords"), " Two Hundred and Fifty Rupees Only /-");
}

TEST_F(BankForms, ADebitPostingIsSavedAsTypedShownLockedAndNewKeepsItsHeadAndBank)
{
    open<frm_BankPosting>(BankTwin::Debit);
    EXPECT_EQ(form->windowTitle(), "BANK DEBIT AMOUNT POSTING ( BDAP01 )");
    EXPECT_EQ(label("lbl_DocCode"), " BDAP01");
    EXPECT_EQ(label("lbl_AccDesc"), " BANK CHARGES");
    list("Cmb_Bank")->setCurrentText("STATE BANK");
    EXPECT_EQ(label("lbl_BankCode"), " 2");
    typeInto(box("txt_Remarks"), "quarterly");
    typeInto(box("txt_Amount"), "1500");
    // A save whose row is refused after the number was drawn shows no number;
    // the next save stores the posting under it.
    refuseLedgerRowsOf(t, "BDAP01");
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(box("txt_Amount"), Qt::Key_F3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    // The entry already has its number, but the label stays at 0 until a row is stored. The retry
    // then shows 1, not 2.
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    acceptLedgerRowsAgain(t);
    // Cleared so that the count below covers only the second save: one question, then one report.
    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(box("txt_Amount"), Qt::Key_F3);

    ASSERT_EQ(messages.shown.size(), 2) << messages.texts().join("\n").toStdString();
    // The question is asked while the cursor is still in the box, so it shows 1500 as typed; only
    // after the save does the box show 1500.00.
    EXPECT_TRUE(messages.shown[0].text.contains(" AMOUNT INR /- : 1500\r\n"));
    EXPECT_TRUE(messages.shown[1].text.startsWith("POSTING OF AMOUNT SUCCESSFULLY DONE .... "));
    EXPECT_DOUBLE_EQ(t.scalar("SELECT CR_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BDAP01'").toDouble(), 1500);
    EXPECT_EQ(t.scalar("SELECT REMARKS FROM M_TBL_TRANSACTION").toString(), "QUARTERLY");
    EXPECT_TRUE(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION").toString().startsWith("BDAP01 - RS 1500.00 DEBITED"));
    EXPECT_EQ(label("lbl_DocNO"), " 1");
    EXPECT_EQ(label("lbl_Status"), " APPRV");
    EXPECT_EQ(box("txt_Amount")->text(), "1500.00");
    EXPECT_TRUE(label("lbl_UpdBy").startsWith(" ANITA ON "));
    EXPECT_FALSE(button(3)->isEnabled());
    EXPECT_FALSE(box("txt_Amount")->isEnabled());
    // No answer is queued here: on a locked form F3 must not store a second row.
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(rows(), 1);

    // A new posting clears the number, status, remarks and amount and unlocks the boxes, but keeps
    // the chosen bank for a run of postings to one account.
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_EQ(label("lbl_Status"), "");
    EXPECT_EQ(box("txt_Remarks")->text(), "");
    EXPECT_EQ(box("txt_Amount")->text(), " 0.00");
    EXPECT_EQ(list("Cmb_Bank")->currentText(), "STATE BANK") << "the next posting starts with the last bank";
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_TRUE(box("txt_Amount")->isEnabled());
}

TEST_F(BankForms, ACreditPostingOfZeroIsPosted)
{
    open<frm_BankPosting>(BankTwin::Credit);
    EXPECT_EQ(label("lbl_DocCode"), " BCAP01");
    // Only the description is typed. The amount keeps the 0.00 it opened with, which a posting
    // accepts although a transfer refuses it.
    typeInto(box("txt_Remarks"), "nil interest");
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(t.scalar("SELECT AMT_INWORDS FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BCAP01'").toString(), "Rupees Only /-");
    EXPECT_EQ(label("lbl_Status"), " APPRV");
}

TEST_F(BankForms, ATransferRefusesOneBankAHalfRupeeAndNoInstrumentThenSavesAndPrints)
{
    open<frm_FTCB01>();
    EXPECT_EQ(label("lbl_DocCode"), " BTCR01");
    // Because both lists start on the same entry, an untouched transfer meets the same-bank
    // refusal first, even though 0.50 is also too small.
    EXPECT_EQ(label("lbl_FrmBankCode"), label("lbl_ToBankCode")) << "both lists show the first bank";
    EXPECT_FALSE(button(4)->isEnabled());
    typeInto(box("txt_Amount"), "0.50");
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(messages.last(), "FUND TRANSFER CANNOT BE DONE WITH SAME BANK ....");

    list("Cmb_FrmBank")->setCurrentText("STATE BANK");
    list("Cmb_ToBank")->setCurrentText("CANARA BANK");
    list("Cmb_PayMode")->setCurrentText("CHEQUE");
    EXPECT_EQ(label("lbl_ModeID"), " 2");
    // With two different banks the same 0.50 is now reached and refused, and the cursor is put in
    // the box at fault. The instrument number is tested last, once the amount is good.
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLS ENTER AMOUNT PROPERLY ......");
    EXPECT_TRUE(box("txt_Amount")->hasFocus());
    typeInto(box("txt_Amount"), "150");
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLS ENTER INTRUMENT NO .......");
    EXPECT_TRUE(box("txt_InstrNO")->hasFocus());
    EXPECT_EQ(rows(), 0);

    typeInto(box("txt_InstrNO"), "neft 77");
    typeInto(box("txt_Amount"), "150");
    // Refusing the second row of the pair must leave the ledger empty, and the label must not show
    // the number that was drawn.
    refuseLedgerRowsOf(t, "BTDB01");
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label("lbl_DocNO"), " 0") << "a number is shown only once stored";
    EXPECT_EQ(rows(), 0);
    acceptLedgerRowsAgain(t);
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_TRUE(messages.last().startsWith("BANK TRANSFER SUCCESSFULLY DONE .... ")) << messages.last().toStdString();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(t.scalar("SELECT INSTR_NO FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BTDB01'").toString(), "NEFT 77");
    EXPECT_EQ(label("lbl_DocNO"), " 1");
    EXPECT_EQ(label("lbl_DocStatus"), " APPRV");
    EXPECT_EQ(label("lbl_UpdateBY"), " ANITA ON DATE : " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // An approved transfer swaps the two buttons: saving closes and printing opens.
    EXPECT_FALSE(button(3)->isEnabled());
    EXPECT_TRUE(button(4)->isEnabled());
    EXPECT_FALSE(list("Cmb_FrmBank")->isEnabled());

    QTest::keyClick(form.get(), Qt::Key_F4);
    auto *preview = topLevel<QWidget>("ReportPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), "INTER BANK TRANSFER");

    // The preview is a window of its own and may have taken the activation, so the form is brought
    // back before it gets the next key.
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    // Unlike a posting, a new transfer keeps nothing: the banks go back to the first entry too,
    // and printing is closed again.
    EXPECT_EQ(box("txt_InstrNO")->text(), "");
    EXPECT_EQ(box("txt_Amount")->text(), "0.00");
    EXPECT_EQ(list("Cmb_ToBank")->currentText(), ".") << "the lists back on their first entries";
    EXPECT_FALSE(button(4)->isEnabled());
}

// A character pasted into a typed box is refused in the box's caption, named,
// with the box in focus, before anything is asked or written: a posting's
// description is never refused as the ledger's DOC_DESC it goes into.
TEST_F(BankForms, APastedCharacterThatCannotBeStoredIsNamedInTheCaptionOfItsBox)
{
    // Opening and filling are kept as functions because each form must be created when its case
    // runs, and the box is looked up by name only after that.
    const struct {
        const char *form;
        std::function<void()> open;
        // Gives the other boxes acceptable values, so that the pasted character is the one thing
        // left to refuse.
        std::function<void()> fill;
        const char *box;
    } cases[] = {
        {"a debit posting", [this] { open<frm_BankPosting>(BankTwin::Debit); },
         [this] { typeInto(box("txt_Amount"), "1500"); }, "txt_Remarks"},
        {"a credit posting", [this] { open<frm_BankPosting>(BankTwin::Credit); },
         [this] { typeInto(box("txt_Amount"), "1500"); }, "txt_Remarks"},
        {"a transfer's instrument", [this] { open<frm_FTCB01>(); },
         [this] {
             list("Cmb_FrmBank")->setCurrentText("STATE BANK");
             list("Cmb_ToBank")->setCurrentText("CANARA BANK");
             typeInto(box("txt_Amount"), "150");
         },
         "txt_InstrNO"},
        {"a transfer's remarks", [this] { open<frm_FTCB01>(); },
         [this] {
             list("Cmb_FrmBank")->setCurrentText("STATE BANK");
             list("Cmb_ToBank")->setCurrentText("CANARA BANK");
             // The remarks case needs an instrument number as well, since a blank one would be
             // refused in its place.
             typeInto(box("txt_InstrNO"), "neft 77");
             typeInto(box("txt_Amount"), "150");
         },
         "txt_Remarks"},
    };
    for (const auto &c : cases) {
        c.open();
        for (const UnstorableCharacter &character : unstorableCharacters()) {
            SCOPED_TRACE(std::string(c.form) + ", " + character.what);
            // The form stays open through all the characters of a case, so its boxes are filled
            // again before each paste.
            c.fill();
            pasteInto(box(c.box), character.pasted);
            // Leaves only the messages of this key press. No answer is queued, and the single
            // expected text shows that the refusal came before any question.
            messages.shown.clear();
            QTest::keyClick(form.get(), Qt::Key_F3);
            // The caption is read from the form, so the expected message follows the wording on
            // screen. An empty one would make the comparison worthless, hence the assertion.
            const QString caption = captionOf(box(c.box));
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_EQ(messages.texts().join(" | ").toStdString(), refusalIn(caption, character).toStdString());
            EXPECT_TRUE(box(c.box)->hasFocus());
        }
    }
    EXPECT_EQ(rows(), 0);
}

// A head list with nothing in it says where heads are made; once made, it
// shows its heads and its own tooltip.
TEST_F(BankForms, AnEmptyHeadListSaysWhereItsHeadsAreMade)
{
    const auto where = [](const char *code) {
        return QString("No account heads of %1 yet: an administrator adds them in MASTER > DOCUMENT-A/C CODES "
                       "COMBINATION.")
            .arg(code);
    };
    struct Case {
        std::function<void()> openForm;
        const char *list, *code;
    };
    // The transfer form appears twice because its two head lists belong to different codes: the
    // paying list to BTCR01, the receiving list to BTDB01.
    const QList<Case> cases = {{[this] { open<frm_BankPosting>(BankTwin::Debit); }, "Cmb_AccCode", "BDAP01"},
                               {[this] { open<frm_BankPosting>(BankTwin::Credit); }, "Cmb_AccCode", "BCAP01"},
                               {[this] { open<frm_FTCB01>(); }, "Cmb_FrmAccCode", "BTCR01"},
                               {[this] { open<frm_FTCB01>(); }, "Cmb_ToAccCode", "BTDB01"}};
    // The heads are removed before a form is opened, because a form fills its lists as it opens.
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        c.openForm();
        EXPECT_EQ(list(c.list)->count(), 0);
        EXPECT_EQ(list(c.list)->placeholderText(), "None yet: see DOCUMENT-A/C CODES COMBINATION");
        EXPECT_EQ(list(c.list)->toolTip(), where(c.code));
    }
    // One head for each code, so every list must show exactly one and not the heads of another
    // code.
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
           "('BDAP01', 'B01', 'BANK CHARGES'), ('BCAP01', 'B02', 'INTEREST'), ('BTCR01', 'T01', 'TRANSFER OUT'), "
           "('BTDB01', 'T02', 'TRANSFER IN')");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Opening the form again is what picks up the new heads. The hint and its tooltip must
        // then be gone, not left beside a filled list.
        c.openForm();
        EXPECT_EQ(list(c.list)->count(), 1);
        EXPECT_EQ(list(c.list)->placeholderText(), "");
        EXPECT_EQ(list(c.list)->toolTip(), "");
    }
}
