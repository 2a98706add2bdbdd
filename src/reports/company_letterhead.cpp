/*
 * Builds the report letterhead from the company profile; without a profile it stays empty.
 */
#include "reports/company_letterhead.h"
#include "admin/company_profile.h"
#include "platform/picture_source.h"

ReportLetterhead companyLetterhead(QSqlDatabase db)
{
    ReportLetterhead letterhead;
    const company_profile::Profile profile = company_profile::read(db);
    if (!profile.found)
        return letterhead;
    // Empty parts are skipped so that they leave no blank line.
    for (const QString &line : {profile.name, profile.city, profile.state})
        if (!line.isEmpty())
            letterhead.lines << line;
    if (!profile.photoPath.isEmpty()) {
        // A picture that cannot be read is passed over, and the text lines remain.
        const PictureBytes picture = readPicture(profile.photoPath + "/compname.jpg");
        if (picture.outcome)
            letterhead.logo.loadFromData(picture.data);
    }
    return letterhead;
}
