#include "registration/address_book_record.h"
#include "registration/registration_common.h"
#include <QList>

namespace {

struct TextField {
    QString AddressBookRecord::*member;
    const char *caption;
    const char *control;
    int limit;
    bool multiLine;
};

const QList<TextField> &textFields()
{
    using namespace addressbook_limits;
    static const QList<TextField> fields = {
        {&AddressBookRecord::businessName, "BUSINESS NAME", "txt_BusinessName", kBusinessName, false},
        {&AddressBookRecord::personName, "CONTACT PERSON", "txt_PersonName", kPersonName, false},
        {&AddressBookRecord::contactNos, "CONTACT NUMBERS", "txt_ContNOs", kContactNos, false},
        {&AddressBookRecord::email, "EMAIL ADDRESS", "txt_Email", kEmail, false},
        {&AddressBookRecord::website, "WEBSITE ADDRESS", "txt_WebAdd", kWebsite, false},
        {&AddressBookRecord::facebook, "FACEBOOK URL", "txt_FBAdd", kFacebook, false},
        {&AddressBookRecord::address, "CONTACT ADDRESS", "txt_Address", kAddress, false},
        {&AddressBookRecord::remarks, "REMARKS", "txt_Remarks", kRemarks, true},
    };
    return fields;
}

AddressBookCheck checkText(const AddressBookRecord &record)
{
    for (const TextField &field : textFields()) {
        const QString &text = record.*field.member;
        if (holdsControlCharacter(text, field.multiLine))
            return {QString("PLEASE REMOVE CONTROL CHARACTERS FROM %1 ....").arg(field.caption), field.control};
        if (text.size() > field.limit)
            return {QString("%1 CANNOT BE LONGER THAN %2 CHARACTERS ....").arg(field.caption).arg(field.limit),
                    field.control};
    }
    return {};
}

} // namespace

bool holdsControlCharacter(const QString &text, bool lineBreaksAllowed)
{
    for (const QChar c : text) {
        if (lineBreaksAllowed && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            continue;
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

AddressBookRecord AddressBook_Trimmed(const AddressBookRecord &record)
{
    AddressBookRecord trimmed = record;
    for (const TextField &field : textFields())
        trimmed.*field.member = trimSpaces(record.*field.member);
    return trimmed;
}

AddressBookCheck AddressBook_Check(const AddressBookRecord &raw, bool groupFound)
{
    const AddressBookRecord r = AddressBook_Trimmed(raw);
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
    return checkText(r);
}

QString AddressBook_Confirmation()
{
    return " YOU ARE GOING TO UPDATE ADDRESS BOOK ...\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";
}
