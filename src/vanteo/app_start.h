#pragma once
#include "app/form_factory.h"
#include "db/schema.h"
#include "db/schema_upgrade.h"
#include <functional>

class QApplication;

// The tables of this version and their set-up rows: made in a new database,
// brought up to date in an older one (db/schema_upgrade.h). The declaration is
// built only for a database behind this version.
SchemaCheck prepareDatabase(QSqlDatabase db, const std::function<Schema()> &declaration);

// What the start builds only when it needs it: the declaration of every table
// (for a database behind this program's version) and the menu's form table
// (after the logon).
struct ProgramParts {
    std::function<Schema()> schema;
    std::function<const FormTable &()> forms;
};

// The start-up: settings, the shared connection, the tables, the splash, the
// logon and the main window. Returns the program's exit code.
int runProgram(QApplication &app, const ProgramParts &parts);

inline const QString kConnectionFailureText =
    " Data Source Name Does Not Exsist.Cannot Continue!!\r\nPlease, Check ODBC Data Source.";
inline const QString kConnectionFailureTitle = " Connection Failure";
inline const QString kConnectionCancelledText =
    "The start was cancelled while the program opened its connection to the database server; nothing was "
    "changed.\r\nStart the program again to go on.";
