#pragma once
#include "app/app_context.h"
#include "app/login_values.h"
#include "support/program_session.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include "vanteo/mdi_vanteo.h"
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

// The menu's forms on the program's connection to a PostgreSQL server that
// the tests lose: one office of data that every form finds something in, and
// for each form the action that reads and the save it has.
namespace menu_forms {

// One database, program connection and main window for every form: the
// schema takes longer to build than a form's test takes.
struct Office {
    Office();
    ~Office();
    static constexpr qint64 kBooking = 500;
    static constexpr qint64 kCancellable = 7;

    TestDatabase t;
    ProgramSession session{t};
    QTemporaryDir folder;
    QString menuFile;
    AppSettings settings{folder.filePath("vanteo.ini")};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
    std::unique_ptr<MDI_VANTEO> window;

private:
    void addCancellable();
    void makeMenuFile();
};

// What a form's read or save does, on the open form.
using Action = std::function<void(QWidget *form)>;

// A press of one of a form's buttons, by its name: a tool bar button
// ("Toolbar1_<n>", its action) or a button of the form.
struct ButtonPress {
    QString button;
    // Presses it as code does (the action triggered, the button clicked).
    void operator()(QWidget *form) const;
};

// A save with the least data the form needs, `value` in one of its fields,
// and the count of the rows that hold it.
struct Save {
    std::function<void(QWidget *form, const QString &value)> fill;
    ButtonPress press;
    QString stored;  // SELECT COUNT(*) ... WHERE <the field> = ?
    Action leave = {};  // lets go of what the press left unwritten, so that the form closes
};

struct FormCase {
    Action read;  // none: the form reads as it opens
    QString toldAfter = {};  // what the form's own words put before a failure
    std::optional<Save> save = {};
    // A form of one record clears what it read when its read of a record
    // fails, so that nothing is left on it for a save or a cancellation to
    // act on, and a run that writes shows where a failure stopped it; a
    // list, a search or any other form shows what it showed before.
    bool changedByFailure = false;
};

// The read and save of a form: its own, or the ones of its shape.
FormCase caseOf(const QString &formName, QWidget *form);

// The menu's entries that open a form, and the form an entry opens.
std::vector<std::string> entries();
QString formOf(const std::string &entry);

// A test of each menu form on the office, on PostgreSQL only: the embedded
// database has no server to lose. The office is made once for the suite.
class MenuFormTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Opens the form of the entry the test is for.
    QWidget *open();
    // What `step` told, its questions aside: every question is answered yes,
    // so that the step goes on to the server.
    static QStringList shownBy(const std::function<void()> &step);

    static Office *office;
};

// The tests of each menu form as the user has it in front of them: the main
// window shown and active, a form opened in it or over it.
class ShownMenuFormTest : public MenuFormTest {
protected:
    static void SetUpTestSuite();
};

// One message: the lost server in the program's words, after `toldAfter`.
void expectToldLost(const QStringList &shown, const QString &toldAfter = {});

// The messages shown, one after the other, for a test's report.
std::string shownText(const QStringList &shown);

// What a form shows in its labels (what it read, not what was typed), by name.
QMap<QString, QString> shownValues(QWidget *form);
// Everything a form shows, by name: its labels, the texts of its boxes, lists
// and check boxes, and the rows of every grid (each cell's text and colours),
// with each grid's count of rows.
QMap<QString, QString> shownOnForm(QWidget *form);
// The grids that show in `now` just what they showed in `opened` (both from
// shownOnForm): the read listed nothing in them.
std::string gridsLeftAsOpened(const QMap<QString, QString> &opened, const QMap<QString, QString> &now);
// Sets the from and to dates of a list around the office's whole history, so
// that its read lists every row the office has for it.
void coverWholeHistory(QWidget *form);

// What differs between two of them, as "name: before -> after".
std::string changedValues(const QMap<QString, QString> &before, const QMap<QString, QString> &after);

} // namespace menu_forms
