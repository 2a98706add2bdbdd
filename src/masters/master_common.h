#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// What the entry masters (country, state, place, GST) share.

// A code as its label shows it: one blank before the number (" 0" for none).
QString codeLabel(qint64 code);
// The number in a code label; 0 when it holds none.
qint64 codeFromLabel(const QString &label);

// "BY - ON" of a row's stamps, the date and time in the workstation's format.
QString stampText(const QVariant &by, const QVariant &on);
// The workstation's date and time in the stored form.
QString workstationNow();

// Which record the form works on. A new record may already hold a code drawn
// by a save that then failed; it is inserted under that code, never merged
// into a row that has it.
struct MasterKey {
    qint64 code = 0;
    bool isNew = true;
};

// Draws a code for a new record that has none yet (before any transaction).
Outcome drawCodeIfNeeded(QSqlDatabase db, const QString &counter, MasterKey &key);

// When a new record's code is already used by a row (a counter set below the
// codes in use), gives up the code so that the next save draws another, and
// says so. `table` and `column` are fixed by the caller.
Outcome refuseCodeInUse(QSqlDatabase db, const QString &table, const QString &column, const QString &counter,
                        MasterKey &key);
