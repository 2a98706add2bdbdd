#include "admin/company_profile.h"
#include "db/foundation_columns.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace company_profile {

Profile read(QSqlDatabase db)
{
    Profile profile;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, "SELECT LOC_NAME, Add1, State, PHOTO_PATH FROM MST_LOCATIONDETAILS") || !query.next())
        return profile;
    profile.found = true;
    profile.name = query.value(0).toString().trimmed();
    profile.city = query.value(1).toString().trimmed();
    profile.state = query.value(2).toString().trimmed();
    profile.photoPath = query.value(3).toString().trimmed();
    return profile;
}

FieldCheck checkPhotoPath(const QString &photoPath)
{
    return checkText(photoPath.trimmed(), foundation_columns::photoPath(), "COMP IMG URL", "txt_ImgUrl");
}

Outcome savePhotoPath(QSqlDatabase db, const QString &photoPath)
{
    if (const FieldCheck refused = checkPhotoPath(photoPath); !refused.ok())
        return Outcome::failed(refused.message);
    Outcome read;
    const QVariant any = sql::scalar(db, "SELECT 1 FROM MST_LOCATIONDETAILS", {}, &read);
    if (!read)
        return read;
    if (!any.isValid())
        return sql::run(db, "INSERT INTO MST_LOCATIONDETAILS (PHOTO_PATH) VALUES (?)", {photoPath.trimmed()});
    // The table holds the one company row; it has no key to single it out.
    return sql::run(db, "UPDATE MST_LOCATIONDETAILS SET PHOTO_PATH = ?", {photoPath.trimmed()});
}

} // namespace company_profile
