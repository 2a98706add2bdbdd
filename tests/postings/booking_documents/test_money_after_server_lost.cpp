#include "fake_booking_host.h"
#include "db/failure.h"
#include "postings/cancellations/frm_CancelDocument.h"
#include "postings/posting_masters_data.h"
#include "postings/receipts/booking_money_open.h"
#include "support/form_fixture.h"
#include "support/program_session.h"
#include "support/stopped_process.h"
#include <QLabel>
#include <QElapsedTimer>
#include <QPushButton>
#include <optional>

// The money documents of a booking on a server connection that is lost while
// their form is open: the save or look-up that meets the loss is told so in
// the program's words, never as a wrong number, and the next one works once.
namespace {

struct MoneyCase {
    const char *name;
    QWidget *(*open)(AppContext &, BookingHost &);
    QString code, partner;
    bool typesParty;
    QString saved;
};

const QList<MoneyCase> &moneyCases()
{
    static const QList<MoneyCase> cases = {
        {"receipt", openMoneyReceipt, "FRDB01", "FRCR01", false, "FUND RECEIVE SUCCESSFULLY DONE ...."},
        {"payment", openPaymentToParty, "FTCR01", "FTDB01", true, "FUND TRANSFER SUCCESSFULLY DONE ...."},
        {"refund", openRefundFromParty, "FTREF01", "FTREF02", true, "FUND TRANSFER REFUND SUCCESSFULLY DONE ...."},
    };
    return cases;
}

class MoneyAfterServerLost : public FormFixture {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to lose";
        addPostingMasters(t);
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
               "DOC_STATUS, LCK_MONEYRCPT, LCK_PAYMENT) VALUES ('CBPT01', 120, '2024-03-01 00:00:00', 501, 'CBPT01', "
               "120, 'APPRV', 'N', 'N')");
        startSession({});
    }
    void startSession(const ServerLimits &limits)
    {
        context.db = QSqlDatabase();
        session.reset();
        session.emplace(t, limits);
        context.db = session->db();
    }
    void TearDown() override
    {
        context.db = QSqlDatabase();
        session.reset();
    }

    static QString text(QWidget *form, const char *label) { return child<QLabel>(form, label)->text(); }
    qint64 rowsOf(const QString &code)
    {
        return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?", {code});
    }
    // Since the messages were last cleared, questions aside: the loss alone.
    QString expectToldLost()
    {
        QStringList told;
        for (const ShownMessage &message : std::as_const(messages.shown))
            if (message.buttons == MsgButtons::Ok)
                told << message.text;
        EXPECT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
        if (told.isEmpty())
            return {};
        EXPECT_TRUE(told.first().startsWith(sql::kServerLostText)) << told.first().toStdString();
        return told.first();
    }

    // The same save again, the server answering: the document is stored, once.
    void expectTheNextSaveStoresItOnce(QWidget *form, const MoneyCase &c)
    {
        messages.answers = {MsgAnswer::Yes};
        press(form, 3);
        EXPECT_EQ(messages.last(), c.saved);
        EXPECT_EQ(rowsOf(c.code), 1);
        EXPECT_EQ(rowsOf(c.partner), 1);
    }

    // The form of a case, its party and amount typed.
    QWidget *filledForm(const MoneyCase &c)
    {
        QWidget *form = c.open(context, host);
        if (!form)
            return nullptr;
        if (c.typesParty) {
            auto *party = child<QLineEdit>(form, "txt_PartyCode");
            typeInto(party, "501");
            QTest::keyClick(party, Qt::Key_Return);
        }
        typeInto(child<QLineEdit>(form, "txt_Amount"), "500");
        return form;
    }

    std::optional<ProgramSession> session;
    FakeBookingHost host;
};

} // namespace

TEST_F(MoneyAfterServerLost, EachMoneySaveMeetingTheLossIsToldAndTheNextSaveStoresTheDocumentOnce)
{
    for (const MoneyCase &c : moneyCases()) {
        SCOPED_TRACE(c.name);
        QWidget *form = filledForm(c);
        ASSERT_NE(form, nullptr);
        const QString party = text(form, "lbl_PartyName");

        session->end();
        messages.shown.clear();
        messages.answers = {MsgAnswer::Yes};
        press(form, 3);
        expectToldLost();
        EXPECT_EQ(rowsOf(c.code) + rowsOf(c.partner), 0);
        EXPECT_EQ(text(form, "lbl_PartyName"), party) << "a failed save leaves the party shown";

        expectTheNextSaveStoresItOnce(form, c);
        delete form;
    }
}

// The cancellation's look-up of a receipt, a payment or a refund that meets
// the loss tells it; it shows nothing, and the next look-up shows the
// document, which is then cancelled once.
TEST_F(MoneyAfterServerLost, TheCancellationLookUpMeetingTheLossTellsItAndTheNextOneShowsTheDocument)
{
    const QList<std::pair<CancelKind, QStringList>> kinds = {{CancelKind::MoneyReceipt, {"FRDB01", "FRCR01"}},
                                                             {CancelKind::Payment, {"FTCR01", "FTDB01"}},
                                                             {CancelKind::Refund, {"FTREF01", "FTREF02"}}};
    for (const auto &[kind, codes] : kinds) {
        SCOPED_TRACE(codes.first().toStdString());
        for (const QString &code : codes)
            t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
                   "TO_BANKID, PAY_MODEID, BANK_ID, GRAND_TOTAL, TO_ACC, DOC_STATUS) VALUES (?, 6, '2024-03-10 "
                   "00:00:00', 501, 'CBPT01', 120, 3, 2, 0, 250, ?, 'APPRV')",
                   {code, codes.first()});
        auto *form = new frm_CancelDocument(context, kind);
        auto *number = child<QLineEdit>(form, "txt_DocNO");

        session->end();
        messages.shown.clear();
        typeInto(number, "6");
        QTest::keyClick(number, Qt::Key_Return);
        expectToldLost();
        EXPECT_EQ(text(form, "lbl_PartyName"), "");

        messages.shown.clear();
        QTest::keyClick(number, Qt::Key_Return);
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
        EXPECT_EQ(text(form, "lbl_PartyName"), " RAVI TRAVELS");
        EXPECT_EQ(text(form, "lbl_Amount"), " 250.00");
        typeInto(child<QLineEdit>(form, "txt_ReasonCNCL"), "paid twice");
        messages.answers = {MsgAnswer::Yes};
        child<QPushButton>(form, "Cmd_CNCL")->click();
        EXPECT_EQ(messages.last(), "CANCELLATION SUCCESSFULLY DONE ....");
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN (?, ?) AND DOC_NO = 6 AND "
                        "DOC_STATUS = 'CNCL'",
                        {codes[0], codes[1]}),
                  2);
        delete form;
    }
}

// The server process of the workstation stopped while the form saves: the
// save is told lost once, within the answer time, stores nothing, and the
// next save once the server runs stores the document once.
TEST_F(MoneyAfterServerLost, EachMoneySaveOnAStoppedServerIsToldWithinTheAnswerTimeAndTheNextOneStoresIt)
{
    ServerLimits limits;
    limits.answerSeconds = 2;
    startSession(limits);
    if (!mayStop(session->backendPid()))
        GTEST_SKIP() << "this user may not stop the server's processes";
    for (const MoneyCase &c : moneyCases()) {
        SCOPED_TRACE(c.name);
        QWidget *form = filledForm(c);
        ASSERT_NE(form, nullptr);

        messages.shown.clear();
        messages.answers = {MsgAnswer::Yes};
        QElapsedTimer waited;
        {
            StoppedProcess stopped(session->backendPid());
            waited.start();
            press(form, 3);
        }
        EXPECT_LT(waited.elapsed(), 3500);
        EXPECT_TRUE(expectToldLost().endsWith("The database server did not answer within 2 seconds."));
        EXPECT_EQ(rowsOf(c.code) + rowsOf(c.partner), 0);

        expectTheNextSaveStoresItOnce(form, c);
        delete form;
    }
}
