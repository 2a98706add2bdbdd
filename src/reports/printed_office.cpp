/*
 * Turns the company profile into the office data and letterhead that the prints share.
 */
#include "reports/printed_office.h"
#include "admin/printed_profile.h"
#include "platform/picture_source.h"

ReportLetterhead profileLetterhead(const company_profile::Profile &profile)
{
    ReportLetterhead letterhead;
    letterhead.firm = printed_profile::name(profile);
    letterhead.lines = QStringList{letterhead.firm} + printed_profile::addressBlock(profile);
    // Without a picture address there is nothing to look up, and the logo stays empty.
    if (!profile.photoPath.isEmpty()) {
        const PictureBytes picture = readPicture(profile.photoPath + "/compname.jpg");
        if (picture.outcome)
            letterhead.logo.loadFromData(picture.data);
    }
    return letterhead;
}

ReadResult<PrintedOffice> readPrintedOffice(QSqlDatabase db)
{
    const ReadResult<company_profile::Profile> profile = company_profile::read(db);
    if (profile.isFailed())
        return ReadResult<PrintedOffice>::failed(profile.error());
    PrintedOffice office;
    // A missing row is not a failure: the default profile stays and still goes through
    // profileLetterhead, so the print gets a letterhead either way.
    if (profile.isFound())
        office.profile = profile.value();
    office.letterhead = profileLetterhead(office.profile);
    return ReadResult<PrintedOffice>::found(office);
}
