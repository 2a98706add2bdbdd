#pragma once
#include "app/app_context.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh database and the services a form or a logic routine is handed
// (scripted messages and file dialogs), with the reads that tests repeat.
class DatabaseFixture : public ::testing::Test {
protected:
    // Without the schema the database is as empty as an office's first one.
    explicit DatabaseFixture(bool createSchema = true) : t(createSchema)
    {
        settings.scrambleKey = "7";
        login.User_FullName = "ANITA";
        context = {t.db(), &login, &messages, &files, &settings};
    }

    qint64 count(const QString &statement, const QVariantList &values = {})
    {
        return t.scalar(statement, values).toLongLong();
    }
    QVariant counter(const QString &code) { return t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = ?", {code}); }
    void setCounter(const QString &code, qint64 number)
    {
        t.exec("DELETE FROM MST_COUNTER WHERE CODE = ?", {code});
        t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, ?)", {code, number});
    }

    TestDatabase t;
    QTemporaryDir folder;
    AppSettings settings{folder.filePath("vanteo.ini")};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
};
