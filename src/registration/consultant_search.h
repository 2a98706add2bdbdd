#pragma once
#include "registration/consultant_register.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The consultant finder behind both consultant searches.
struct ConsultantFoundRow {
    QString name, code, createdByOn, updateByOn;
};

// Every consultant of the twin whose name is LIKE the trimmed text, by name. The
// text is the whole pattern: nothing is added, so it matches that very name
// unless the user types "%" or "_".
ReadResult<QList<ConsultantFoundRow>> Consultant_Find(QSqlDatabase db, const ConsultantKind &kind, const QString &text);
