#pragma once
#include "app/login_changes.h"
#include "app/vb_grid.h"
#include "support/database_fixture.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The database fixture with the small steps that form tests repeat.
class FormFixture : public DatabaseFixture {
protected:
    explicit FormFixture(bool createSchema = true) : DatabaseFixture(createSchema)
    {
        context.loginChanges = &loginChanges;
    }

    LoginChanges loginChanges;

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
};
