/*
 * Drives the voucher form as a user would, by keys, clicks and list picks, and checks its labels
 * and locks, the messages it shows and the ledger rows it writes. Message boxes are answered from
 * a scripted list, so the answers must be set before the key or click that raises the question. A
 * save runs from the refusal checks through the question to the writing of the pair, after which
 * the form shows the voucher locked. Some tests open the form for both twins in turn, on one
 * database.
 */
#include "voucher_form_fixture.h"
#include "app/field_lock.h"
#include "app/masked_date_box.h"
#include "support/unstorable_characters.h"
#include <QDateEdit>
#include <QDialog>
#include <QToolBar>
#include <functional>

using VoucherForm = VoucherFormFixture;

namespace {

// What a form just opened must show for one twin. An empty string is an expected value too: the
// income's balance label is blank until a party is shown.
struct Opening {
    VoucherTwin twin;
    const char *name, *caption, *code, *bankCaption;
    QStringList heads, ownBanks;
    const char *balance;
};

class VoucherOpening : public VoucherFormFixture, public ::testing::WithParamInterface<Opening> {};

void PrintTo(const Opening &o, std::ostream *os) { *os << o.name; }

} // namespace

TEST_P(VoucherOpening, ANewVoucherInCashWithItsListsAndSaveOn)
{
    const Opening &o = GetParam();
    // A bank with a negative number separates the two lists: the expense offers PETTY among its
    // own banks, the income does not. It is added before the form opens, as the lists are read
    // right after.
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (-1, 'PETTY')");
    open(o.twin);
    EXPECT_EQ(form->objectName(), o.name);
    EXPECT_EQ(form->windowTitle(), o.caption);
    // The labels show their value after a leading blank, so the expected texts here and below
    // start with one, while an empty value is shown with no blank.
    EXPECT_EQ(label("lbl_DocCode"), QString(" ") + o.code);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_EQ(form->findChild<QDateEdit *>("txt_DocDate")->date(), QDate::currentDate());
    EXPECT_EQ(entries(list("Cmb_AccCode")), o.heads) << "by ACC_CODE";
    EXPECT_EQ(label("lbl_AccDesc"), " " + QString(o.twin == VoucherTwin::Expense ? "OFFICE RENT" : "COMMISSION"));
    EXPECT_EQ(entries(list("Cmb_DepBank")), o.ownBanks);
    EXPECT_EQ(entries(list("Cmb_Bank")), QStringList({"PETTY", ".", "CASH COUNTER", "STATE BANK", "CANARA BANK"}))
        << "every bank may be an instrument's bank";
    EXPECT_EQ(list("Cmb_PayMode")->currentText(), "CASH");
    EXPECT_EQ(label("lbl_PayModeID"), " 1");
    EXPECT_EQ(label("lbl_Balance"), o.balance);
    EXPECT_EQ(box("txt_Amount")->text(), "0.00");
    EXPECT_EQ(label("lbl_AmtInWords"), "");
    EXPECT_EQ(label("lbl_DocStatus"), "");
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_FALSE(button(4)->isEnabled()) << "Search Record is switched off for good";
    EXPECT_FALSE(button(5)->isEnabled());
    EXPECT_TRUE(box("txt_PartyCode")->hasFocus());
    EXPECT_EQ(form->findChild<QLineEdit *>("txt_CollectedBy") != nullptr, o.twin == VoucherTwin::Expense);
    EXPECT_TRUE(label("lbl_Balance").isEmpty() == (o.twin == VoucherTwin::Income));
}

// The search button can never be pressed: it is not shown, rather than shown
// greyed with a key in its caption that does nothing.
TEST_P(VoucherOpening, TheSearchThatCannotBePressedIsNotShown)
{
    open(GetParam().twin);
    auto *bar = form->findChild<QToolBar *>("Toolbar1");
    ASSERT_NE(bar, nullptr);
    // The toolbar is asked for the button it made for the action, since an action is no widget. A
    // button is visible only when the form around it is on screen, which the check of Print
    // confirms.
    EXPECT_FALSE(bar->widgetForAction(button(4))->isVisible());
    EXPECT_TRUE(bar->widgetForAction(button(5))->isVisible()) << "Print is only off until a voucher is shown";
}

INSTANTIATE_TEST_SUITE_P(
    Twins, VoucherOpening,
    ::testing::Values(Opening{VoucherTwin::Expense, "frm_APCM01", "AMOUNT PAYMENT CREDIT MISCELLANEOUS", "APCM01",
                              "PAID FROM  &BANK", {"E01", "E02"}, {"PETTY", "CASH COUNTER", "STATE BANK", "CANARA BANK"},
                              " 0.00"},
                      Opening{VoucherTwin::Income, "frm_FRDM01", "FUND RECV DEBIT MISCELLANEOUS ( FRDM01 )", "FRDM01",
                              "DEPOSITED TO &BANK", {"I01"}, {"CASH COUNTER", "STATE BANK", "CANARA BANK"}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VoucherForm, TheCashRuleEmptiesAndLocksTheInstrument)
{
    open(VoucherTwin::Expense);
    auto *number = box("txt_InstrNO");
    auto *date = form->findChild<MaskedDateBox *>("txt_InstrDate");
    auto *bank = list("Cmb_Bank");
    struct State {
        const char *mode;
        bool numberReadOnly, dateOpen, bankOpen;
        const char *bankShown;
    };
    // A new form starts in CASH, where the number box is read-only, so the mode is changed before
    // anything is typed.
    list("Cmb_PayMode")->setCurrentText("CHEQUE");
    typeInto(number, "chq 1");
    EXPECT_EQ(number->text(), "CHQ 1") << "capitals";
    date->setDate(QDate(2024, 3, 4));
    bank->setCurrentText("CANARA BANK");
    // The first pass keeps what was entered, CASH clears it, and the return to CHEQUE opens the
    // boxes again with the bank still at the dot entry.
    for (const State &s : {State{"CHEQUE", false, true, true, "CANARA BANK"}, State{"CASH", true, false, false, "."},
                           State{"CHEQUE", false, true, true, "."}}) {
        SCOPED_TRACE(s.mode);
        list("Cmb_PayMode")->setCurrentText(s.mode);
        EXPECT_EQ(number->isReadOnly(), s.numberReadOnly);
        EXPECT_EQ(date->isEnabled(), s.dateOpen);
        EXPECT_TRUE(bank->isEnabled()) << "read-only, not disabled";
        EXPECT_EQ(isFieldLocked(bank), !s.bankOpen);
        EXPECT_EQ(bank->currentText(), s.bankShown);
    }
    EXPECT_EQ(number->text(), "") << "cash emptied it; another mode does not bring it back";
    EXPECT_TRUE(date->isBlank());
    EXPECT_EQ(label("lbl_InstrBankID"), " 0");
}

TEST_F(VoucherForm, EnterShowsThePartyAndAnUnknownCodeKeepsTheBalance)
{
    // A credit of 250 with no debit makes the balance 250.00, a figure that can be told from the
    // default 0.00 when the unknown code must leave it alone.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, CR_AMT, DB_AMT, DOC_STATUS) "
           "VALUES ('APCM01', 9, 501, 250, 0, 'APPRV')");
    open(VoucherTwin::Expense);
    showParty();
    EXPECT_EQ(label("lbl_PartyName"), " RAVI TRAVELS");
    EXPECT_EQ(label("lbl_PartyType"), " VENDOR");
    EXPECT_EQ(label("lbl_Balance"), " 250.00");
    // The focus is checked only after pending events have run, since a move queued by Enter would
    // not have happened yet.
    QApplication::processEvents();
    EXPECT_TRUE(list("Cmb_AccCode")->hasFocus()) << "Enter moves on";

    showParty("502");
    EXPECT_EQ(label("lbl_PartyName"), "") << "a party whose type has no row counts as not found";
    EXPECT_EQ(label("lbl_Balance"), " 250.00") << "the balance shown before stays";
}

TEST_F(VoucherForm, TheAmountBoxTakesDigitsAndMinusAndWritesTwoDecimalsWhenLeft)
{
    open(VoucherTwin::Expense);
    auto *amount = box("txt_Amount");
    // The refused keys are dropped one by one and the rest goes in: 12.5x leaves 125, so typing
    // the point does not give a decimal amount here.
    typeInto(amount, "12.5x");
    EXPECT_EQ(amount->text(), "125") << "no point, no letter";
    EXPECT_EQ(label("lbl_AmtInWords"), " One Hundred and Twenty Five Rupees Only /-");
    amount->selectAll();
    QTest::keyClick(amount, Qt::Key_Backspace);
    EXPECT_EQ(amount->text(), "0.00") << "emptied, it shows 0.00 at once";
    // The 0.00 comes back selected, so the minus typed next replaces it and does not land behind
    // it.
    EXPECT_EQ(amount->selectedText(), "0.00");
    EXPECT_EQ(label("lbl_AmtInWords"), "  Rupees Only /-");
    QTest::keyClicks(amount, "-");
    EXPECT_EQ(amount->text(), "-");
    EXPECT_EQ(label("lbl_AmtInWords"), "  Rupees Only /-") << "a lone minus keeps the words";
    QTest::keyClicks(amount, "25");
    box("txt_Remarks")->setFocus();
    EXPECT_EQ(amount->text(), "-25.00");
}

TEST_F(VoucherForm, ASavedExpenseIsShownLockedAndNeverSavedTwice)
{
    open(VoucherTwin::Expense);
    typeInto(box("txt_CollectedBy"), "mohan");
    typeChequeVoucher();
    messages.answers = {MsgAnswer::Yes};
    // F3 is pressed inside the amount box, so the box has not been left and the question quotes
    // 1500; once the save is done the box reads 1500.00.
    QTest::keyClick(box("txt_Amount"), Qt::Key_F3);

    ASSERT_EQ(messages.shown.size(), 2) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_TRUE(messages.shown[0].text.contains("\r\n AMOUNT : 1500\r\n")) << "as typed, not yet left";
    EXPECT_TRUE(messages.shown[1].text.startsWith("UPDATE SUCCESSFULLY COMPLETED  .... \r\n DOCUMENT NO : 1\r\n"));
    EXPECT_EQ(messages.shown[1].title, "Korvis Datelon");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(t.scalar("SELECT COLL_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'APCM02'").toString(), "MOHAN");
    EXPECT_DOUBLE_EQ(t.scalar("SELECT CR_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'APCM01'").toDouble(), 1500);

    EXPECT_EQ(label("lbl_DocNO"), " 1");
    EXPECT_EQ(label("lbl_DocStatus"), " APPRV");
    EXPECT_EQ(box("txt_Amount")->text(), "1500.00");
    EXPECT_TRUE(label("lbl_CreatedBY").startsWith(" ANITA ON "));
    EXPECT_FALSE(button(3)->isEnabled());
    EXPECT_TRUE(button(5)->isEnabled());
    for (const char *name : {"txt_PartyCode", "txt_Amount", "txt_Remarks", "txt_CollectedBy", "txt_InstrNO"})
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_FALSE(list("Cmb_AccCode")->isEnabled());
    EXPECT_TRUE(form->findChild<QPushButton *>("Cmd_SrcParty")->isEnabled()) << "the expense's ::: stays on";

    // Both ways to save are tried on the locked voucher, the key and the action itself; neither
    // may raise a message or add rows.
    QTest::keyClick(form.get(), Qt::Key_F3);
    button(3)->trigger();
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(rows(), 2);
}

// Save and Print say why they are off in each state of the voucher, and
// their captions alone while on.
TEST_F(VoucherForm, SaveAndPrintSayWhyTheyAreOff)
{
    struct State {
        const char *name;
        std::function<void()> reach;
        const char *saveTip, *printTip;
    };
    // The states build on one another in this order: the cancelled one is made by changing the
    // rows the saved one wrote. All are reached on the single form opened before the loop.
    const State states[] = {
        {"new", [] {}, "Save Record { F3 }", "Print { F5 }\nSave the record first"},
        {"saved",
         [this] {
             typeChequeVoucher();
             messages.answers = {MsgAnswer::Yes};
             QTest::keyClick(form.get(), Qt::Key_F3);
         },
         "Save Record { F3 }\nAlready saved: a saved document cannot be changed", "Print { F5 }"},
        {"cancelled",
         [this] {
             // The status is changed in the table, behind the form's back, so the form has to read
             // the voucher again before its tooltips can differ.
             t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL'");
             ASSERT_TRUE(form->Show_Record());
         },
         "Save Record { F3 }\nThis document is cancelled", "Print { F5 }\nThis document is cancelled"},
    };
    open(VoucherTwin::Expense);
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        state.reach();
        EXPECT_EQ(button(3)->toolTip(), state.saveTip);
        EXPECT_EQ(button(5)->toolTip(), state.printTip);
    }
}

TEST_F(VoucherForm, ARefusalOrNoDrawsNothing)
{
    open(VoucherTwin::Expense);
    showParty();
    typeInto(box("txt_Remarks"), "rent");
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLS ENTER AMOUNT PROPERLY ......") << "the default 0.00";
    EXPECT_TRUE(box("txt_Amount")->hasFocus());

    // The same form goes on after the refusal: with an amount it passes the checks and reaches the
    // question, where No ends the save.
    typeInto(box("txt_Amount"), "500");
    messages.answers = {MsgAnswer::No};
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(messages.shown.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    EXPECT_FALSE(counter("APCM01").isValid());
    EXPECT_EQ(rows(), 0);

    QTest::keyClick(box("txt_Remarks"), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible()) << "Esc closes without a question";
    EXPECT_EQ(messages.shown.size(), 2);
}

// A character pasted into a typed box is refused in the box's caption, named,
// with the box in focus, before anything is asked, drawn or written: never in
// the words of the column the ledger stores it in.
TEST_F(VoucherForm, APastedCharacterThatCannotBeStoredIsNamedInTheCaptionOfItsBox)
{
    open(VoucherTwin::Expense);
    // Each box is tried with each character, and the voucher is typed anew each time, so the box
    // just pasted into is the only one at fault.
    for (const char *name : {"txt_InstrNO", "txt_Remarks", "txt_CollectedBy"})
        for (const UnstorableCharacter &c : unstorableCharacters()) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            typeInto(box("txt_CollectedBy"), "mohan");
            typeChequeVoucher();
            pasteInto(box(name), c.pasted);
            // If the box dropped or changed the character, the refusal would not be reached and
            // the test would prove nothing.
            ASSERT_EQ(box(name)->text(), c.pasted) << "the box takes the paste whole";
            messages.shown.clear();
            QTest::keyClick(form.get(), Qt::Key_F3);
            const QString caption = captionOf(box(name));
            ASSERT_FALSE(caption.isEmpty());
            // Joining all the messages makes the comparison fail on a second one as well, such as
            // a question asked after the refusal.
            EXPECT_EQ(messages.texts().join(" | ").toStdString(), refusalIn(caption, c).toStdString());
            EXPECT_TRUE(box(name)->hasFocus());
        }
    EXPECT_FALSE(counter("APCM01").isValid());
    EXPECT_EQ(rows(), 0);
}

TEST_F(VoucherForm, AWrittenVoucherLocksEvenWhenItsModeCannotBeShownAgain)
{
    open(VoucherTwin::Expense);
    typeChequeVoucher();
    // Deleted after the voucher is typed, so the save goes through with a mode whose master row
    // the reread no longer finds. The form then has to lock without the help of that reread.
    t.exec("DELETE FROM MST_PAYMODE WHERE MODE_ID = 2");
    // One Yes is for the first question. With another at hand, a second question would also be
    // agreed to, and the extra pair would show in the row count.
    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(label("lbl_DocStatus"), " APPRV");
    EXPECT_FALSE(button(3)->isEnabled());
    button(3)->trigger();
    EXPECT_EQ(rows(), 2) << "Save never adds a second pair";
}

TEST_F(VoucherForm, NewAfterASaveKeepsTheIncomesPartyAndClearsTheExpenses)
{
    for (VoucherTwin twin : {VoucherTwin::Expense, VoucherTwin::Income}) {
        const bool income = twin == VoucherTwin::Income;
        SCOPED_TRACE(income ? "income" : "expense");
        open(twin);
        typeChequeVoucher();
        messages.answers = {MsgAnswer::Yes};
        QTest::keyClick(form.get(), Qt::Key_F3);
        ASSERT_EQ(label("lbl_DocStatus"), " APPRV");
        EXPECT_EQ(form->findChild<QPushButton *>("Cmd_SrcParty")->isEnabled(), !income);

        QTest::keyClick(form.get(), Qt::Key_F2);
        EXPECT_EQ(label("lbl_DocNO"), " 0");
        EXPECT_EQ(label("lbl_DocStatus"), "");
        EXPECT_EQ(box("txt_Amount")->text(), "0.00");
        EXPECT_EQ(box("txt_Remarks")->text(), "");
        EXPECT_EQ(list("Cmb_PayMode")->currentText(), "CASH");
        EXPECT_TRUE(button(3)->isEnabled());
        EXPECT_FALSE(button(5)->isEnabled());
        EXPECT_TRUE(box("txt_PartyCode")->isEnabled());
        EXPECT_TRUE(form->findChild<QPushButton *>("Cmd_SrcParty")->isEnabled());
        EXPECT_EQ(box("txt_PartyCode")->text(), income ? "501" : "");
        EXPECT_EQ(label("lbl_PartyName"), income ? " RAVI TRAVELS" : "");
    }
}

TEST_F(VoucherForm, TheIncomesNoticeCoversTheSaveAndItsError)
{
    // Records whether the notice was on show when each box came up.
    struct NoticeWatch : ScriptedMessages {
        QWidget *notice = nullptr;
        QList<bool> noticeShown;
        MsgAnswer present(QWidget *p, MsgIcon icon, const QString &title, const QString &text, MsgButtons b) override
        {
            // The null test covers a box raised before the notice has been looked up, as the watch
            // is in place before the form opens.
            noticeShown << (notice && notice->isVisible());
            return ScriptedMessages::present(p, icon, title, text, b);
        }
    } watch;
    context.messages = &watch;
    open(VoucherTwin::Income);
    watch.notice = form->findChild<QWidget *>("Frame2");
    ASSERT_NE(watch.notice, nullptr);
    EXPECT_FALSE(watch.notice->isVisible());

    typeChequeVoucher();
    refuseLedgerRowsOf(t, "FRDM02");
    watch.answers = {MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    ASSERT_EQ(watch.shown.size(), 2);
    EXPECT_TRUE(watch.shown[1].text.contains("row refused by the test"));
    // One entry per box: the question came before the notice, the error during it.
    EXPECT_EQ(watch.noticeShown, QList<bool>({false, true})) << "the error comes while the notice is shown";
    EXPECT_FALSE(watch.notice->isVisible());
    EXPECT_EQ(label("lbl_DocNO"), " 0") << "the number drawn stays with the form, shown only once stored";
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_EQ(rows(), 0);

    acceptLedgerRowsAgain(t);
    watch.answers = {MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    // The watch keeps counting across both saves, hence 4 boxes, and mid(2) picks the question and
    // the success of the second.
    ASSERT_EQ(watch.shown.size(), 4);
    EXPECT_EQ(watch.noticeShown.mid(2), QList<bool>({false, false})) << "the success after the notice has gone";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 1"), 2);
    // The failed try drew 1 and the retry used it again, so the counter has not moved on to 2.
    EXPECT_EQ(counter("FRDM01").toLongLong(), 1);
    EXPECT_EQ(label("lbl_DocNO"), " 1");
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_Msg2")->text(), "");
}

TEST_F(VoucherForm, ASecondSaveCannotEnterWhileTheNoticePaints)
{
    open(VoucherTwin::Income);
    typeChequeVoucher();
    // Queued while the question is open: a click delivered through the event
    // loop and a key press, both reaching the form while the notice paints.
    struct Requeue : ScriptedMessages {
        QAction *save = nullptr;
        QWidget *form = nullptr;
        MsgAnswer present(QWidget *p, MsgIcon icon, const QString &title, const QString &text, MsgButtons b) override
        {
            if (b == MsgButtons::YesNo) {
                // A queued call waits for the event loop, so it runs when events are next handled
                // and not inside this box.
                QMetaObject::invokeMethod(save, &QAction::trigger, Qt::QueuedConnection);
                // postEvent takes ownership of the event, which must therefore be on the heap.
                QCoreApplication::postEvent(form, new QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier));
            }
            return ScriptedMessages::present(p, icon, title, text, b);
        }
    } requeue;
    requeue.save = button(3);
    requeue.form = form.get();
    // Yes is given more often than needed: a second save that got in would be answered, and would
    // show as a second question, more rows or a higher counter.
    requeue.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
    // Swapped in after the form is open; this works because the form looks up its messages through
    // the context when it shows one.
    context.messages = &requeue;
    QTest::keyClick(form.get(), Qt::Key_F3);
    // Runs whatever is still queued before the count, so that a late click or key cannot escape
    // it.
    QApplication::processEvents();
    int questions = 0;
    // The list also holds messages that ask nothing, such as the report of success, so only boxes
    // with Yes and No are counted.
    for (const ShownMessage &m : requeue.shown)
        questions += m.buttons == MsgButtons::YesNo ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(counter("FRDM01").toLongLong(), 1);
}

TEST_F(VoucherForm, PrintShowsTheSavedVoucherBesideTheForm)
{
    open(VoucherTwin::Expense);
    typeChequeVoucher();
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(form.get(), Qt::Key_F3);
    QTest::keyClick(form.get(), Qt::Key_F5);
    auto *preview = topLevel<QWidget>("ReportPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), "PRINT AMOUNT PAYMENT CREDIT VIA MISC EXPENSE");
    EXPECT_FALSE(preview->isModal());
}

TEST_F(VoucherForm, APickInThePartySearchShowsThePartyOnTheVoucher)
{
    // Gives the party a country, state and place that each have their master row, before the
    // search window reads it.
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (91, 'INDIA')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (91, 1, 'KERALA')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES (91, 1, 5, 'KOCHI')");
    t.exec("UPDATE M_TBL_PARTY SET COUNTRY_CODE = 91, STATE_CODE = 1, PLACE_CODE = 5");
    open(VoucherTwin::Income);
    form->findChild<QPushButton *>("Cmd_SrcParty")->click();
    auto *search = topLevel<QDialog>("frm_Search_Party");
    ASSERT_NE(search, nullptr);
    typeInto(child<QLineEdit>(search, "txt_PartyName"), "RAVI%");
    QTest::keyClick(child<QLineEdit>(search, "txt_PartyName"), Qt::Key_Return);
    openRow(child<VbGrid>(search, "Grid1"), 1);
    // A window closed with deleteLater is destroyed only when such events are handled. Without
    // this call the check below could still find the closed search window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(topLevel<QDialog>("frm_Search_Party"), nullptr);
    EXPECT_EQ(box("txt_PartyCode")->text(), "501");
    EXPECT_EQ(label("lbl_PartyName"), " RAVI TRAVELS");
    // The income's label was blank on opening; once a party is shown it reads 0.00 for one without
    // ledger rows.
    EXPECT_EQ(label("lbl_Balance"), " 0.00");
}

// Without heads of its code the voucher's list says where they are made, and
// so does the refusal of its save.
TEST_F(VoucherForm, WithoutHeadsTheListAndTheRefusalSayWhereHeadsAreMade)
{
    // Emptied before the form opens, so its head list has nothing to read.
    t.exec("DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB");
    for (const auto &[twin, code] : {std::pair{VoucherTwin::Expense, "APCM01"}, std::pair{VoucherTwin::Income, "FRDM01"}}) {
        SCOPED_TRACE(code);
        const QString where = QString("No account heads of %1 yet: an administrator adds them in MASTER > "
                                      "DOCUMENT-A/C CODES COMBINATION.")
                                  .arg(code);
        open(twin);
        EXPECT_EQ(list("Cmb_AccCode")->count(), 0);
        EXPECT_EQ(list("Cmb_AccCode")->placeholderText(), "None yet: see DOCUMENT-A/C CODES COMBINATION");
        EXPECT_EQ(list("Cmb_AccCode")->toolTip(), where);
        typeChequeVoucher();
        QTest::keyClick(form.get(), Qt::Key_F3);
        // The refusal ends in the same sentence as the tooltip, so the two cannot drift apart
        // unnoticed. The rest of the voucher is filled in, which leaves the missing head as the
        // thing refused.
        EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE SELECT A/C CODE PROPERLY ......\n\n" + where);
        EXPECT_EQ(rows(), 0);
    }
}
