#include "vanteo/mdi_vanteo.h"
#include "app/menu_catalogue.h"
#include "booking/booking_test_data.h"
#include "booking/frm_CBPT01.h"
#include "db/failure.h"
#include "db/sql_reads.h"
#include "postings/posting_masters_data.h"
#include "quotation/register/frm_Quot_Agent_Comb.h"
#include "registration/frm_Itinerary_Header.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include "vanteo/registry_forms.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Every form of the menu on a server connection that is lost while the form is
// open: the read (and the save, where a form has one) that meets the loss is
// told so in the program's words, never as the driver's text nor as "not
// found", and the same action again works as it did before the loss.
namespace {

bool onPostgres() { return !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"); }

// One database, program connection and main window for every form: the
// schema takes longer to build than a form's test takes.
struct Office {
    Office()
    {
        t.exec("CREATE ROLE " + t.location() + " LOGIN SUPERUSER");
        // The program's connection logs in as a user named like the test's
        // schema: the server's search path finds that schema again on every
        // connection opened anew.
        db = addTestPostgres(name, t.location());
        if (!db.open())
            ADD_FAILURE() << db.lastError().text().toStdString();
        login.User_LoginID = 1;
        login.User_FullName = "ANITA";
        login.User_ConsultantCode = 7;
        context = {db, &login, &messages, &files, &settings};
        window = std::make_unique<MDI_VANTEO>(context, formTable());
        // A party, a consultant, a lead with its quotation, an itinerary and
        // an approved booking (20) for the forms that read one of them.
        booking_test::seed(t);
        addPostingMasters(t);
        booking_test::addBooking(t, kBooking, 40, "APPRV");
        makeMenuFile();
    }
    static constexpr qint64 kBooking = 20;

    // The desk-top file the menu's export writes into.
    void makeMenuFile()
    {
        menuFile = folder.filePath("menu.db");
        {
            QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", name + "_menu");
            file.setDatabaseName(menuFile);
            ASSERT_TRUE(file.open());
            QSqlQuery(file).exec("CREATE TABLE M_TBL_MENUDETAILS (Menu_Id INTEGER, Group_Id INTEGER, "
                                 "Group_Name VARCHAR(100), Menu_Name VARCHAR(100), Menu_Caption VARCHAR(200))");
            file.close();
        }
        QSqlDatabase::removeDatabase(name + "_menu");
        files.openAnswer = menuFile;
    }
    ~Office()
    {
        window.reset();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        t.exec("DROP ROLE " + t.location());
    }

    // The program's connection answers: a loss the last form's step did not
    // meet is met here, and the connection opened again.
    void answers()
    {
        if (sql::readValue(db, "SELECT 1").isFailed())
            ASSERT_TRUE(sql::readValue(db, "SELECT 1").isFound());
    }

    // Another connection ends the program's session, as an administrator or
    // a server that stops does, and waits until it is gone.
    void endProgramSession()
    {
        const ReadResult<QVariant> pid = sql::readValue(db, "SELECT pg_backend_pid()");
        ASSERT_TRUE(pid.isFound()) << pid.error().toStdString();
        ASSERT_TRUE(t.scalar("SELECT pg_terminate_backend(?, 10000)", {pid.value().toInt()}).toBool());
    }

    TestDatabase t;
    QTemporaryDir folder;
    QString menuFile;
    QString name = "program_" + t.connectionName();
    QSqlDatabase db;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
    std::unique_ptr<MDI_VANTEO> window;
};

// What a form's read or save does, on the open form.
using Action = std::function<void(QWidget *form)>;

QLineEdit *box(QWidget *form, const char *name)
{
    auto *found = form->findChild<QLineEdit *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

Action click(const char *button)
{
    return [button](QWidget *form) {
        auto *pressed = form->findChild<QAbstractButton *>(button);
        ASSERT_NE(pressed, nullptr) << button;
        pressed->click();
    };
}

// Types into a box and presses Enter there, as the number and code boxes read.
Action enter(const char *name, const QString &text)
{
    return [name, text](QWidget *form) {
        QLineEdit *typed = box(form, name);
        ASSERT_NE(typed, nullptr);
        typed->setText(text);
        QTest::keyClick(typed, Qt::Key_Return);
    };
}

// Fills a box (one a search dialog fills, too) and presses a button.
Action fillAndClick(const char *name, const QString &text, const char *button)
{
    return [name, text, button](QWidget *form) {
        if (QLineEdit *filled = box(form, name))
            filled->setText(text);
        click(button)(form);
    };
}

template <typename Form>
Action call(std::function<void(Form *)> step)
{
    return [step](QWidget *form) {
        auto *typed = qobject_cast<Form *>(form);
        ASSERT_NE(typed, nullptr);
        step(typed);
    };
}

struct FormCase {
    Action read;  // none: the form reads as it opens
    QString toldAfter = {};  // what the form's own words put before a failure
};

QString booking() { return QString::number(Office::kBooking); }

// The forms whose read is not the one of their shape, by name. A number that
// names no document reads nothing and says nothing: after the loss it must
// tell the loss, not say nothing.
const QMap<QString, FormCase> &namedCases()
{
    static const QMap<QString, FormCase> cases = {
        {"frm_Itinerary_Header", {call<frm_Itinerary_Header>([](auto *f) { f->receiveItineraryCode("5"); })}},
        {"frm_BusinessLeads", {fillAndClick("txt_ConsCode", "7", "Cmd_Show")}},
        {"frm_SearchLead", {fillAndClick("txt_ConsCode", "7", "Cmd_Show")}},
        {"frm_Quot_Agent_Comb", {call<frm_Quot_Agent_Comb>([](auto *f) { f->Show_Record(1); })}},
        {"frm_CBPT01", {call<frm_CBPT01>([](auto *f) { f->Show_Record(Office::kBooking); })}},
        {"frm_CBPT_SALES", {call<frm_CBPT01>([](auto *f) { f->Show_Record(Office::kBooking); })}},
        {"frm_CBPT_ConsOpt", {enter("txt_CBPTNo", booking())}},
        {"frm_Mod_Party_CBPT", {enter("txt_DocNO", booking())}},
        {"frm_FeedBackForm", {enter("txt_CBPTNo", booking())}},
        {"frm_ANCP08", {enter("txt_PartyCode", "10")}},
        {"frm_ANDP08", {enter("txt_PartyCode", "10")}},
        {"frm_PartyLedger_CBPT", {fillAndClick("txt_PartyCode", "10", "Cmd_Show")}},
        {"frm_LDOP", {fillAndClick("txt_PartyCode", "10", "Cmd_Show")}},
        {"frm_LDMA", {fillAndClick("txt_PartyCode", "501", "Cmd_Show")}},
        {"frm_CNCL_CBPT01", {enter("txt_CBPTNo", booking())}},
        {"frm_CNCL_INV001", {enter("txt_InvNO", "1")}},
        {"frm_GenerateTourDays", {click("Cmd_GenerateTourDays")}},
        {"frm_ExpImpMenuDetails",
         {[](QWidget *form) {
              click("Cmd_Browse")(form);
              click("Cmd_Proceed")(form);
          },
          "EXPDATA : "}},
        {"frm_SWS_ANCPANDP08", {enter("txt_PartyCode", "10")}},
        {"frm_Search_SWS_ANDPANCP08", {enter("txt_PartyCode", "10")}},
    };
    return cases;
}

// The read of a form by its shape: a cancellation reads the typed number, a
// list or a search its "Show" button; any other form reads as it opens.
FormCase caseOf(const QString &formName, QWidget *form)
{
    if (namedCases().contains(formName))
        return namedCases().value(formName);
    if (formName.startsWith("frm_CNCL_") && form->findChild<QLineEdit *>("txt_DocNO"))
        return {enter("txt_DocNO", "1")};
    if (form->findChild<QAbstractButton *>("Cmd_Show"))
        return {click("Cmd_Show")};
    return {};
}

std::vector<std::string> entries()
{
    std::vector<std::string> names;
    for (const MenuItemDef &item : menuCatalogue())
        if (!item.isMenu && !item.form.isEmpty())
            names.push_back(item.name.toStdString());
    return names;
}

QString formOf(const std::string &entry)
{
    for (const MenuItemDef &item : menuCatalogue())
        if (item.name.toStdString() == entry)
            return item.form;
    return {};
}

class FormsAfterServerLost : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        if (onPostgres())
            office = new Office;
    }
    static void TearDownTestSuite()
    {
        delete office;
        office = nullptr;
    }
    void SetUp() override
    {
        if (!office)
            GTEST_SKIP() << "the embedded database has no server to lose";
        if (!formTable().contains(formOf(GetParam())))
            GTEST_SKIP() << "no form";
        office->answers();
    }

    QWidget *open()
    {
        QWidget *form = office->window->openEntry(QString::fromStdString(GetParam()));
        EXPECT_NE(form, nullptr);
        return form;
    }
    static void close(QWidget *form)
    {
        form->close();
        // The form is deleted on close: the next opening makes it anew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What `step` told, its questions aside: every question is answered yes.
    static QStringList shownBy(const std::function<void()> &step)
    {
        office->messages.shown.clear();
        office->messages.answers = QList<MsgAnswer>(8, MsgAnswer::Yes);
        step();
        office->messages.answers.clear();
        QStringList told;
        for (const ShownMessage &message : std::as_const(office->messages.shown))
            if (message.buttons == MsgButtons::Ok)
                told << message.text;
        return told;
    }

    static Office *office;
};

Office *FormsAfterServerLost::office = nullptr;

std::string shownText(const QStringList &shown) { return shown.join("\n---\n").toStdString(); }

void expectToldLost(const QStringList &shown, const QString &toldAfter = {})
{
    ASSERT_FALSE(shown.isEmpty()) << "nothing was told";
    EXPECT_EQ(shown.size(), 1) << shownText(shown);
    EXPECT_TRUE(shown.first().startsWith(toldAfter + sql::kServerLostText)) << shownText(shown);
}

} // namespace

TEST_P(FormsAfterServerLost, TheReadThatMeetsTheLossIsToldAndTheNextOneWorks)
{
    QWidget *form = nullptr;
    const QStringList opened = shownBy([&] { form = open(); });
    ASSERT_NE(form, nullptr);
    const FormCase c = caseOf(formOf(GetParam()), form);
    if (!c.read) {
        // The form reads as it opens.
        close(form);
        office->endProgramSession();
        expectToldLost(shownBy([&] { close(open()); }));
        EXPECT_EQ(shownText(shownBy([&] { close(open()); })), shownText(opened));
        return;
    }
    const QStringList before = shownBy([&] { c.read(form); });
    office->endProgramSession();
    expectToldLost(shownBy([&] { c.read(form); }), c.toldAfter);
    EXPECT_EQ(shownText(shownBy([&] { c.read(form); })), shownText(before));
    close(form);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsAfterServerLost, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
