#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>

// The company's row of MST_LOCATIONDETAILS (the first the table returns).
namespace company_profile {

struct Profile {
    QString name, city, state, photoPath;  // trimmed
};
ReadResult<Profile> read(QSqlDatabase db);

// Stores the trimmed picture address, adding a row when the table is empty;
// no other column is written.
Outcome savePhotoPath(QSqlDatabase db, const QString &photoPath);

} // namespace company_profile
