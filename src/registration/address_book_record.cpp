/*
 * Trims and checks an address book record before it is stored. The table in textFields() ties each
 * text member to its caption, control, column and line rule, and both the trimming and the text
 * checks loop over it. A text added to the record is therefore trimmed and checked only once it
 * has a row in that table.
 */
#include "registration/address_book_record.h"
#include "registration/registration_columns.h"
#include "registration/registration_common.h"
#include <QList>

namespace {

// The pointer to member lets one loop read or write the same text in whichever record it is
// applied to, as in `record.*field.member`.
struct TextField {
    QString AddressBookRecord::*member;
    const char *caption;
    const char *control;
    Column column;
    Lines lines;
};

const QList<TextField> &textFields()
{
    using namespace addressbook_columns;
    // Built once, on the first call. The order of the rows decides which bad text is reported
    // first: with both the email and the remarks too long, the email is named.
    static const QList<TextField> fields = {
        {&AddressBookRecord::businessName, "BUSINESS NAME", "txt_BusinessName", businessName(), Lines::One},
        {&AddressBookRecord::personName, "CONTACT PERSON", "txt_PersonName", personName(), Lines::One},
        {&AddressBookRecord::contactNos, "CONTACT NUMBERS", "txt_ContNOs", contactNos(), Lines::One},
        {&AddressBookRecord::email, "EMAIL ADDRESS", "txt_Email", email(), Lines::One},
        {&AddressBookRecord::website, "WEBSITE ADDRESS", "txt_WebAdd", website(), Lines::One},
        {&AddressBookRecord::facebook, "FACEBOOK URL", "txt_FBAdd", facebook(), Lines::One},
        {&AddressBookRecord::address, "CONTACT ADDRESS", "txt_Address", address(), Lines::One},
        {&AddressBookRecord::remarks, "REMARKS", "txt_Remarks", remarks(), Lines::Several},
    };
    return fields;
}

AddressBookCheck checkTrimmedTexts(const AddressBookRecord &record)
{
    // Both callers pass a trimmed record, so a text is measured as it will be stored and blanks at
    // its ends do not count against its column.
    for (const TextField &field : textFields())
        if (FieldCheck check = checkText(record.*field.member, field.column, field.caption, field.control, field.lines);
            !check.ok())
            return check;
    return {};
}

} // namespace

AddressBookRecord AddressBook_Trimmed(const AddressBookRecord &record)
{
    AddressBookRecord trimmed = record;
    for (const TextField &field : textFields())
        trimmed.*field.member = trimSpaces(record.*field.member);
    return trimmed;
}

AddressBookCheck AddressBook_CheckTexts(const AddressBookRecord &record)
{
    return checkTrimmedTexts(AddressBook_Trimmed(record));
}

AddressBookCheck AddressBook_Check(const AddressBookRecord &raw, bool groupFound)
{
    // Trimming comes first so that a business name or contact number made only of blanks counts as
    // empty below.
    const AddressBookRecord r = AddressBook_Trimmed(raw);
    // The first failure ends the checks: with a type chosen, no country and no name, the user is
    // sent to Cmb_Country and hears nothing yet about the name.
    if (r.typeCode == 0)
        return {"CANNOT PROCEED PLEASE SELECT BUSINESS PROPERLY ....", "Cmb_Type"};
    if (r.countryCode == 0)
        return {"CANNOT PROCEED PLEASE SELECT COUNTRY PROPERLY ....", "Cmb_Country"};
    if (r.stateCode == 0)
        return {"CANNOT PROCEED PLEASE SELECT STATE  PROPERLY ....", "Cmb_State"};
    if (r.placeCode == 0)
        return {"CANNOT PROCEED PLEASE SELECT PLACE  PROPERLY ....", "Cmb_Place"};
    if (r.businessName.isEmpty())
        return {"PLEASE ENTER BUSINESS NAME .....", "txt_BusinessName"};
    if (r.contactNos.isEmpty())
        return {"CONTACT NUMBERS CANNOT BE BLANK .....", "txt_ContNOs"};
    if (!groupFound)
        return {"PLEASE ENTER GROUP / MEET CODE PROPERLY ....", "txt_GroupCode"};
    return checkTrimmedTexts(r);
}

QString AddressBook_Confirmation()
{
    return " YOU ARE GOING TO UPDATE ADDRESS BOOK ...\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";
}
