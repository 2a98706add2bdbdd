/*
 * Gives administration tests a login with ID 1 and a helper that adds further users to the login
 * table.
 */
#pragma once
#include "app/encrypt_text.h"
#include "support/form_fixture.h"
#include <memory>

// An administration form's fixture: the administrator is logged in.
class AdminTest : public FormFixture {
protected:
    void SetUp() override
    {
        login.User_LoginID = 1;
        login.User_FullName = " SYSTEM ADMIN ";
    }

    void addLogin(qint64 id, const QString &user, const QString &password, const QString &fullName)
    {
        // The password is stored as Encrypt_Text makes it with the fixture's scrambleKey, so code
        // that checks it must use the same key.
        t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, Module_For, "
               "USER_DESIGNATION) VALUES (?, ?, ?, ?, 'SALES', 'OPERATOR')",
               {id, user, Encrypt_Text(password, settings.scrambleKey), fullName});
    }

};
