#include "admin/frm_Counter.h"
#include "app/bound_grid_form.h"
#include "app/form_toolbar.h"
#include "app/server_wait_window.h"
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include "support/form_fixture.h"
#include "support/program_session.h"
#include "waits_on_peers.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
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
        QObject::connect(toolbar.action(3), &QAction::triggered, this, std::move(checks));
    }
    QLineEdit *field = nullptr;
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

    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QStringList painted;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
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
