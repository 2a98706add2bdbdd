#pragma once
#include "app/app_context.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// A fresh database and the services a master form is handed.
class MastersFixture : public ::testing::Test {
protected:
    MastersFixture()
    {
        login.User_FullName = "ANITA";
        context = {t.db(), &login, &messages, &files, &settings};
    }

    qint64 count(const QString &statement, const QVariantList &values = {})
    {
        return t.scalar(statement, values).toLongLong();
    }
    void setCounter(const QString &code, qint64 number)
    {
        t.exec("DELETE FROM MST_COUNTER WHERE CODE = ?", {code});
        t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, ?)", {code, number});
    }
    void addCountry(qint64 code, const QString &name)
    {
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {code, name});
    }
    void addState(qint64 country, qint64 code, const QString &name, const QString &def = "N", const QString &code2 = "0")
    {
        t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2, STATE_DEF) VALUES (?, ?, ?, ?, ?)",
               {country, code, name, code2, def});
    }
    void addPlace(qint64 country, qint64 state, qint64 code, const QString &name)
    {
        t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME, CREATED_BY) "
               "VALUES (?, ?, ?, ?, 'OLD')",
               {country, state, code, name});
    }

    template <typename T>
    T *child(QWidget *form, const char *name)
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
    static void press(QWidget *form, int number)
    {
        form->findChild<QAction *>(QString("Toolbar1_%1").arg(number))->trigger();
    }
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Double-clicks a data row of a flex grid.
    static void openRow(QTableWidget *grid, int row)
    {
        grid->setCurrentCell(row, 1);
        emit grid->cellDoubleClicked(row, 1);
    }

    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
};
