#pragma once
#include "app/app_context.h"
#include "app/vb_grid.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// A fresh database and the services a form is handed (scripted messages and
// file dialogs), with the small steps that form tests repeat.
class FormFixture : public ::testing::Test {
protected:
    FormFixture()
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

    template <typename T>
    static T *child(QObject *form, const char *name)
    {
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Shows the form as the active window, so that focus moves as for a user.
    static void showActive(QWidget *form)
    {
        form->show();
        QApplication::setActiveWindow(form);
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // Presses tool bar button n (numbered from 1, as the forms number them).
    static void press(QObject *form, int number)
    {
        QAction *action = form->findChild<QAction *>(QString("Toolbar1_%1").arg(number));
        ASSERT_NE(action, nullptr) << "Toolbar1_" << number;
        action->trigger();
    }
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Double-clicks a data row of a grid.
    static void openRow(VbGrid *grid, int row)
    {
        grid->setCurrentCell(row, 1);
        emit grid->cellDoubleClicked(row, 1);
    }
    // A visible top-level window of the given object name and type.
    template <typename T>
    static T *topLevel(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                if (auto *found = qobject_cast<T *>(w))
                    return found;
        return nullptr;
    }

    TestDatabase t;
    QTemporaryDir folder;
    AppSettings settings{folder.filePath("vanteo.ini")};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
};
