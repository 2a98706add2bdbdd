#pragma once
#include "app/menu_rights.h"
#include <QString>

// Who is logged in: set once by the logon, read by every form (stamps, caption,
// the consultant's own leads, menu rights).
struct LoginValues {
    double User_LoginID = 0;
    QString User_FullName;       // as stored, not trimmed: the user stamp of every row
    int User_ConsultantCode = 0; // 0 when the login has no consultant
    QString Location_Name;
    MenuShown menuShown;  // the login's menu rights, as the main window read them when it opened
};
