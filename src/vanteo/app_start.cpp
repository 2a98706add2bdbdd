/*
 * Takes the program from its settings to the event loop. Up to the scramble key check the steps
 * run in sequence, and one that fails ends the run with a message and exit code 1. After that,
 * signals carry control: the splash leads to the logon, or first to the creation of a login, and a
 * successful logon opens the main window. One Program object in runProgram's frame holds the state
 * these callbacks share.
 */
#include "vanteo/app_start.h"
#include "app/server_wait_window.h"
#include "vanteo/frm_first_login.h"
#include "vanteo/frm_logon.h"
#include "vanteo/frm_splash.h"
#include "app/login_changes.h"
#include "app/logon_logic.h"
#include "vanteo/mdi_vanteo.h"
#include "app/message_service.h"
#include "vanteo/startup_probe.h"
#include "db/connection.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include "db/scramble_check.h"
#include "platform/single_instance.h"
#include <QApplication>
#include <QFileInfo>

namespace {

// Everything the run keeps alive until the program ends.
struct Program {
    // Declared before the file dialogs, which take its address.
    AppSettings settings;
    LoginValues login;
    DialogMessageService messages;
    NativeFileDialogService files{&settings};
    LoginChanges loginChanges;
    // Holds pointers to the members above, so the Program must not be copied or moved once this is
    // set.
    AppContext context;
    SingleInstance instance;
    bool ownsLock = false;
};

void showLogonForm(Program &program, const ProgramParts &parts)
{
    // The lambda reads the lock flag when the form asks, not when the form is built.
    auto *logonForm = new frm_logon(program.context, [&program] { return !program.ownsLock; });
    logonForm->setAttribute(Qt::WA_DeleteOnClose);
    // The captured references reach the caller's objects, not this function's parameters, so they
    // stay valid after it returns.
    QObject::connect(logonForm, &frm_logon::loggedIn, [&program, &parts] {
        auto *main = new MDI_VANTEO(program.context, parts.forms());
        // Deletion on close is what makes the destroyed signal, and with it the quit, follow from
        // closing the window.
        main->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the main window ends the program.
        QObject::connect(main, &QObject::destroyed, qApp, &QApplication::quit);
        main->Load_Form();
        main->showMaximized();
    });
    QObject::connect(logonForm, &QDialog::rejected, qApp, &QApplication::quit);
    if (quitAfterLogonPainted())
        quitAfterFirstPaint(logonForm);
    logonForm->show();
    // Runs after the rejected signal is connected, because loading may reject the form and that
    // has to end the program.
    logonForm->Load_Form();
}

// A database without any login is first asked for one; refusing ends the program.
void startLogon(Program &program, const ProgramParts &parts)
{
    // A failed read leads to the ordinary logon, so an unreadable login table is not mistaken for
    // a new database.
    bool readFailed = false;
    if (!logon::noLoginExists(program.context.db, &readFailed) || readFailed) {
        showLogonForm(program, parts);
        return;
    }
    auto *first = new frm_FirstLogin(program.context);
    first->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(first, &QDialog::accepted, [&program, &parts] { showLogonForm(program, parts); });
    QObject::connect(first, &QDialog::rejected, qApp, &QApplication::quit);
    first->show();
}

} // namespace

SchemaCheck prepareDatabase(QSqlDatabase db, const std::function<Schema()> &declaration)
{
    return upgradeSchema(db, declaration, kSchemaVersion, schemaSteps());
}

int runProgram(QApplication &app, const ProgramParts &parts)
{
    Program program;
    program.context = {QSqlDatabase(), &program.login, &program.messages, &program.files, &program.settings,
                       &program.loginChanges};

    QString problem;
    if (!program.settings.load(&problem)) {
        program.messages.critical(nullptr, problem);
        return 1;
    }
    // On a first run the file is missing, so the loaded values are written out to give the
    // workstation a file to edit.
    if (!QFileInfo::exists(program.settings.path()) && !program.settings.save(&problem)) {
        program.messages.critical(nullptr, problem);
        return 1;
    }
    // Installed before the connection opens, so that it is in place for that wait.
    installServerWaitWindow();
    const ConnectResult connected = openConnection(program.settings.connection);
    if (connected.cancelled) {
        program.messages.warning(nullptr, kConnectionCancelledText);
        return 1;
    }
    if (!connected.ok) {
        program.messages.warning(nullptr, kConnectionFailureText, kConnectionFailureTitle);
        return 1;
    }
    // Until here the context held an empty database handle; the forms reach the connection through
    // this one.
    program.context.db = Db_Conn();
    const SchemaCheck made = prepareDatabase(program.context.db, parts.schema);
    if (made.state == SchemaState::Cancelled) {
        program.messages.warning(nullptr, schemaCheckMessage(made));
        return 1;
    }
    if (!made.ok()) {
        program.messages.critical(nullptr, schemaCheckMessage(made));
        return 1;
    }
    // A workstation with another key could never log on, and would store
    // passwords no other workstation can match.
    if (const scramble_check::Result key = scramble_check::confirm(program.context.db, program.settings.scrambleKey);
        !key.ok()) {
        program.messages.critical(nullptr, scramble_check::message(key, program.settings.path()));
        return 1;
    }
    // A lock not obtained does not stop the start here; the logon form tells the user and closes.
    program.ownsLock = program.instance.tryLock();
    // The program ends when the logon is abandoned or the main window closes,
    // not when the splash gives way to the logon.
    app.setQuitOnLastWindowClosed(false);

    auto *splash = new frm_Splash(splashIntervalMs());
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frm_Splash::finished, [&program, &parts] { startLogon(program, parts); });
    splash->show();
    return app.exec();
}
