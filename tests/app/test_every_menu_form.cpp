#include "vanteo/mdi_vanteo.h"
#include "app/menu_catalogue.h"
#include "vanteo/registry_forms.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QMdiSubWindow>
#include <gtest/gtest.h>

// Every menu entry whose form exists opens that form, as a modal window or a
// child window as the menu says, on a database that holds nothing yet.
TEST(EveryMenuForm, OpensOnAnEmptyDatabaseAsTheMenuSays)
{
    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    login.User_LoginID = 1;
    login.User_FullName = "ANITA";
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context{t.db(), &login, &messages, &files, &settings};
    MDI_VANTEO window(context, formTable());

    int opened = 0;
    for (const MenuItemDef &item : menuCatalogue()) {
        if (item.isMenu || !formTable().contains(item.form))
            continue;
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
