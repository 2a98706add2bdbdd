#include "admin/frm_Counter.h"
#include "app/bound_grid_form.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "app/server_wait_window.h"
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include "postings/booking_documents/fake_booking_host.h"
#include "postings/posting_masters_data.h"
#include "postings/receipts/booking_money_open.h"
#include "support/form_fixture.h"
#include "support/program_session.h"
#include "support/typed_by_user.h"
#include "waits_on_peers.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

// The window that shows a wait on the server: what it says it waits for,
// where the keys go after it, and a grid on the screen while it shows.
namespace {

class WaitWindow : public FormFixture {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to wait on";
        session.emplace(t);
        context.db = session->db();
    }
    void TearDown() override
    {
        // Back in the event loop: an action cancelled here is over.
        QCoreApplication::processEvents();
        context.db = QSqlDatabase();
        session.reset();
    }

    std::optional<ProgramSession> session;
};

// A form with a Save button whose checks read a table, and a field to type in.
class SavingForm : public QWidget {
public:
    explicit SavingForm(std::function<void()> checks)
    {
        setWindowTitle("MONEY RECEIPT");
        auto *layout = new QVBoxLayout(this);
        FormToolbar toolbar(this, recordButtons(3));
        layout->addWidget(toolbar.bar());
        field = new QLineEdit(this);
        field->setObjectName("txt_Remarks");
        layout->addWidget(field);
        button = new QPushButton("&Note", this);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        QObject::connect(toolbar.action(1), &QAction::triggered, this, &QWidget::close);
        QObject::connect(toolbar.action(3), &QAction::triggered, this, std::move(checks));
    }
    QLineEdit *field = nullptr;
    QPushButton *button = nullptr;
    int clicks = 0;
};

// Another window with a value typed in it, which nothing done to the form may lose.
struct OtherWindow {
    OtherWindow()
    {
        box.setText("TYPED BEFORE");
        box.show();
    }
    QLineEdit box;
};

// Answers each message box the program shows (Yes to a question, OK to a
// message) once it is on the screen, and keeps their texts.
class AnswersBoxes {
public:
    AnswersBoxes()
    {
        QObject::connect(&m_look, &QTimer::timeout, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (!box || !box->isVisible())
                    continue;
                QAbstractButton *answer = box->button(QMessageBox::Yes);
                texts << box->text();
                (answer ? answer : box->button(QMessageBox::Ok))->click();
            }
        });
        m_look.start(20);
    }
    QStringList texts;

private:
    QTimer m_look;
};

} // namespace

// The user saves and the save's checks wait on a table another workstation
// holds: the window says it saves from the press on, and shows no count of
// rows that an earlier list left behind.
TEST_F(WaitWindow, ASavesChecksAreShownAsSavingWithoutAnEarlierListsRows)
{
    {
        RowCursor list(context.db);
        ASSERT_TRUE(list.run("SELECT n FROM generate_series(1, 838) AS n").ok);
        while (list.next()) {
        }
    }
    TablesHeld held(t, {"MST_COUNTER"});
    ASSERT_TRUE(held.held());
    std::optional<Outcome> checked;
    SavingForm form([&] { checked = sql::readValue(context.db, "SELECT COUNT(*) FROM MST_COUNTER").outcome(); });
    showActive(&form);
    CancelWhenShown watcher;
    press(&form, 3);
    ASSERT_TRUE(checked.has_value());
    EXPECT_TRUE(checked->cancelled()) << checked->error.toStdString();
    ASSERT_TRUE(watcher.pressed()) << "the wait's window never showed";
    ASSERT_FALSE(watcher.lines().isEmpty());
    EXPECT_EQ(watcher.lines().first(), "SAVING TO THE DATABASE FOR \"MONEY RECEIPT\" ....");
    for (const QString &line : watcher.lines())
        EXPECT_FALSE(line.contains("rows read so far")) << line.toStdString();
}

// The keys go back to the field that had them once the wait's window is gone.
TEST_F(WaitWindow, TheKeysGoBackToTheFieldThatHadThem)
{
    TablesHeld held(t, {"MST_COUNTER"});
    ASSERT_TRUE(held.held());
    SavingForm form([&] { sql::readValue(context.db, "SELECT COUNT(*) FROM MST_COUNTER"); });
    showActive(&form);
    form.field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form.field);
    CancelWhenShown watcher;
    press(&form, 3);
    ASSERT_TRUE(watcher.pressed()) << "the wait's window never showed";
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.field);
    QTest::keyClicks(form.field, "AFTER");
    EXPECT_EQ(form.field->text(), "AFTER");
}

// A bound grid on the screen while its row's write waits for another
// workstation: the grid repaints from what it showed, the window answers all
// along, and Cancel ends the wait.
TEST_F(WaitWindow, ABoundGridRepaintsWhileItsWriteWaitsAndCancelEndsIt)
{
    setCounter("GRID", 5);
    frm_Counter form(context);
    showActive(&form);
    QTableView *grid = form.grid();
    auto *model = qobject_cast<BoundGridModel *>(grid->model());
    ASSERT_NE(model, nullptr);
    const int codeColumn = model->record().indexOf("CODE");
    const int counterColumn = model->record().indexOf("COUNTER");
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, codeColumn).data().toString().trimmed() == "GRID")
            row = r;
    ASSERT_GE(row, 0) << "the counter is not in the grid";
    const QModelIndex cell = model->index(row, counterColumn);
    const QString shown = cell.data().toString();
    PeerHolds held(t, "SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'GRID' FOR UPDATE");
    ASSERT_TRUE(held.held());

    // The tick in which the wait's window was built and shown is not
    // counted: that is the window's own first paint, not the thread held by
    // the server (some 30 ms, and ten times that under the thread sanitizer).
    const auto waitWindowShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == kServerWaitWindowName && w->isVisible())
                return true;
        return false;
    };
    bool shownAtLastTick = false;
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QStringList painted;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        const qint64 gap = sinceTick.restart();
        const bool shown = waitWindowShown();
        if (shown == shownAtLastTick)
            longestGap = std::max(longestGap, gap);
        shownAtLastTick = shown;
        grid->viewport()->repaint();
        painted << model->index(row, codeColumn).data().toString().trimmed();
    });
    CancelWhenShown watcher;
    ASSERT_TRUE(model->setData(cell, 9));
    sinceTick.start();
    repaint.start(20);
    const bool written = model->submitAll();
    repaint.stop();
    EXPECT_FALSE(written);
    ASSERT_TRUE(watcher.pressed()) << "the wait's window never showed";
    EXPECT_LT(watcher.sincePressMs(), 1500) << "Cancel did not end the wait";
    EXPECT_LT(longestGap, 200) << "the window's thread stalled";
    EXPECT_GT(painted.size(), 10);
    EXPECT_TRUE(painted.contains("GRID")) << "the grid repainted without its cells";
    QCoreApplication::processEvents();
    model->revertAll();
    EXPECT_EQ(cell.data().toString(), shown);
    EXPECT_EQ(counter("GRID").toLongLong(), 5);
}

// The user types into the form, clicks one of its buttons and presses Esc
// (Close) while its save's checks wait on a table another workstation holds,
// before the wait's window shows: they act once the wait is over, in that
// order, not on the form whose code waits. The text lands in the field, the
// button is clicked, and Esc closes the form after the check came back; the
// other window and its text stay.
TEST_F(WaitWindow, KeysTypedBeforeTheWindowShowsActOnceTheWaitIsOver)
{
    std::optional<TablesHeld> held(std::in_place, t, QStringList{"MST_COUNTER"});
    ASSERT_TRUE(held->held());
    OtherWindow other;
    QPointer<SavingForm> form;
    bool openAfterTheCheck = false;
    int clicksDuringTheCheck = -1;
    form = new SavingForm([&] {
        sql::readValue(context.db, "SELECT COUNT(*) FROM MST_COUNTER");
        openAfterTheCheck = form && form->isVisible();
        clicksDuringTheCheck = form ? form->clicks : -1;
    });
    form->setAttribute(Qt::WA_DeleteOnClose);
    showActive(form);
    form->field->setFocus();
    bool typedBeforeTheWindow = false;
    QTimer::singleShot(100, form, [&] {
        typedBeforeTheWindow = !shownWaitWindow();
        for (char key : {'a', 'b'})
            QTest::keyClick(form->windowHandle(), key);
        const QPoint onButton = form->button->mapTo(form, form->button->rect().center());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    });
    // The other workstation lets go once the wait shows: the check comes back.
    WhenWaitShows release([&](QWidget *) { held.reset(); });
    press(form, 3);
    EXPECT_TRUE(typedBeforeTheWindow);
    EXPECT_TRUE(release.happened()) << "the wait's window never showed";
    EXPECT_TRUE(openAfterTheCheck) << "the form closed under its own check";
    EXPECT_EQ(clicksDuringTheCheck, 0);
    ASSERT_FALSE(form.isNull());
    // Back in the event loop: the action is over, and the keys act.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->field->text(), "ab");
    EXPECT_EQ(form->clicks, 1);
    EXPECT_FALSE(form->isVisible()) << "Esc did not close the form after the wait";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(other.box.isVisible());
    EXPECT_EQ(other.box.text(), "TYPED BEFORE");
}

// Code closes a modal form while its save's checks wait: the form, and the
// wait's window over it (the form's own), go only once the wait is over, and
// nothing else goes with them.
TEST_F(WaitWindow, AFormClosedDuringItsWaitGoesOnceTheWaitIsOver)
{
    TablesHeld held(t, {"MST_COUNTER"});
    ASSERT_TRUE(held.held());
    OtherWindow other;
    QPointer<SavingForm> form;
    std::optional<Outcome> checked;
    bool openAfterTheCheck = false;
    form = new SavingForm([&] {
        checked = sql::readValue(context.db, "SELECT COUNT(*) FROM MST_COUNTER").outcome();
        openAfterTheCheck = form && form->isVisible();
    });
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    showActive(form);
    bool overTheForm = false;
    WhenWaitShows closeAndCancel([&](QWidget *window) {
        overTheForm = window->parentWidget() == form;
        form->close();
        window->findChild<QPushButton *>(kServerWaitCancelName)->click();
    });
    press(form, 3);
    ASSERT_TRUE(closeAndCancel.happened()) << "the wait's window never showed";
    EXPECT_TRUE(overTheForm);
    ASSERT_TRUE(checked.has_value());
    EXPECT_TRUE(checked->cancelled()) << checked->error.toStdString();
    EXPECT_TRUE(openAfterTheCheck) << "the form closed under its own check";
    ASSERT_FALSE(form.isNull());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible()) << "the form asked to close stayed";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(shownWaitWindow(), nullptr);
    EXPECT_TRUE(other.box.isVisible());
    EXPECT_EQ(other.box.text(), "TYPED BEFORE");
}

// A receipt's save asks its question in a message box, then its checks wait
// on the booking another workstation holds: the wait is told as the save's.
// The receipt is closed by code meanwhile; the other workstation lets go,
// and the save stores the receipt once and tells it, on the form it was
// pressed on, which goes only then.
TEST_F(WaitWindow, AReceiptClosedWhileItsSaveWaitsSavesAndThenGoes)
{
    addPostingMasters(t);
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "DOC_STATUS, LCK_MONEYRCPT, LCK_PAYMENT) VALUES ('CBPT01', 120, '2024-03-01 00:00:00', 501, 'CBPT01', "
           "120, 'APPRV', 'N', 'N')");
    setCounter("FRDB01", 41);
    DialogMessageService boxes;
    context.messages = &boxes;
    FakeBookingHost host;
    QPointer<QWidget> form = openMoneyReceipt(context, host);
    ASSERT_FALSE(form.isNull());
    form->setAttribute(Qt::WA_DeleteOnClose);
    showActive(form);
    typeInto(child<QLineEdit>(form, "txt_Amount"), "500");
    std::optional<TablesHeld> held(std::in_place, t, QStringList{"M_TBL_TRANSACTION"});
    ASSERT_TRUE(held->held());
    AnswersBoxes answers;
    QStringList lines;
    WhenWaitShows closeAndLetGo([&](QWidget *window) {
        for (const QLabel *label : window->findChildren<QLabel *>())
            lines << label->text();
        form->close();
        held.reset();
    });
    press(form, 3);
    context.messages = &messages;
    ASSERT_TRUE(closeAndLetGo.happened()) << "the wait's window never showed";
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("SAVING TO THE DATABASE")) << lines.first().toStdString();
    EXPECT_EQ(answers.texts.size(), 2) << answers.texts.join("\n").toStdString();
    EXPECT_EQ(answers.texts.value(1), "FUND RECEIVE SUCCESSFULLY DONE ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND DOC_NO = 42"), 1);
    EXPECT_EQ(host.frReloads, 1);
    ASSERT_FALSE(form.isNull()) << "the receipt went under its own save";
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible()) << "the receipt asked to close stayed";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// Counts the wait's windows that show.
class WaitWindowsShown : public QObject {
public:
    WaitWindowsShown() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Show && receiver->objectName() == kServerWaitWindowName)
            ++count;
        return false;
    }
};

// An action that reads twice, a moment of its own work between the two
// reads, is one wait to the user: its window shows once, stays between the
// reads, and an Esc the user gives it there cancels the second read; the
// form stays.
TEST_F(WaitWindow, AnActionOfTwoReadsIsOneWaitAndEscBetweenThemCancelsTheSecond)
{
    WaitWindowsShown shown;
    QPointer<SavingForm> form;
    std::optional<Outcome> first, second;
    bool windowBetween = false;
    form = new SavingForm([&] {
        first = sql::readValue(context.db, "SELECT 1 FROM pg_sleep(0.7)").outcome();
        QWidget *between = shownWaitWindow();
        windowBetween = between != nullptr;
        // The user's Esc, given to the window on the screen.
        QWidget *onScreen = between ? between : form.data();
        typed_by_user::press(onScreen->windowHandle(), Qt::Key_Escape);
        second = sql::readValue(context.db, "SELECT 1 FROM pg_sleep(5)").outcome();
    });
    form->setAttribute(Qt::WA_DeleteOnClose);
    showActive(form);
    QElapsedTimer took;
    took.start();
    press(form, 3);
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_TRUE(first->ok) << first->error.toStdString();
    EXPECT_TRUE(windowBetween) << "the wait's window went between the reads";
    EXPECT_TRUE(second->cancelled()) << second->error.toStdString();
    EXPECT_LT(took.elapsed(), 4000) << "the second read was not cancelled";
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shownWaitWindow(), nullptr);
    ASSERT_FALSE(form.isNull()) << "the Esc closed the form";
    EXPECT_TRUE(form->isVisible()) << "the Esc closed the form";
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Code lets go of a form (deleteLater) while its read waits, before the
// wait's window shows and after: the form lives until its action is over,
// its own code going on in it, and goes then.
TEST_F(WaitWindow, AFormLetGoOfByCodeDuringItsWaitGoesOnceItsActionIsOver)
{
    for (const int after : {100, 700}) {
        SCOPED_TRACE(after);
        QPointer<SavingForm> form;
        bool aliveAfterTheRead = false;
        form = new SavingForm([&] {
            sql::readValue(context.db, "SELECT 1 FROM pg_sleep(1)");
            aliveAfterTheRead = !form.isNull();
            // The form's own code goes on with its fields.
            if (form)
                form->field->setText("READ");
        });
        showActive(form);
        QTimer::singleShot(after, [&form] {
            if (form)
                form->deleteLater();
        });
        press(form, 3);
        EXPECT_TRUE(aliveAfterTheRead) << "the form was freed under its own read";
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(form.isNull()) << "the form let go of stayed";
        delete form.data();
    }
}

// A long list that the server hands over in many short fetches, none of them
// half a second long (some not even the 30 ms a call is waited for without
// the window's events), waits a second or two in all: its window shows as it
// would for one long wait, and Cancel ends the read.
TEST_F(WaitWindow, ALongListOfManyShortFetchesShowsItsWindowAndIsCancelled)
{
    // A millisecond every so many rows: some 200 or 10 ms for each fetch of
    // 2,000 rows that the office's data source takes from the server.
    const struct {
        int sleepEvery;
        int rows;
    } cases[] = {{10, 20000}, {200, 300000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sleepEvery);
        RowCursor list(context.db);
        CancelWhenShown watcher;
        const Outcome ran =
            list.run(QString("SELECT n, (SELECT 1 FROM pg_sleep(CASE WHEN n %% %1 = 0 THEN 0.001 ELSE 0 END)) "
                             "FROM generate_series(1, %2) AS n")
                         .arg(c.sleepEvery)
                         .arg(c.rows)
                         .replace("%%", "%"));
        ASSERT_TRUE(ran.ok || watcher.pressed()) << ran.error.toStdString();
        int rows = 0;
        while (list.next())
            ++rows;
        ASSERT_TRUE(watcher.pressed()) << "no window over the list's " << rows << " rows";
        EXPECT_TRUE(list.end().cancelled() || rows == 0) << list.end().error.toStdString();
        EXPECT_LT(rows, c.rows) << "the read went on after Cancel";
        // Back in the event loop: the action is over, and its window goes.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the wait's window stayed after the action";
    }
}
