#include "db/ledger.h"
#include "postings/cancellations/frm_CancelDocument.h"
#include "postings/posting_masters_data.h"
#include "support/form_fixture.h"
#include "support/unstorable_characters.h"
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <utility>

namespace {

// Answers like the scripted service, and runs `onQuestion` (once) while a
// Yes/No question is open: another workstation acting in between.
class MessagesWithPeer : public ScriptedMessages {
public:
    MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons) override
    {
        if (buttons != MsgButtons::Ok && onQuestion)
            std::exchange(onQuestion, nullptr)();
        return ScriptedMessages::present(parent, icon, title, text, buttons);
    }
    std::function<void()> onQuestion;
};

struct CancelCase {
    CancelKind kind;
    const char *code;       // the row shown and cancelled
    const char *partner;    // the second code of a pair, or a row pointing to the note; "" for none
    bool pointing;          // the partner points to the note through IN_DOCCODE / IN_DOCNO
    const char *account;    // TO_ACC of the row
    const char *foundLabel; // the label that is filled once the document is shown
    const char *reasonBox;
    const char *notShown;
    const char *noReason;
    const char *breakMaster; // an assignment that leaves a joined master missing
    bool upperCase;          // typed letters become capitals
    bool reasonWithBlank;    // a stored reason is shown after one blank
};

const CancelCase kCases[] = {
    {CancelKind::Expense, "APCM01", "APCM02", false, "E01", "lbl_AccDESC", "txt_Reason",
     "PLEASE ENTER DOCUMENT NO PROPERLY .....", "PLEASE ENTER REASON FOR CANCELLATION ....", "PAY_MODEID = 99", true,
     false},
    {CancelKind::Income, "FRDM01", "FRDM02", false, "I01", "lbl_AccDESC", "txt_Reason",
     "PLEASE ENTER DOCUMENT NO PROPERLY .....", "PLEASE ENTER REASON FOR CANCELLATION ....", "BANK_ID = 99", true,
     false},
    {CancelKind::BankCredit, "BCAP01", "", false, "B02", "lbl_AccDesc", "txt_Reason",
     "PLEASE ENTER DOCUMENT NO PROPERLY .....", "PLEASE ENTER REASON FOR CANCELLATION ....", "TO_ACC = 'ZZ'", true,
     false},
    {CancelKind::BankDebit, "BDAP01", "", false, "B01", "lbl_AccDesc", "txt_Reason",
     "PLEASE ENTER DOCUMENT NO PROPERLY .....", "PLEASE ENTER REASON FOR CANCELLATION ....", "TO_BANKID = 99", true,
     false},
    {CancelKind::BankTransfer, "BTCR01", "BTDB01", false, "T01", "lbl_DocDate", "txt_Reason",
     "PLEASE ENTER DOCUMENT NO PROPERLY .....", "PLEASE ENTER REASON FOR CANCELLATION ....", "TO_BANKID = 99", true,
     false},
    {CancelKind::MiscCreditNote, "ANCP08", "ANDP08", true, "", "lbl_PartyName", "txt_ReasonCNCL",
     "PLEASE ENTER DOCUMENT NO PROPERLY ...", "MENTION REASON FOR CANCELLATION...", "PARTY_CODE = 999", true, false},
    {CancelKind::MiscDebitNote, "ANDP08", "ANCP08", true, "", "lbl_PartyName", "txt_ReasonCNCL",
     "PLEASE ENTER DOCUMENT NO PROPERLY ...", "MENTION REASON FOR CANCELLATION...", "PARTY_CODE = 999", true, false},
    {CancelKind::FundAdjustment, "FAAN01", "", false, "", "lbl_PartyName", "txt_ReasonCNCL",
     "PLEASE ENTER DOCUMENT NO PROPERLY ...", "MENTION REASON FOR CANCELLATION...", "PARTY_CODE = 999", false, true},
};

class VoucherCancelFormsTest : public FormFixture, public ::testing::WithParamInterface<CancelCase> {
protected:
    VoucherCancelFormsTest()
    {
        addPostingMasters(t);
        context.messages = &peerMessages;
    }

    void addRow(const QString &code, qint64 number, const QString &status, const QString &inCode = {},
                qint64 inNumber = 0)
    {
        const CancelCase &c = GetParam();
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, TO_ACC, TO_BANKID, PAY_MODEID, "
               "BANK_ID, GRAND_TOTAL, REMARKS, DOC_STATUS, IN_DOCCODE, IN_DOCNO, CREATED_BY, CREATED_ON) VALUES "
               "(?, ?, '2024-03-10 00:00:00', 501, ?, 2, 2, 3, 1234567.5, 'OFFICE', ?, ?, ?, 'RAJ', "
               "'2024-03-10 09:30:00')",
               {code, number, QString(c.account), status, inCode.isEmpty() ? QVariant() : QVariant(inCode),
                inNumber ? QVariant(inNumber) : QVariant()});
    }
    // The document and its partner: both codes of a pair under the number, or
    // a row of its own number that points to the note.
    void addDocument(qint64 number, const QString &status)
    {
        const CancelCase &c = GetParam();
        addRow(c.code, number, status);
        if (QString(c.partner).isEmpty())
            return;
        if (c.pointing)
            addRow(c.partner, number + 100, status, c.code, number);
        else
            addRow(c.partner, number, status);
    }
    qint64 cancelled(const QString &who = "ANITA")
    {
        return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL' AND CNCL_BY = ?", {who});
    }
    QString label(const char *name) { return child<QLabel>(form, name)->text(); }
    void showNumber(const QString &number)
    {
        typeInto(child<QLineEdit>(form, "txt_DocNO"), number);
        QTest::keyClick(child<QLineEdit>(form, "txt_DocNO"), Qt::Key_Return);
    }
    void press() { child<QPushButton>(form, "Cmd_CNCL")->click(); }

    MessagesWithPeer peerMessages;
    QWidget *form = nullptr;
};

// Every form, on one fixture: 7 an approved document with its partner, 8 a
// pending one, 9 a cancelled one, 10 one whose master is missing, 11 and 12
// approved ones that another workstation cancels before and during the question.
TEST_P(VoucherCancelFormsTest, ShowsChecksAndCancelsOnlyWhatIsNotCancelledYet)
{
    const CancelCase &c = GetParam();
    addDocument(7, "APPRV");
    addDocument(8, "PND");
    addDocument(9, "CNCL");
    t.exec("UPDATE M_TBL_TRANSACTION SET REASON_CNCL = 'OLD REASON', CNCL_BY = 'FIRST' WHERE DOC_NO = 9 OR DOC_NO = 109");
    addDocument(10, "APPRV");
    t.exec(QString("UPDATE M_TBL_TRANSACTION SET %1 WHERE DOC_CODE = ? AND DOC_NO = 10").arg(c.breakMaster), {c.code});
    addDocument(11, "APPRV");
    addDocument(12, "APPRV");
    // Another document's row under the same number stays untouched.
    addRow(QString(c.code) == "FAAN01" ? "BCAP01" : "FAAN01", 7, "APPRV");

    form = new frm_CancelDocument(context, c.kind);
    auto *reason = child<QLineEdit>(form, c.reasonBox);
    auto *button = child<QPushButton>(form, "Cmd_CNCL");
    EXPECT_EQ(label("lbl_DocCode"), QString(" ") + c.code);
    EXPECT_EQ(label("lbl_Amount"), " 0.00");
    press();
    EXPECT_EQ(peerMessages.last(), c.notShown) << "nothing shown yet";

    showNumber("10");
    EXPECT_EQ(label(c.foundLabel), "") << "a missing master: not found";
    typeInto(reason, "x");
    press();
    EXPECT_EQ(peerMessages.last(), c.notShown);

    showNumber("9");
    EXPECT_EQ(label("lbl_Status"), " CNCL");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(reason->isReadOnly());
    EXPECT_EQ(reason->text(), c.reasonWithBlank ? " OLD REASON" : "OLD REASON");

    showNumber("8");
    EXPECT_EQ(label("lbl_Status"), " PND");
    EXPECT_TRUE(button->isEnabled()) << "any status but CNCL can be cancelled";
    EXPECT_FALSE(reason->isReadOnly());
    EXPECT_EQ(reason->text(), "") << "the reason of the cancelled document shown before is gone";
    press();
    EXPECT_EQ(peerMessages.last(), c.noReason);

    showNumber("7");
    EXPECT_EQ(label("lbl_Amount"), " 1234567.50");
    // A pasted character the reason cannot hold is named, in the caption beside the box.
    for (const UnstorableCharacter &character : unstorableCharacters()) {
        SCOPED_TRACE(character.what);
        pasteInto(reason, character.pasted);
        peerMessages.shown.clear();
        press();
        const QString caption = captionOf(reason);
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_EQ(peerMessages.texts().join(" | ").toStdString(), refusalIn(caption, character).toStdString());
        EXPECT_EQ(cancelled(), 0);
    }
    typeInto(reason, " wrong entry ");
    peerMessages.answers = {MsgAnswer::No};
    press();
    EXPECT_EQ(cancelled(), 0) << "No writes nothing";
    const QString question = peerMessages.last();
    EXPECT_TRUE(question.contains("NO : 7\r\n")) << question.toStdString();
    const bool generalVoucher = QString(c.reasonBox) == "txt_Reason";
    EXPECT_TRUE(question.contains(generalVoucher ? " AMOUNT : 1234567.50\r\n" : " AMOUNT INR : 1234567.50\r\n"))
        << question.toStdString();

    peerMessages.answers = {MsgAnswer::Yes};
    press();  // the typed reason survives the read at the button
    EXPECT_EQ(peerMessages.last(), "CANCELLATION SUCCESSFULLY DONE ....");
    const qint64 rows = QString(c.partner).isEmpty() ? 1 : 2;
    EXPECT_EQ(cancelled(), rows) << "the document with its pair or pointing row, nothing else";
    const QString stored = c.upperCase ? "WRONG ENTRY" : "wrong entry";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REASON_CNCL = ?", {stored}), rows);
    EXPECT_EQ(label("lbl_Status"), " CNCL");
    EXPECT_FALSE(button->isEnabled());

    // Cancelled before: refused, its first stamps and reason kept.
    const Outcome again = Cancel_Document(t.db(), c.kind, 7, "AGAIN", "OTHER");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.error, ledger::notCancelledText(c.code, 7));
    EXPECT_FALSE(Cancel_Document(t.db(), c.kind, 9, "AGAIN", "OTHER").ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CNCL_BY = 'OTHER'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REASON_CNCL = 'OLD REASON'"), rows);

    QSqlDatabase peer = t.openPeer(QString("voucher_cancel_peer_") + c.code);
    // Cancelled elsewhere after it was shown: the button reads it again and refuses.
    showNumber("11");
    typeInto(reason, "mine");
    ASSERT_TRUE(ledger::cancel(peer, c.code, 11, "PEER", "PEER USER").ok);
    press();
    EXPECT_EQ(peerMessages.last(), ledger::notCancelledText(c.code, 11));
    EXPECT_EQ(label("lbl_Status"), " CNCL");

    // Cancelled elsewhere while the question is open: refused, the peer's stamps kept.
    showNumber("12");
    typeInto(reason, "mine");
    peerMessages.answers = {MsgAnswer::Yes};
    peerMessages.onQuestion = [&] { ASSERT_TRUE(ledger::cancel(peer, c.code, 12, "PEER", "PEER USER").ok); };
    press();
    EXPECT_EQ(peerMessages.last(), ledger::notCancelledText(c.code, 12));
    EXPECT_EQ(cancelled("PEER USER"), 2 * rows);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REASON_CNCL = 'MINE' OR REASON_CNCL = 'mine'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_NO = 7 AND DOC_STATUS = 'APPRV'"), 1)
        << "the other document's row of the same number";
    delete form;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, VoucherCancelFormsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CancelCase> &info) { return std::string(info.param.code); });

} // namespace
