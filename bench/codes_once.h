#pragma once
#include "db/code_lists.h"
#include <QSqlDatabase>
#include <QString>

// A list's form reads its code list once, when it opens, and its show the
// rows alone: a list benchmark's read takes the code list as read once on
// each connection.
const CodeList &codesOnce(const QSqlDatabase &db, const QString &key);

// Reads `key` before the rounds, on the shared ledger and where the
// yardstick's statements are caught, so that neither times nor catches what
// the show does not run.
void readCodesBeforeTiming(const QString &key);
