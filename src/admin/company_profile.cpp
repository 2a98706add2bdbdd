/*
 * Reads, checks and stores the company's row by walking one table of fields instead of naming each
 * value in each function. fields() ties a column to a member of Profile, and the SELECT, INSERT,
 * UPDATE and checks are all derived from it. Names and values match by position, which holds
 * because both follow the order of that table. A new value needs a member in Profile, a line in
 * fields() and a column in the schema.
 */
#include "admin/company_profile.h"
#include "admin/admin_columns.h"
#include "db/foundation_columns.h"
#include "db/sql_reads.h"
#include <QSqlQuery>
#include <QStringList>

namespace company_profile {

namespace {

QStringList columnNames()
{
    QStringList names;
    for (const Field &field : fields())
        names << field.column.name;
    return names;
}

// Must walk fields() in the same order as columnNames, since each value is bound to the marker of
// the name at its position.
QVariantList trimmedValues(const Profile &profile)
{
    QVariantList values;
    for (const Field &field : fields())
        values << (profile.*field.value).trimmed();
    return values;
}

} // namespace

const QList<Field> &fields()
{
    using namespace admin_columns;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Lines without a last entry take the default and may be left blank.
    static const QList<Field> all = {
        {foundation_columns::companyName(), &Profile::name, "COMPANY NAME", "txt_CompName", true},
        {foundation_columns::companyCity(), &Profile::city, "CITY NAME", "txt_CityName", true},
        {foundation_columns::companyState(), &Profile::state, "STATE NAME", "txt_StateName", true},
        {officeStreet(), &Profile::street, "STREET", "txt_Street"},
        {officeLocality(), &Profile::locality, "LOCALITY", "txt_Locality"},
        {officePinCode(), &Profile::pinCode, "PIN CODE", "txt_PinCode"},
        {officePhones(), &Profile::phones, "TELEPHONE NOS", "txt_PhoneNos"},
        {officeEmail(), &Profile::email, "E-MAIL ADDRESS", "txt_EmailAdd"},
        {officeWeb(), &Profile::web, "WEB ADDRESS", "txt_WebAdd"},
        {officeGstin(), &Profile::gstin, "GSTIN NO", "txt_GSTIN"},
        {bankName(), &Profile::bankName, "BANK NAME", "txt_BankName"},
        {bankAccountName(), &Profile::accountName, "A/C NAME", "txt_AcName"},
        {bankAccountNo(), &Profile::accountNo, "A/C NO", "txt_AcNo"},
        {bankBranch(), &Profile::branch, "BRANCH", "txt_Branch"},
        {bankIfsCode(), &Profile::ifsCode, "IFS CODE", "txt_IFSCode"},
        {courtsCity(), &Profile::courtsCity, "JURISDICTION CITY", "txt_CourtsCity"},
        {foundation_columns::photoPath(), &Profile::photoPath, "COMP IMG URL", "txt_ImgUrl"},
    };
    return all;
}

ReadResult<Profile> read(QSqlDatabase db)
{
    return sql::readOne(db, "SELECT " + columnNames().join(", ") + " FROM MST_LOCATIONDETAILS", {},
                        [](const QSqlQuery &query) {
                            Profile profile;
                            int column = 0;
                            // The counter moves in step with the SELECT list, which was joined
                            // from the same fields.
                            for (const Field &field : fields())
                                profile.*field.value = query.value(column++).toString().trimmed();
                            return profile;
                        });
}

FieldCheck check(const Profile &profile)
{
    for (const Field &field : fields()) {
        const QString value = (profile.*field.value).trimmed();
        // A required blank is caught here by its caption, for example "PLEASE ENTER CITY NAME
        // PROPERLY ....".
        if (field.required && value.isEmpty())
            return {QString("PLEASE ENTER %1 PROPERLY ....").arg(field.caption), field.control};
        if (const FieldCheck refused = checkText(value, field.column, field.caption, field.control); !refused.ok())
            return refused;
    }
    return {};
}

Outcome save(QSqlDatabase db, const Profile &profile)
{
    if (const FieldCheck refused = check(profile); !refused.ok())
        return Outcome::failed(refused.message);
    Outcome read;
    const QVariant any = sql::scalar(db, "SELECT 1 FROM MST_LOCATIONDETAILS", {}, &read);
    // Without this return a failed read would look like an empty table and add a second row.
    if (!read)
        return read;
    const QStringList names = columnNames();
    if (!any.isValid()) {
        // One marker for each column: three names would give "?, ?, ?".
        const QStringList marks(names.size(), "?");
        return sql::run(db, "INSERT INTO MST_LOCATIONDETAILS (" + names.join(", ") + ") VALUES (" + marks.join(", ") +
                                ")",
                        trimmedValues(profile));
    }
    // The table holds the one company row; it has no key to single it out.
    return sql::run(db, "UPDATE MST_LOCATIONDETAILS SET " + names.join(" = ?, ") + " = ?", trimmedValues(profile));
}

} // namespace company_profile
