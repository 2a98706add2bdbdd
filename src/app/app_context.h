#pragma once
#include "app/login_values.h"
#include "db/settings.h"
#include <QSqlDatabase>

class MessageService;
class FileDialogService;
class LoginChanges;

// What every form is handed: the shared connection, the logged-in user and the
// services that show messages and file dialogs (replaced by scripted ones in tests).
struct AppContext {
    QSqlDatabase db;
    LoginValues *login = nullptr;
    MessageService *messages = nullptr;
    FileDialogService *files = nullptr;
    AppSettings *settings = nullptr;
    LoginChanges *loginChanges = nullptr;  // none in tests that do not watch it
};
