#pragma once

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// A form as the user has it in front of them: its window active, its frame
// the main window's active one, the focus on its first field.
namespace active_form {

inline QWidget *firstField(QWidget *form)
{
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            return w;
    return form;
}

inline QMdiSubWindow *subWindowOf(QWidget *form)
{
    return qobject_cast<QMdiSubWindow *>(form->parentWidget());
}

inline void bringToFront(QMdiArea *area, QWidget *form)
{
    QApplication::processEvents();
    QWidget *top = form->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    EXPECT_TRUE(QTest::qWaitForWindowActive(top)) << "not active";
    if (QMdiSubWindow *sub = subWindowOf(form))
        area->setActiveSubWindow(sub);
    firstField(form)->setFocus();
}

}  // namespace active_form
