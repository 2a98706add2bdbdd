#pragma once
#include <QString>

// Whether a stored or configured text can be handed to the mail server as
// addresses. Each answers the problem in words fit for the run's report, or
// an empty text when the value is fine.

// An address book entry's e-mail: one address or several separated by commas
// or semicolons, each with or without a display name ("Ann <ann@x.in>").
QString mailRecipientProblem(const QString &addresses);

// The sender of the SMTP details: exactly one address, with or without a
// display name.
QString mailSenderProblem(const QString &sender);
