#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

// Running numbers of documents and masters. MST_COUNTER holds one row per code;
// MST_COUNTER2 one row per quotation (its lines).
struct CounterDraw {
    qint64 number = 0;
    Outcome outcome;
};

// Raises the counter of `code` by one and returns the new number in one atomic
// statement; a missing row is created (without a race) only when that finds
// none. Two workstations never get the same number. Must run outside any open
// transaction, so the number stays used even if the document's own save then fails.
// A save draws it in the same hand-over to the database layer's thread as its
// write transaction, just before that begins (inOneHandOver, db/transaction.h).
CounterDraw Draw_Counter(QSqlDatabase db, const QString &code);
CounterDraw Draw_Counter2(QSqlDatabase db, const QString &code);

// The stored number plus one, without using it (the row is created when missing).
CounterDraw Next_Counter(QSqlDatabase db, const QString &code);
CounterDraw Next_Counter2(QSqlDatabase db, const QString &code);

// Stores exactly `number` as the counter of `code` (an administrator's reset).
Outcome Save_Counter(QSqlDatabase db, const QString &code, qint64 number);
Outcome Save_Counter2(QSqlDatabase db, const QString &code, qint64 number);
