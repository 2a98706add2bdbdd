/*
 * Gives the form tests a database with the masters in place, a login name and short helpers that
 * work the forms as a user would. Widgets are found by object name, and rows() reads the ledger
 * table, so a test can compare what a form shows with what was stored.
 */
#pragma once
#include "postings/misc_advice/misc_advice_data.h"
#include "registration/frm_Search_Party.h"
#include "support/form_fixture.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// The form fixture with the advice notes' masters and the steps their tests repeat.
class MiscAdviceFormFixture : public FormFixture {
protected:
    MiscAdviceFormFixture()
    {
        addMiscAdviceMasters(t);
        login.User_FullName = "ANITA";
    }

    static QString label(QObject *form, const char *name) { return child<QLabel>(form, name)->text(); }
    static QString box(QObject *form, const char *name) { return child<QLineEdit>(form, name)->text(); }
    static void enterInto(QObject *form, const char *name, const QString &text)
    {
        QLineEdit *field = child<QLineEdit>(form, name);
        typeInto(field, text);
        // Return makes the form look the code up; typing alone leaves the old name on view.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Presses the ":::" button, looks the code up in the party search and picks the party.
    static void pickParty(QObject *form, const char *button, const QString &code)
    {
        child<QPushButton>(form, button)->click();
        auto *search = topLevel<frm_Search_Party>("frm_Search_Party");
        ASSERT_NE(search, nullptr);
        child<QRadioButton>(search, "Option5")->setChecked(true);
        typeInto(child<QLineEdit>(search, "txt_PartyCode"), code);
        // Loaded by a direct call, so the match is in the grid before row 1 is opened.
        search->Load_Grid1();
        openRow(child<VbGrid>(search, "Grid1"), 1);
        EXPECT_FALSE(search->isVisible()) << "a pick closes the search";
    }
    qint64 rows(const QString &code)
    {
        return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?", {code});
    }
};
