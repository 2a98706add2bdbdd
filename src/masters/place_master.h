#pragma once
#include "db/outcome.h"
#include "masters/master_common.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The places of M_TBL_CSP_PLACE, under a state of a country.
struct PlaceRecord {
    qint64 countryCode = 0;
    qint64 stateCode = 0;
    qint64 placeCode = 0;
    QString name;
    QVariant createdBy, createdOn, updateBy, updateOn;
};

// The places of a state in name order, names trimmed.
QList<PlaceRecord> Place_List(QSqlDatabase db, qint64 countryCode, qint64 stateCode, Outcome *outcome = nullptr);
std::optional<PlaceRecord> Place_Read(QSqlDatabase db, qint64 countryCode, qint64 stateCode, qint64 placeCode);

struct PlaceCheck {
    QString message;
    QString focus;
};
PlaceCheck Place_Check(qint64 countryCode, qint64 stateCode, const QString &name);
QString Place_Confirmation(const QString &country, const QString &state, const QString &name);

// Adds the place (drawing its code when new) or renames the loaded one. A
// name its column cannot hold is refused before a code is drawn.
Outcome Place_Save(QSqlDatabase db, MasterKey &key, const PlaceRecord &record, const QString &userFullName);
