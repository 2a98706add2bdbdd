#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QString>

// The company's row of MST_LOCATIONDETAILS (the first the table returns).
namespace company_profile {

struct Profile {
    bool found = false;
    QString name, city, state, photoPath;  // trimmed
};
Profile read(QSqlDatabase db);

// The picture address as stored (trimmed): within its column, no control character.
FieldCheck checkPhotoPath(const QString &photoPath);

// Stores the trimmed picture address, adding a row when the table is empty;
// no other column is written. Refuses what checkPhotoPath refuses.
Outcome savePhotoPath(QSqlDatabase db, const QString &photoPath);

} // namespace company_profile
