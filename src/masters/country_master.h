#pragma once
#include "db/outcome.h"
#include "masters/master_common.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The countries of M_TBL_CSP_COUNTRY.
struct CountryRow {
    qint64 code = 0;
    QString name;
};

// Every country in name order, names trimmed.
QList<CountryRow> Country_List(QSqlDatabase db, Outcome *outcome = nullptr);
// The trimmed name of the country with `code`.
std::optional<QString> Country_Name(QSqlDatabase db, qint64 code);
// The code of the first country named exactly `name` (trimmed).
std::optional<qint64> Country_CodeByName(QSqlDatabase db, const QString &name);

// The message of the check that refuses the save, or empty when it may go on:
// a blank name, or one its column cannot hold (too long, a control character).
QString Country_Check(const QString &name);

// Adds the country (drawing its code when new) or renames the loaded one. A
// name its column cannot hold is refused before a code is drawn.
Outcome Country_Save(QSqlDatabase db, MasterKey &key, const QString &name);
