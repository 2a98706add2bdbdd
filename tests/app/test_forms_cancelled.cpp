#include "menu_form_office.h"
#include "waits_on_peers.h"
#include "app/server_wait_window.h"
#include "booking/frm_CBPT01.h"
#include "db/failure.h"
#include "db/server_limits.h"
#include "db/sql_reads.h"
#include "registration/frm_Itinerary_Header.h"
#include "vanteo/registry_forms.h"
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <optional>

using namespace menu_forms;

// Every form of the menu whose read waits on the server (another
// workstation holds every table): the wait shows its window, Cancel there
// ends the wait within a second, nothing is told, the form shows what it
// showed before, and the same read afterwards works as before.
namespace {

// The program's statements wait a moment for another workstation's locks
// while this lives, instead of the lock limit's seconds: a read of a table
// held is refused at once, as at the end of the lock limit.
class ShortLockWait {
public:
    explicit ShortLockWait(QSqlDatabase db) : m_db(std::move(db)) { m_set = waitFor(300); }
    ~ShortLockWait() { waitFor(ServerLimits().lockMs()); }
    ShortLockWait(const ShortLockWait &) = delete;
    ShortLockWait &operator=(const ShortLockWait &) = delete;

    bool set() const { return m_set; }

private:
    bool waitFor(int ms)
    {
        return sql::readValue(m_db, "SELECT set_config('lock_timeout', ?, false)", {QString::number(ms)}).isFound();
    }

    QSqlDatabase m_db;
    bool m_set = false;
};

// Answers every question yes and, at the first, has another workstation hold
// `table`: what was asked for goes on, a read of the table after it waits.
class HoldAtQuestion : public ScriptedMessages {
public:
    HoldAtQuestion(const TestDatabase &t, QString table) : m_t(t), m_table(std::move(table)) {}

    MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                      MsgButtons buttons) override
    {
        if (buttons == MsgButtons::YesNo && !m_held)
            m_held.emplace(m_t, QStringList{m_table});
        ScriptedMessages::present(parent, icon, title, text, buttons);
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
    bool held() const { return m_held && m_held->held(); }
    void release() { m_held.reset(); }

private:
    const TestDatabase &m_t;
    const QString m_table;
    std::optional<TablesHeld> m_held;
};

class FormsCancelled : public MenuFormTest {
protected:
    static void close(QWidget *form)
    {
        EXPECT_TRUE(form->close()) << "the form stayed open";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Reads of another record than the one shown, and the tables held while
// they run (none: every table): by the forms that set the record's code in a
// label of their own before they read, and by those whose later read of the
// record is the one that waits, after the first has answered.
struct OtherRead {
    const char *what;
    Action read;
    QStringList held = {};
    QString adds = {};  // the other record, when the office has none
    QString typedInto = {};  // the box the read types the other record's number into
};

QList<OtherRead> otherReadsOf(const QString &formName)
{
    if (formName == "frm_Itinerary_Header")
        return {{"another itinerary",
                 [](QWidget *form) { qobject_cast<frm_Itinerary_Header *>(form)->receiveItineraryCode("6"); }},
                {"the day lines of another itinerary",
                 [](QWidget *form) { qobject_cast<frm_Itinerary_Header *>(form)->receiveItineraryCode("6"); },
                 {"M_TBL_ITINERARY_DETAILS"},
                 "INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) SELECT 6, 'GOA BEACHES', "
                 "'2 N / 3 D' WHERE NOT EXISTS (SELECT 1 FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 6)"}};
    // The country's code is read first, then its states (and a place's).
    const Action chooseNepal = [](QWidget *form) {
        auto *country = form->findChild<QComboBox *>("Cmb_Country");
        country->setCurrentIndex(country->findText("NEPAL"));
    };
    if (formName == "frm_CSP_State" || formName == "frm_CSP_Place")
        return {{"the code of another country", chooseNepal},
                {"the states of another country", chooseNepal, {"M_TBL_CSP_STATE"}}};
    if (formName == "frm_CBPT01" || formName == "frm_CBPT_SALES")
        return {{"another booking", [](QWidget *form) { qobject_cast<frm_CBPT01 *>(form)->Show_Record(503); }}};
    if (formName == "frm_Mod_Party_CBPT")
        return {{"the receipts of another booking",
                 [](QWidget *form) {
                     auto *number = form->findChild<QLineEdit *>("txt_DocNO");
                     number->setText("502");
                     QTest::keyClick(number, Qt::Key_Return);
                 },
                 {"MST_PAYMODE"},
                 {},
                 "txt_DocNO"}};
    return {};
}

} // namespace

TEST_P(FormsCancelled, AReadCancelledWhileItWaitsLeavesTheFormAsItWas)
{
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    const FormCase c = caseOf(formOf(GetParam()), form);
    if (!c.read) {
        close(form);
        GTEST_SKIP() << "the form reads as it opens";
    }
    coverWholeHistory(form);
    const QMap<QString, QString> opened = shownOnForm(form);
    const QStringList first = shownBy([&] { c.read(form); });
    const QMap<QString, QString> before = shownOnForm(form);
    // A grid left empty would be the same before and after whatever the read did.
    EXPECT_EQ(gridsLeftAsOpened(opened, before), "")
        << "every grid lists rows before the cancelled read; the read told: " << shownText(first);
    QStringList told;
    qint64 tookMs = 0;
    bool pressed = false;
    {
        TablesHeld held(office->t);
        ASSERT_TRUE(held.held());
        CancelWhenShown cancel;
        QElapsedTimer took;
        took.start();
        told = shownBy([&] { c.read(form); });
        tookMs = took.elapsed();
        pressed = cancel.pressed();
        if (pressed)
            EXPECT_LT(cancel.sincePressMs(), 1000) << "the read came back within a second of Cancel";
    }
    EXPECT_TRUE(pressed) << "the wait showed no window with a Cancel";
    EXPECT_LT(tookMs, 2500) << "the lock limit, not Cancel, ended the wait";
    for (const QString &message : told)
        EXPECT_FALSE(message.contains(sql::kCancelledText)) << shownText(told);
    EXPECT_TRUE(told.isEmpty()) << shownText(told);
    EXPECT_EQ(changedValues(before, shownOnForm(form)), "") << "a cancelled read leaves the form as it was";
    // Back in the event loop: the action is over, and the next one reads.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText(shownBy([&] { c.read(form); })), shownText(first));
    EXPECT_EQ(changedValues(before, shownOnForm(form)), "");
    close(form);
}

// The same read refused at the lock limit: the refusal is told in the
// program's words, and the form shows what it showed before (but the forms
// that FormCase::changedByFailure names), and again after the next read.
TEST_P(FormsCancelled, AReadRefusedAtTheLockLimitLeavesTheFormAsItWas)
{
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    const FormCase c = caseOf(formOf(GetParam()), form);
    if (!c.read) {
        close(form);
        GTEST_SKIP() << "the form reads as it opens";
    }
    coverWholeHistory(form);
    const QStringList first = shownBy([&] { c.read(form); });
    const QMap<QString, QString> before = shownOnForm(form);
    QStringList told;
    {
        const ShortLockWait wait(office->session.db());
        ASSERT_TRUE(wait.set());
        TablesHeld held(office->t);
        ASSERT_TRUE(held.held());
        told = shownBy([&] { c.read(form); });
    }
    // Told once for each step of the read that the user takes.
    EXPECT_FALSE(told.isEmpty()) << "the refusal was not told";
    for (const QString &message : told)
        EXPECT_TRUE(message.startsWith(c.toldAfter + sql::kBusyText)) << shownText(told);
    if (!c.changedByFailure)
        EXPECT_EQ(changedValues(before, shownOnForm(form)), "") << "a refused read leaves the form as it was";
    EXPECT_EQ(shownText(shownBy([&] { c.read(form); })), shownText(first));
    EXPECT_EQ(changedValues(before, shownOnForm(form)), "");
    close(form);
}

// A cancelled read of another record keeps the record shown, under its own
// code, so that the next save does not write it over the other one.
TEST_P(FormsCancelled, AReadOfAnotherRecordCancelledKeepsTheShownOneUnderItsCode)
{
    const QList<OtherRead> reads = otherReadsOf(formOf(GetParam()));
    if (reads.isEmpty())
        GTEST_SKIP() << "the form shows no code of its own and reads a record at once";
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    const FormCase c = caseOf(formOf(GetParam()), form);
    for (const OtherRead &other : reads) {
        SCOPED_TRACE(other.what);
        if (!other.adds.isEmpty())
            office->t.exec(other.adds);
        coverWholeHistory(form);
        if (c.read)
            shownBy([&] { c.read(form); });
        const QMap<QString, QString> before = shownOnForm(form);
        QStringList told;
        bool pressed = false;
        {
            TablesHeld held(office->t, other.held);
            ASSERT_TRUE(held.held());
            CancelWhenShown cancel;
            told = shownBy([&] { other.read(form); });
            pressed = cancel.pressed();
        }
        EXPECT_TRUE(pressed) << "the wait showed no window with a Cancel";
        EXPECT_TRUE(told.isEmpty()) << shownText(told);
        QMap<QString, QString> after = shownOnForm(form);
        if (!other.typedInto.isEmpty())
            after.insert("box " + other.typedInto, before.value("box " + other.typedInto));
        EXPECT_EQ(changedValues(before, after), "");
        QCoreApplication::processEvents();
    }
    close(form);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsCancelled, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

// A note saved while another workstation takes the parties: the save stores
// it, and the read that shows it afterwards waits and is cancelled. The form
// keeps what it showed but locks the note as saved, so that Save again
// stores no second note.
using NoteShownAfterItsSave = FormsCancelled;

TEST_P(NoteShownAfterItsSave, ACancelledReadLeavesTheSavedNoteLockedAndStoredOnce)
{
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    const std::optional<Save> save = caseOf(formOf(GetParam()), form).save;
    ASSERT_TRUE(save);
    const QString value = QString::fromStdString("CANCELLED AFTER SAVE " + GetParam()).toUpper();
    auto stored = [&] { return office->t.scalar(save->stored, {value}).toLongLong(); };
    shownBy([&] { save->fill(form, value); });
    const QMap<QString, QString> before = shownValues(form);
    HoldAtQuestion messages(office->t, "M_TBL_PARTY");
    office->context.messages = &messages;
    bool pressed = false;
    {
        CancelWhenShown cancel;
        save->press(form);
        pressed = cancel.pressed();
    }
    office->context.messages = &office->messages;
    EXPECT_TRUE(messages.held());
    messages.release();
    // Back in the event loop: the action is over.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pressed) << "the read after the save showed no wait";
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(messages.texts().size(), 1) << "only the question: " << shownText(messages.texts());
    const QMap<QString, QString> after = shownValues(form);
    EXPECT_EQ(after.value("lbl_Status"), " APPRV");
    EXPECT_EQ(after.value("lbl_PartyName"), before.value("lbl_PartyName"));
    const QStringList again = shownBy([&] { save->press(form); });
    EXPECT_EQ(stored(), 1) << shownText(again);
    close(form);
}

INSTANTIATE_TEST_SUITE_P(MiscAdviceNotes, NoteShownAfterItsSave, ::testing::Values("mnu_ANCP08", "mnu_ANDP08"),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
