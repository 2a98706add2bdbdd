#pragma once
#include <QString>

// Whether an address book entry's e-mail can be handed to the mail server:
// one address or several separated by commas or semicolons, each with or
// without a display name ("Ann <ann@x.in>"). The problem in words fit for the
// run's report, or an empty text when the value is fine.
QString mailRecipientProblem(const QString &addresses);
