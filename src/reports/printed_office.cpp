#include "reports/company_letterhead.h"
#include "admin/company_profile.h"
#include "platform/picture_source.h"

ReadResult<ReportLetterhead> companyLetterhead(QSqlDatabase db)
{
    ReportLetterhead letterhead;
    const ReadResult<company_profile::Profile> profile = company_profile::read(db);
    if (profile.isFailed())
        return ReadResult<ReportLetterhead>::failed(profile.error());
    if (profile.isNotFound())
        return ReadResult<ReportLetterhead>::found(letterhead);
    letterhead.firm = profile->name;
    for (const QString &line : {profile->name, profile->city, profile->state})
        if (!line.isEmpty())
            letterhead.lines << line;
    if (!profile->photoPath.isEmpty()) {
        const PictureBytes picture = readPicture(profile->photoPath + "/compname.jpg");
        if (picture.outcome)
            letterhead.logo.loadFromData(picture.data);
    }
    return ReadResult<ReportLetterhead>::found(letterhead);
}
