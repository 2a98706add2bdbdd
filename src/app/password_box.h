#pragma once
class QLineEdit;

// Password boxes show each typed character as the given mask character
// ("$" on the logon and login forms, "*" for the SMTP password).
void makePasswordBox(QLineEdit *box, char mask);
