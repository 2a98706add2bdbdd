/*
 * Turns a company profile into the lines of text that a print shows. Each function trims the
 * values it reads and returns finished strings, holding no state between calls. A blank value is
 * replaced by a note built on kNotSet, except for the locality and the web address, which are left
 * out. Values standing alone name their caption in the note, while captioned lines already show it
 * and carry only the bare note.
 */
#include "admin/printed_profile.h"

namespace printed_profile {

namespace {

using company_profile::Profile;

const QString kNotSet = "NOT SET IN COMPANY PROFILE";

// Finds the field whose member pointer equals the given one, so notes use the caption of
// company_profile::fields(). A member not listed there gives an empty caption.
QString captionOf(QString Profile::*value)
{
    for (const company_profile::Field &field : company_profile::fields())
        if (field.value == value)
            return field.caption;
    return {};
}

// The value, or the note that names it.
QString valueOrNote(const Profile &profile, QString Profile::*value)
{
    const QString held = (profile.*value).trimmed();
    return held.isEmpty() ? notSet(captionOf(value)) : held;
}

// A caption and its value on one line: "A/C NO : ...".
QString captionLine(const QString &caption, const QString &value)
{
    // A blank GSTIN gives "GSTIN : NOT SET IN COMPANY PROFILE".
    return caption + " : " + (value.trimmed().isEmpty() ? kNotSet : value.trimmed());
}

} // namespace

QString notSet(const QString &caption)
{
    return caption + " " + kNotSet;
}

QString name(const Profile &profile)
{
    return valueOrNote(profile, &Profile::name);
}

QStringList addressBlock(const Profile &profile)
{
    QStringList place;
    if (!profile.locality.trimmed().isEmpty())
        place << profile.locality.trimmed();
    // City and state are added even when blank, as notes, so the join never starts from an empty
    // list. Without a locality the line reads "city, state - PIN".
    place << valueOrNote(profile, &Profile::city) << valueOrNote(profile, &Profile::state);
    const QString mail = captionLine("E-mail", profile.email);
    const QString web = profile.web.trimmed();
    return {valueOrNote(profile, &Profile::street), place.join(", ") + " - " + valueOrNote(profile, &Profile::pinCode),
            captionLine("Tel", profile.phones), web.isEmpty() ? mail : mail + "   Web : " + web};
}

QString gstinLine(const Profile &profile)
{
    return captionLine("GSTIN", profile.gstin);
}

QStringList bankLines(const Profile &profile)
{
    return {captionLine("BANK NAME", profile.bankName), captionLine("A/C NAME", profile.accountName),
            captionLine("A/C NO", profile.accountNo), captionLine("BRANCH", profile.branch),
            captionLine("IFS CODE", profile.ifsCode)};
}

QString courtsNote(const Profile &profile)
{
    const QString city = profile.courtsCity.trimmed();
    if (city.isEmpty())
        return notSet(captionOf(&Profile::courtsCity));
    return "Subject to the jurisdiction of the courts of " + city + " only.";
}

} // namespace printed_profile
