#pragma once
#include "app/form_factory.h"
#include "db/schema.h"

class QApplication;

// The start-up: settings, the shared connection, the tables, the splash, the
// logon and the main window. Returns the program's exit code.
int runProgram(QApplication &app, const Schema &schema, const FormTable &forms);

inline const QString kConnectionFailureText =
    " Data Source Name Does Not Exsist.Cannot Continue!!\r\nPlease, Check ODBC Data Source.";
inline const QString kConnectionFailureTitle = " Connection Failure";
