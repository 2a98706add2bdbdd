#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The account heads each document code allows (M_TBL_DOCUMENTACCOUNT_COMB).
namespace account_heads {

// Codes whose heads are shown but may not be changed here.
bool isReadOnlyCode(const QString &docCode);

QStringList documentCodes(QSqlDatabase db);       // trimmed, ordered by DOC_CODE
QString documentDescription(QSqlDatabase db, const QString &docCode);  // trimmed; empty when none

struct Head {
    QString docCode, accCode, description;  // trimmed
};
QList<Head> headsOf(QSqlDatabase db, const QString &docCode);  // ordered by ACC_CODE

// The checks of the entry, in the form's order: code and description given,
// each within its column and free of control characters.
FieldCheck check(const Head &head);

// Adds the head, or changes the description of the head with that code.
// Refuses, writing nothing, what check() refuses.
Outcome save(QSqlDatabase db, const Head &head);

struct Usage {
    bool inUse = false;
    bool checked = false;  // false when the look-up could not be made
};
// Whether a saved or pending document stores the head: ledger rows of the
// code whose TO_ACC is the head, and for quotation other charges the
// quotation lines, when that table exists.
Usage usage(QSqlDatabase db, const QString &docCode, const QString &accCode);
Outcome remove(QSqlDatabase db, const QString &docCode, const QString &accCode);

} // namespace account_heads
