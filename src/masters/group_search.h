#pragma once
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The groups and meets of M_TBL_PARTYGROUP found by name.
struct GroupRow {
    qint64 code = 0;
    QString name;
};

// Groups whose name matches the trimmed text with LIKE, in name order. The text
// is the whole pattern: nothing is added to it, so "%" and "_" widen the search
// only where the user typed them. Letter case follows the database.
ReadResult<QList<GroupRow>> Group_Search(QSqlDatabase db, const QString &pattern);
