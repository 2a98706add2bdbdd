#pragma once
#include "db/read_result.h"
#include "registration/party_master.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the business-type, country, state and place pickers of the address book
// forms list. Names come trimmed, in name order; a failed read says so.

using NamedCodes = QList<NamedCode>;

// The entry form's lists: names with the codes they stand for.
ReadResult<NamedCodes> Contact_Types(QSqlDatabase db);
ReadResult<NamedCodes> Contact_Countries(QSqlDatabase db);
ReadResult<NamedCodes> Contact_States(QSqlDatabase db, qint64 countryCode);
ReadResult<NamedCodes> Contact_Places(QSqlDatabase db, qint64 countryCode, qint64 stateCode);

// The filter forms' lists: the states of the country of that name, the places
// of the state of that name. Names are matched as the pickers show them,
// regardless of case and surrounding blanks.
ReadResult<QStringList> Contact_StateNames(QSqlDatabase db, const QString &countryName);
ReadResult<QStringList> Contact_PlaceNames(QSqlDatabase db, const QString &countryName, const QString &stateName);
