#pragma once
#include "app/form_factory.h"
#include "db/schema.h"
#include "db/schema_upgrade.h"

class QApplication;

// The tables of this version and their set-up rows: made in a new database,
// brought up to date in an older one (db/schema_upgrade.h).
SchemaCheck prepareDatabase(QSqlDatabase db, const Schema &schema);

// The start-up: settings, the shared connection, the tables, the splash, the
// logon and the main window. Returns the program's exit code.
int runProgram(QApplication &app, const Schema &schema, const FormTable &forms);

inline const QString kConnectionFailureText =
    " Data Source Name Does Not Exsist.Cannot Continue!!\r\nPlease, Check ODBC Data Source.";
inline const QString kConnectionFailureTitle = " Connection Failure";
