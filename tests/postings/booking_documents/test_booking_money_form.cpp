/*
 * Drives the receipt, payment and refund forms of a booking through their toolbar against a test
 * database, and checks labels, messages, number counters and stored rows. The fixture writes one
 * approved booking and sets the counters, then a test opens a form on the fake booking host, types
 * into it, sets the answer to the coming question and presses save. A completed save draws the
 * next number, stores two rows under it, locks the form and asks the host to reload its list. New
 * Record then brings the form back to number 0. The answer has to be set before the press, because
 * the question is asked during it.
 */
#include "fake_booking_host.h"
#include "app/masked_date_box.h"
#include "postings/posting_masters_data.h"
#include "postings/receipts/booking_money_form.h"
#include "postings/receipts/booking_money_open.h"
#include "support/form_fixture.h"
#include "support/locked_fields.h"
#include "support/refused_rows.h"
#include "support/unstorable_characters.h"
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSqlQuery>

namespace {

// GoogleTest builds a new fixture for each test, so the host's reload counts and the counters
// below start afresh. The tests delete their forms themselves, while the host and context handed
// to those forms still exist.
class BookingMoneyFormTest : public FormFixture {
protected:
    BookingMoneyFormTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
        // The booking names itself in IN_DOCCODE and IN_DOCNO, and money documents stored for it
        // carry the same pair. The row counts below therefore select on DOC_CODE, which keeps this
        // row out of them.
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
               "DOC_STATUS, LCK_MONEYRCPT, LCK_PAYMENT) VALUES ('CBPT01', 120, '2024-03-01 00:00:00', 501, 'CBPT01', "
               "120, 'APPRV', 'N', 'N')");
        // A counter holds the last number drawn, so 41 here makes the next document 42. The
        // partner codes FRCR01 and FTDB01 get no counter, as their rows go under the number drawn
        // for the first code.
        setCounter("FRDB01", 41);
        setCounter("FTCR01", 41);
    }
    // The default locale is shared by the whole process, so it is put back for the tests that run
    // afterwards. It goes back to C, not to whatever was set before the fixture.
    ~BookingMoneyFormTest() override { QLocale::setDefault(QLocale::c()); }

    static QString text(QWidget *form, const char *label) { return child<QLabel>(form, label)->text(); }
    // Returns the entries in list order, so comparing the result checks the order and any extra
    // entry as well as the names.
    static QStringList items(QWidget *form, const char *list)
    {
        QStringList names;
        auto *box = child<QComboBox>(form, list);
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    }
    FakeBookingHost host;
};

// Takes one receipt through opening, a declined save, an accepted save and New Record. The steps
// build on each other: the counter and reload checks after the second press also cover the first.
TEST_F(BookingMoneyFormTest, ReceiptTakesTheBookingSavesLocksAndReloadsItsBookingForm)
{
    auto *form = qobject_cast<frm_BookingMoney *>(openMoneyReceipt(context, host));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "MONEY RECEIPT PACKAGE TOUR ( FRDB01 ) - OPERATION ");
    EXPECT_EQ(text(form, "lbl_DocCode"), " FRDB01");
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    EXPECT_EQ(text(form, "lbl_InDocCode"), " CBPT01");
    EXPECT_EQ(text(form, "lbl_InDocNO"), " 120");
    EXPECT_EQ(text(form, "lbl_PartyCode"), " 501");
    EXPECT_EQ(text(form, "lbl_PartyName"), " RAVI TRAVELS");
    EXPECT_EQ(items(form, "Cmb_DBBank"), QStringList({"CANARA BANK", "CASH COUNTER", "STATE BANK"}));
    EXPECT_EQ(items(form, "Cmb_InstrBank"), QStringList({".", "CANARA BANK", "CASH COUNTER", "STATE BANK"}));
    // The id belongs to the entry chosen and not to its place in the list: CANARA BANK comes first
    // but has id 3, while the "." entry of the other list gives 0.
    EXPECT_EQ(text(form, "lbl_DBBankID"), " 3");
    EXPECT_EQ(text(form, "lbl_InstrBankID"), " 0");
    // An amount of zero has no words of its own, which leaves two spaces before "Rupees".
    EXPECT_EQ(text(form, "lbl_InWords"), "  Rupees Only /-");
    EXPECT_EQ(child<QLineEdit>(form, "txt_Amount")->text(), "0.00");

    // The digits are read day first and the mask supplies the slashes, so 05032024 is 5 March and
    // shows as 05/03/2024.
    typeInto(child<QLineEdit>(form, "txt_InstrDt"), "05032024");
    typeInto(child<QLineEdit>(form, "txt_Amount"), "25a.000");
    EXPECT_EQ(child<QLineEdit>(form, "txt_Amount")->text(), "25000") << "letters and the point never reach the box";
    EXPECT_EQ(text(form, "lbl_InWords"), " Twenty Five Thousand Rupees Only /-");

    messages.answers = {MsgAnswer::No};
    press(form, 3);
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    EXPECT_EQ(counter("FRDB01").toLongLong(), 41) << "No draws nothing";

    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "FUND RECEIVE SUCCESSFULLY DONE ....");
    EXPECT_EQ(text(form, "lbl_DocNO"), " 42");
    EXPECT_EQ(text(form, "lbl_Status"), " APPRV");
    // Its lists and boxes locked, their values readable; its two dates disabled.
    EXPECT_EQ(lockedFieldsAmiss(form, {"Cmb_DBBank", "Cmb_PaymentMode", "Cmb_InstrBank", "txt_InstrNO", "txt_Amount",
                                       "txt_Remarks"}),
              QStringList());
    // The save rewrites the amount with two decimals: 25000 as typed becomes 25000.00.
    EXPECT_EQ(child<QLineEdit>(form, "txt_Amount")->text(), "25000.00");
    EXPECT_FALSE(child<QWidget>(form, "txt_DocDate")->isEnabled());
    EXPECT_FALSE(child<QWidget>(form, "txt_InstrDt")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_3")->isEnabled());
    // One reload after two presses, so the declined save did not touch the booking form.
    EXPECT_EQ(host.frReloads, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') AND DOC_NO = 42"), 2);
    EXPECT_EQ(child<MaskedDateBox>(form, "txt_InstrDt")->maskText(), "05/03/2024") << "shown again as stored";

    press(form, 2);
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    EXPECT_EQ(child<MaskedDateBox>(form, "txt_InstrDt")->maskText(), "  /  /    ");
    EXPECT_TRUE(form->findChild<QAction *>("Toolbar1_3")->isEnabled());
    delete form;
}

TEST_F(BookingMoneyFormTest, AReceiptLeftOpenAfterItsBookingFormClosedStillSaves)
{
    auto *booking = new FakeBookingHost;
    // The QPointer turns null if the form is destroyed along with its booking host, where a plain
    // pointer would be left dangling.
    QPointer<frm_BookingMoney> form = qobject_cast<frm_BookingMoney *>(openMoneyReceipt(context, *booking));
    ASSERT_NE(form, nullptr);
    // Opening again with another host returns the window already there. It does not hand the
    // coming save over to that host, as the reload count below shows.
    EXPECT_EQ(openMoneyReceipt(context, host), form.data()) << "one receipt window";
    delete booking;

    typeInto(child<QLineEdit>(form, "txt_Amount"), "500");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(text(form, "lbl_Status"), " APPRV");
    EXPECT_EQ(host.frReloads, 0) << "the other booking form is not touched";

    press(form, 2);  // New Record reads the booking form that opened it last
    EXPECT_EQ(text(form, "lbl_InDocNO"), " 120");
    delete form;
}

// The booking form still shows party 501 when another workstation moves the
// booking to party 503: each receipt is stored for 503, and the user is told
// and shown the party stored, the one after New Record as well.
TEST_F(BookingMoneyFormTest, AReceiptIsStoredForTheBookingsPartyAsItStandsAtTheSave)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (503, 'NEW BILLING', 1)");
    auto *form = qobject_cast<frm_BookingMoney *>(openMoneyReceipt(context, host));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(text(form, "lbl_PartyCode"), " 501");
    {
        // The inner block ends the life of this handle before removeDatabase runs. Qt warns that a
        // connection is still in use if a QSqlDatabase or query on it is alive at that point.
        QSqlDatabase other = t.openPeer("other_workstation");
        EXPECT_TRUE(QSqlQuery(other).exec("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 503 WHERE DOC_CODE = 'CBPT01' "
                                          "AND DOC_NO = 120"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other_workstation");

    const QString told = "THE BILL TO PARTY OF CBPT NO 120 WAS CHANGED ON ANOTHER WORKSTATION: THE RECEIPT IS SAVED "
                         "FOR PARTY 503 - NEW BILLING ....";
    // The second round shows that the first save did not settle the matter: New Record reads the
    // booking form again, which still says 501, so the change has to be found and told once more.
    for (const char *amount : {"2500", "700"}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(text(form, "lbl_PartyCode"), " 501") << "the party the booking form shows";
        typeInto(child<QLineEdit>(form, "txt_Amount"), amount);
        messages.answers = {MsgAnswer::Yes};
        // Emptied so that the positions below count from this press: the question at 0, the
        // success at 1 and the notice about the party at 2.
        messages.shown.clear();
        press(form, 3);
        ASSERT_EQ(messages.texts().size(), 3);
        EXPECT_EQ(messages.texts()[1], "FUND RECEIVE SUCCESSFULLY DONE ....");
        EXPECT_EQ(messages.texts()[2], told);
        EXPECT_EQ(text(form, "lbl_PartyCode"), " 503");
        EXPECT_EQ(text(form, "lbl_PartyName"), " NEW BILLING");
        // Read from the form because the number differs between the rounds: with the counter at 41
        // they draw 42 and then 43.
        const qint64 number = form->documentNumber();
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') AND DOC_NO = ? "
                        "AND PARTY_CODE = 503",
                        {number}),
                  2);
        press(form, 2);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') AND PARTY_CODE = 501"),
              0);
    delete form;
}

// A save whose rows are refused after its number was drawn shows no number;
// the next save stores the receipt under the number drawn.
TEST_F(BookingMoneyFormTest, AFailedSaveShowsNoNumberAndTheRetryStoresUnderTheOneDrawn)
{
    auto *form = qobject_cast<frm_BookingMoney *>(openMoneyReceipt(context, host));
    ASSERT_NE(form, nullptr);
    typeInto(child<QLineEdit>(form, "txt_Amount"), "900");
    // Only the partner code's rows are refused, so the save gets as far as drawing its number
    // before it fails.
    refuseLedgerRowsOf(t, "FRCR01");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    // The draw outlives the failed save: the counter stands at 42 although the form still shows 0.
    EXPECT_EQ(counter("FRDB01").toLongLong(), 42);

    acceptLedgerRowsAgain(t);
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.last(), "FUND RECEIVE SUCCESSFULLY DONE ....");
    EXPECT_EQ(text(form, "lbl_DocNO"), " 42");
    EXPECT_EQ(counter("FRDB01").toLongLong(), 42) << "no second number drawn";
    // Exactly two rows also means that the failed attempt left none of its own behind under 42.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') AND DOC_NO = 42"), 2);
    delete form;
}

// A character pasted into a receipt's typed box is refused in the box's
// caption, named, with the box in focus, before anything is asked, drawn or
// written.
TEST_F(BookingMoneyFormTest, APastedCharacterThatCannotBeStoredIsNamedInTheCaptionOfItsBox)
{
    auto *form = qobject_cast<frm_BookingMoney *>(openMoneyReceipt(context, host));
    ASSERT_NE(form, nullptr);
    // A widget has keyboard focus only in an active window, so the hasFocus check below needs the
    // form shown and activated first.
    showActive(form);
    for (const char *name : {"txt_InstrNO", "txt_Remarks"})
        for (const UnstorableCharacter &c : unstorableCharacters()) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            // With a valid amount in place, the pasted character is what is left to refuse.
            typeInto(child<QLineEdit>(form, "txt_Amount"), "900");
            auto *box = child<QLineEdit>(form, name);
            pasteInto(box, c.pasted);
            messages.shown.clear();
            press(form, 3);
            const QString caption = captionOf(box);
            ASSERT_FALSE(caption.isEmpty());
            // All the messages are joined before comparing, so a question or second message after
            // the refusal would fail the check too.
            EXPECT_EQ(messages.texts().join(" | ").toStdString(), refusalIn(caption, c).toStdString());
            EXPECT_TRUE(box->hasFocus());
            // Left in place, the character would still be in txt_InstrNO when the rounds for
            // txt_Remarks begin, and the refusal could name the wrong box.
            box->clear();
        }
    EXPECT_EQ(counter("FRDB01").toLongLong(), 41);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01')"), 0);
    delete form;
}

// Enter fills in the party name, but the save does not rely on that. The test changes the code
// without Enter twice, once to a party that must be refused and once back to a good one.
TEST_F(BookingMoneyFormTest, PaymentLooksThePartyUpAgainAtEverySave)
{
    auto *form = new frm_BookingMoney(context, MoneyDocument::Payment, host);
    EXPECT_EQ(form->windowTitle(), "FUND TRANSFER CREDIT ( FTCR01 ) - PAYMENTS TO PARTY");
    EXPECT_EQ(items(form, "Cmb_DBBank"), QStringList({"CANARA BANK", "CASH COUNTER", "STATE BANK"}));
    EXPECT_EQ(items(form, "Cmb_PaymentMode"), QStringList({"CASH", "CHEQUE"}));
    // An empty payment shows no words at all, unlike the receipt, which starts with "Rupees Only".
    EXPECT_EQ(text(form, "lbl_InWords"), "");

    auto *party = child<QLineEdit>(form, "txt_PartyCode");
    typeInto(party, "501");
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(text(form, "lbl_PartyName"), " RAVI TRAVELS");
    typeInto(party, "502");  // a party whose type is gone, typed without Enter
    // This box keeps the point that the receipt's box drops: 1500.5 is typed and stands as 1500.50
    // after the save.
    typeInto(child<QLineEdit>(form, "txt_Amount"), "1500.5");
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "PLEASE ENTER PARTY CODE PROPERLY .....");
    // The refusal comes before a number is drawn, so the later save still gets 42.
    EXPECT_EQ(counter("FTCR01").toLongLong(), 41);

    typeInto(party, "501");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.texts().last(), "FUND TRANSFER SUCCESSFULLY DONE ....");
    EXPECT_EQ(text(form, "lbl_Status"), " APPRV");
    EXPECT_EQ(child<QLineEdit>(form, "txt_Amount")->text(), "1500.50");
    EXPECT_EQ(host.ftReloads, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FTCR01', 'FTDB01') AND DOC_NO = 42"), 2);
    delete form;
}

TEST_F(BookingMoneyFormTest, RefundSavesItsPairLocksPrintsNothingAndReloadsTheRefunds)
{
    // The refund has a counter of its own, which the fixture leaves alone; 6 here makes the refund
    // number 7.
    setCounter("FTREF01", 6);
    auto *form = qobject_cast<frm_BookingMoney *>(openRefundFromParty(context, host));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "frm_CBPT01_FTRF");
    EXPECT_EQ(form->windowTitle(), "REFUND / MONEY RECEIPT FROM PARTY");
    EXPECT_EQ(text(form, "lbl_DocCode"), " FTREF01");
    EXPECT_EQ(text(form, "lbl_InDocNO"), " 120");
    EXPECT_EQ(items(form, "Cmb_DBBank"), QStringList({"CANARA BANK", "CASH COUNTER", "STATE BANK"}));
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_4")->isEnabled());

    auto *party = child<QLineEdit>(form, "txt_PartyCode");
    typeInto(party, "501");
    QTest::keyClick(party, Qt::Key_Return);
    typeInto(child<QLineEdit>(form, "txt_Amount"), "250");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    // The question is the last message but one, followed by the success text. Only its opening
    // words are compared.
    EXPECT_TRUE(messages.texts().at(messages.texts().size() - 2).startsWith(" YOU ARE ABOUT TO PERFORM REFUND FROM PARTY ..."));
    EXPECT_EQ(messages.texts().last(), "FUND TRANSFER REFUND SUCCESSFULLY DONE ....");
    EXPECT_EQ(text(form, "lbl_DocNO"), " 7");
    EXPECT_EQ(text(form, "lbl_Status"), " APPRV");
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_3")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_4")->isEnabled()) << "a refund prints nothing";
    EXPECT_EQ(host.rfReloads, 1);
    // Both rows carry FTREF01 in TO_ACC, the FTREF02 row included.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FTREF01', 'FTREF02') AND DOC_NO = 7 "
                    "AND TO_ACC = 'FTREF01'"),
              2);
    delete form;
}

// New Record starts the next refund with the bank and payment mode last
// chosen, before a save and after one.
TEST_F(BookingMoneyFormTest, RefundNewRecordKeepsTheBankAndPaymentModeLastChosen)
{
    auto *form = qobject_cast<frm_BookingMoney *>(openRefundFromParty(context, host));
    ASSERT_NE(form, nullptr);
    child<QComboBox>(form, "Cmb_DBBank")->setCurrentText("STATE BANK");
    child<QComboBox>(form, "Cmb_PaymentMode")->setCurrentText("CHEQUE");
    // Checks the id labels along with the lists, since a list could show the right name over a
    // stale id. STATE BANK and CHEQUE both have id 2.
    const auto expectKept = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(child<QComboBox>(form, "Cmb_DBBank")->currentText(), "STATE BANK");
        EXPECT_EQ(text(form, "lbl_DBBankID"), " 2");
        EXPECT_EQ(child<QComboBox>(form, "Cmb_PaymentMode")->currentText(), "CHEQUE");
        EXPECT_EQ(text(form, "lbl_PayModeID"), " 2");
    };
    press(form, 2);
    expectKept("New before a save");

    auto *party = child<QLineEdit>(form, "txt_PartyCode");
    typeInto(party, "501");
    QTest::keyClick(party, Qt::Key_Return);
    typeInto(child<QLineEdit>(form, "txt_Amount"), "250");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    // An assertion that stops the test, because the second New Record would prove nothing if the
    // save had not gone through.
    ASSERT_EQ(text(form, "lbl_Status"), " APPRV");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FTREF01' AND TO_BANKID = 2 "
                    "AND PAY_MODEID = 2"),
              1);
    press(form, 2);
    EXPECT_EQ(text(form, "lbl_DocNO"), " 0");
    expectKept("New after a save");
    // A save locks the form, so it is not enough that the bank is still shown: the list must also
    // accept a change again.
    EXPECT_TRUE(changesWhenTried(child<QComboBox>(form, "Cmb_DBBank"))) << "open for the next refund";
    delete form;
}

} // namespace
