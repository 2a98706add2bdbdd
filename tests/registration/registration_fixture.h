#pragma once
#include "app/app_context.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// A fresh database with a few party types and a small geography:
// types AGENT (2) and HOTEL (1); INDIA (1) with GOA (11: PANAJI 110) and
// KERALA (10: ALAPPUZHA 101, KOCHI 100); NEPAL (2) without states.
class RegistrationFixture : public ::testing::Test {
protected:
    RegistrationFixture()
    {
        login.User_FullName = "ANITA";
        context = {t.db(), &login, &messages, &files, &settings};
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL'), (2, 'AGENT')");
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA'), (2, 'NEPAL')");
        t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA'), "
               "(1, 11, 'GOA')");
        t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
               "(1, 10, 100, 'KOCHI'), (1, 10, 101, 'ALAPPUZHA'), (1, 11, 110, 'PANAJI')");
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
    // A stored party, written as the party master would have written it.
    void addParty(qint64 code, const QString &name, qint64 type, qint64 country, qint64 state, qint64 place,
                  const QString &webAccess = "N", const QString &contact = "RAVI", const QString &mobile = "98470")
    {
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTY_ALIASNAME, PERSON_NAME, MOBILE_NOS, EMAIL_ADD, "
               "BUSINESS_RELTYPE, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE, CFA, WEB_ACCESS, WEB_MODULE, "
               "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, 'B2C', ?, ?, ?, ?, 'Y', ?, "
               "'AGENT', 'OLD', '2024-01-05 10:30:00', 'OLD', '2024-01-05 10:30:00')",
               {code, name, name, contact, mobile, name.toLower() + "@x.in", type, country, state, place, webAccess});
    }

    template <typename T>
    static T *child(QWidget *form, const char *name)
    {
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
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
    static void openRow(QTableWidget *grid, int row)
    {
        grid->setCurrentCell(row, 1);
        emit grid->cellDoubleClicked(row, 1);
    }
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
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
};
