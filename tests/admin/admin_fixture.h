#pragma once
#include "app/app_context.h"
#include "app/encrypt_text.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A fresh database and the services a form is handed, with the answers and
// files a test scripts.
class AdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.scrambleKey = "7";
        login.User_LoginID = 1;
        login.User_FullName = " SYSTEM ADMIN ";
        context = {t.db(), &login, &messages, &files, &settings};
    }

    void addLogin(qint64 id, const QString &user, const QString &password, const QString &fullName)
    {
        t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, Module_For, "
               "USER_DESIGNATION) VALUES (?, ?, ?, ?, 'SALES', 'OPERATOR')",
               {id, user, Encrypt_Text(password, settings.scrambleKey), fullName});
    }

    qint64 count(const QString &statement, const QVariantList &values = {})
    {
        return t.scalar(statement, values).toLongLong();
    }

    template <typename T> T *child(QObject *form, const char *name)
    {
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void press(QObject *form, int button)
    {
        QAction *action = form->findChild<QAction *>(QString("Toolbar1_%1").arg(button));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    TestDatabase t;
    QTemporaryDir folder;
    AppSettings settings{folder.filePath("vanteo.ini")};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
};
