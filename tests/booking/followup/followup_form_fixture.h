/*
 * Seeds the follow-up data and offers helpers that drive forms by widget name. The helpers take
 * the form as an argument and the fixture holds none, so one test can work with several forms.
 */
#pragma once
#include "booking/followup/followup_test_data.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

// Chooses an entry of a combo box as a user does.
inline void setCombo(QWidget *form, const char *name, const QString &text)
{
    auto *combo = form->findChild<QComboBox *>(name);
    // A failed ASSERT leaves this function but not the calling test, which goes on with the choice
    // not made.
    ASSERT_NE(combo, nullptr) << name;
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so it is emitted by
    // hand.
    emit combo->activated(index);
}

class FollowupFormFixture : public FormFixture {
protected:
    FollowupFormFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        followup_test::seed(t);
    }
    ~FollowupFormFixture() override { QLocale::setDefault(QLocale::c()); }

    static QString label(QWidget *form, const char *name) { return child<QLabel>(form, name)->text(); }
    static QLineEdit *box(QWidget *form, const char *name) { return child<QLineEdit>(form, name); }
    static void enter(QWidget *form, const char *boxName, const QString &text)
    {
        typeInto(box(form, boxName), text);
        QTest::keyClick(box(form, boxName), Qt::Key_Return);
    }
    static void click(QWidget *form, const char *buttonName) { child<QPushButton>(form, buttonName)->click(); }
    QVariant booking(qint64 number, const QString &column)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?").arg(column),
                        {number});
    }
};
