#include "admin/frm_Counter.h"
#include "app/bound_grid_form.h"
#include "app/server_wait_window.h"
#include "db/failure.h"
#include "db/transaction.h"
#include "support/form_fixture.h"
#include "support/program_session.h"
#include "waits_on_peers.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

// A master's grid on the server: its write waits as every save does (told
// busy after the same retries, a Cancel told nothing, "SAVING" in the wait's
// window, nothing written behind the user's back afterwards), its read
// leaves no transaction open, and it goes on after its connection was lost
// and opened again.
namespace {

class GridWaits : public FormFixture {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to wait on";
        // Each try of a write waits a second for the row: the retries take
        // the whole lock limit of a save all the same.
        ServerLimits limits;
        limits.lockWaitSeconds = 1;
        session.emplace(t, limits);
        context.db = session->db();
        setCounter("GRID", 5);
        setCounter("OTHER", 1);
    }
    void TearDown() override
    {
        // Back in the event loop: an action cancelled here is over.
        QCoreApplication::processEvents();
        context.db = QSqlDatabase();
        session.reset();
    }

    int gridRowOf(BoundGridForm &form, const QString &code) const
    {
        const int c = form.model()->record().indexOf("CODE");
        for (int r = 0; r < form.model()->rowCount(); ++r)
            if (form.model()->index(r, c).data().toString().trimmed() == code)
                return r;
        return -1;
    }
    QModelIndex counterCell(BoundGridForm &form, const QString &code) const
    {
        return form.model()->index(gridRowOf(form, code), form.model()->record().indexOf("COUNTER"));
    }
    // Types a figure into the counter of `code` as the user does.
    static void typeCounter(BoundGridForm &form, const QModelIndex &cell, const QString &figure)
    {
        QTableView *grid = form.grid();
        grid->setFocus();
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, figure.at(0).toLatin1());
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, figure.mid(1));
    }
    void leaveFor(BoundGridForm &form, const QString &code) const
    {
        form.grid()->setCurrentIndex(counterCell(form, code));
    }
    // Every cell the grid shows, row by row.
    static std::string gridCells(BoundGridForm &form)
    {
        QStringList cells;
        for (int r = 0; r < form.model()->rowCount(); ++r)
            for (int c = 0; c < form.model()->columnCount(); ++c)
                cells << form.model()->index(r, c).data().toString();
        return cells.join(" | ").toStdString();
    }
    // Every cell of the counters' table, in the grid's order.
    std::string tableCells() const
    {
        QStringList cells;
        QSqlQuery rows(t.db());
        EXPECT_TRUE(rows.exec("SELECT CODE, COUNTER FROM MST_COUNTER ORDER BY CODE"));
        while (rows.next())
            cells << rows.value(0).toString() << rows.value(1).toString();
        return cells.join(" | ").toStdString();
    }

    // The typing "9" for GRID stays on its row marked unwritten, is written
    // neither when the other workstation lets go nor before the user leaves
    // the row again, and then is written without a word.
    template <typename Holder>
    void expectWrittenOnlyWhenLeftAgain(BoundGridForm &form, std::optional<Holder> &held)
    {
        const QModelIndex cell = counterCell(form, "GRID");
        EXPECT_EQ(form.grid()->currentIndex().row(), cell.row()) << "kept on the row to try again";
        EXPECT_EQ(cell.data().toString().toStdString(), "9");
        EXPECT_EQ(form.model()->headerData(cell.row(), Qt::Vertical).toString().toStdString(), "*") << "marked unwritten";
        EXPECT_EQ(counter("GRID").toLongLong(), 5);

        held.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(counter("GRID").toLongLong(), 5) << "written behind the user's back";
        messages.shown.clear();
        leaveFor(form, "OTHER");
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
        EXPECT_EQ(counter("GRID").toLongLong(), 9);
        EXPECT_EQ(gridCells(form), tableCells());
    }

    std::optional<ProgramSession> session;
};

// Another workstation holding the row past the idle limit the program's
// sessions have: the lock is held as long as a save of its own works on.
class RowHeldLong : public PeerHolds {
public:
    RowHeldLong(const TestDatabase &t, const QString &hold) : PeerHolds(t)
    {
        QSqlQuery(peer()).exec("SET idle_in_transaction_session_timeout = 0");
        take(hold);
    }
};

// Keeps what the wait's window says as it shows, pressing nothing.
class WaitWindowLines {
public:
    WaitWindowLines()
    {
        QObject::connect(&m_look, &QTimer::timeout, [this] { look(); });
        m_look.start(20);
    }
    const QStringList &lines() const { return m_lines; }

private:
    void look()
    {
        if (!m_lines.isEmpty())
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() != kServerWaitWindowName || !window->isVisible())
                continue;
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisible())
                    m_lines << label->text();
        }
    }

    QTimer m_look;
    QStringList m_lines;
};

} // namespace

// Another workstation holds the row: the write waits with "SAVING" in the
// wait's window, tries again until a save's lock limit has passed and is then
// told busy, in the words of every save. The typing stays on its row, marked
// unwritten; nothing is written once the other workstation lets go, until the
// user leaves the row again.
TEST_F(GridWaits, AWriteAtTheLockLimitIsToldBusyAfterTheSaveRetriesAndWrittenOnlyWhenLeftAgain)
{
    frm_Counter form(context);
    showActive(&form);
    typeCounter(form, counterCell(form, "GRID"), "9");
    std::optional<RowHeldLong> held;
    held.emplace(t, "SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'GRID' FOR UPDATE");
    ASSERT_TRUE(held->held());
    const WaitWindowLines window;
    QElapsedTimer waited;
    waited.start();
    leaveFor(form, "OTHER");
    EXPECT_GE(waited.elapsed(), kLockWaitMs) << "not tried again for as long as a save is";
    EXPECT_EQ(messages.texts().join("\n").toStdString(), sql::kBusyText);
    ASSERT_FALSE(window.lines().isEmpty()) << "the wait's window never showed";
    EXPECT_TRUE(window.lines().first().startsWith("SAVING TO THE DATABASE")) << window.lines().first().toStdString();
    expectWrittenOnlyWhenLeftAgain(form, held);
}

// The user cancels the write in the wait's window: nothing is told, the
// typing stays on its row marked unwritten, and nothing is written until the
// user leaves the row again.
TEST_F(GridWaits, AWriteCancelledIsNotToldAndWrittenOnlyWhenTheRowIsLeftAgain)
{
    frm_Counter form(context);
    showActive(&form);
    typeCounter(form, counterCell(form, "GRID"), "9");
    std::optional<PeerHolds> held;
    held.emplace(t, "SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'GRID' FOR UPDATE");
    ASSERT_TRUE(held->held());
    {
        const CancelWhenShown watcher;
        leaveFor(form, "OTHER");
        ASSERT_TRUE(watcher.pressed()) << "the wait's window never showed";
        EXPECT_LT(watcher.sincePressMs(), 1500) << "Cancel did not end the wait";
        ASSERT_FALSE(watcher.lines().isEmpty());
        EXPECT_TRUE(watcher.lines().first().startsWith("SAVING TO THE DATABASE")) << watcher.lines().first().toStdString();
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    // Back in the event loop: the cancelled action is over.
    QCoreApplication::processEvents();
    expectWrittenOnlyWhenLeftAgain(form, held);
}

// The grid's read holds nothing open on the server: its session is idle,
// in no transaction, while the grid is shown.
TEST_F(GridWaits, AnOpenGridKeepsNoTransactionOpen)
{
    frm_Counter form(context);
    showActive(&form);
    ASSERT_GT(form.model()->rowCount(), 1);
    const int pid = session->backendPid();
    EXPECT_EQ(t.scalar("SELECT state FROM pg_stat_activity WHERE pid = ?", {pid}).toString().toStdString(), "idle");
}

// The connection was lost and opened again while the grid was open: the
// grid shows its rows as before, a typing let go of shows the cell as it
// was, and a row left is written on the new connection.
TEST_F(GridWaits, AGridGoesOnAfterItsConnectionWasLostAndOpenedAgain)
{
    frm_Counter form(context);
    showActive(&form);
    const std::string shown = gridCells(form);
    ASSERT_EQ(shown, tableCells());
    session->end();
    session->answers();
    typeCounter(form, counterCell(form, "GRID"), "9");
    form.model()->revertAll();
    EXPECT_EQ(gridCells(form), shown);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();

    typeCounter(form, counterCell(form, "GRID"), "7");
    leaveFor(form, "OTHER");
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(counter("GRID").toLongLong(), 7);
    EXPECT_EQ(gridCells(form), tableCells());
}
