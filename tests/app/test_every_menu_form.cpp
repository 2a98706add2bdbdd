#include "vanteo/mdi_vanteo.h"
#include "app/menu_catalogue.h"
#include "vanteo/registry_forms.h"
#include "support/scripted_messages.h"
#include "support/teardown_sweep.h"
#include "support/test_database.h"
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// The main window over a database that holds nothing yet.
class EveryMenuForm : public ::testing::Test {
protected:
    EveryMenuForm() { login.User_LoginID = 1, login.User_FullName = "ANITA"; }

    static QList<MenuItemDef> entriesWithForms()
    {
        QList<MenuItemDef> entries;
        for (const MenuItemDef &item : menuCatalogue())
            if (!item.isMenu && formTable().contains(item.form))
                entries << item;
        return entries;
    }

    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context{t.db(), &login, &messages, &files, &settings};
    MDI_VANTEO window{context, formTable()};
};

} // namespace

// Every menu entry whose form exists opens that form, as a modal window or a
// child window as the menu says.
TEST_F(EveryMenuForm, OpensOnAnEmptyDatabaseAsTheMenuSays)
{
    int opened = 0;
    for (const MenuItemDef &item : entriesWithForms()) {
        SCOPED_TRACE(item.name.toStdString());
        QWidget *form = window.openEntry(item.name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), item.form);
        if (item.mode == OpenMode::Modal)
            EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
        else
            EXPECT_NE(qobject_cast<QMdiSubWindow *>(form->parentWidget()), nullptr);
        form->close();
        ++opened;
    }
    EXPECT_GT(opened, 0);
}

// A form that goes while the user is in one of its boxes runs none of its
// handlers on the way out (the sanitizer build reports one that does).
TEST_F(EveryMenuForm, GoesWithTheFocusInAnyOfItsBoxes)
{
    window.resize(1024, 768);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int boxes = 0;
    for (const MenuItemDef &item : entriesWithForms()) {
        SCOPED_TRACE(item.name.toStdString());
        boxes += destroyWithFocusInEachBox([&]() -> QWidget * {
            QWidget *form = window.openEntry(item.name);
            if (form && form->isWindow()) {
                QApplication::setActiveWindow(form);
                EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            }
            return form;
        });
    }
    EXPECT_GT(boxes, 100);
}
