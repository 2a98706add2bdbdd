#pragma once
#include <QString>

// Why a button is off, in the office's words: one wording per cause, so that
// every form turning a button off for the same cause says the same.
namespace why_off {

inline const QString kSaveFirst = QStringLiteral("Save the record first");
inline const QString kSaved = QStringLiteral("Already saved: a saved document cannot be changed");
inline const QString kCancelled = QStringLiteral("This document is cancelled");
inline const QString kNotApproved = QStringLiteral("Pending approval");
inline const QString kNotAllowed = QStringLiteral("Not allowed for your login");
inline const QString kOnlyApprovedChanges = QStringLiteral("Open an approved document: only an approved one is changed here");
inline const QString kOnlyApprovedCancels = QStringLiteral("Only an approved document can be cancelled");

// Why a button that opens another menu's form is off: the login's rights
// hide that form's menu entry, shown by its way through the menus.
QString menuHidden(const QString &menuPath);

// Why a document's Save or Print is off in the status it is in: a new one
// (blank) is not saved yet, "APPRV" is saved, "CNCL" cancelled, "NC" and
// "PND" pending approval. Empty for any other status.
QString byStatus(const QString &status);

} // namespace why_off
