/*
 * Declares the address book table and its indexes to the schema.
 */
#include "registration/address_book_registry.h"
#include "registration/registration_columns.h"

void addAddressBookSchema(Schema &schema)
{
    // The text columns come from addressbook_columns, the same definitions the record's text
    // checks use, so the length allowed before a save and the width of the column change together.
    schema.addTable({"M_TBL_ADDRESSBOOK",
                     {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::bigint("GROUP_CODE"),
                      col::bigint("BUSINESS_CODE"), col::bigint("COUNTRY_CODE"), col::bigint("STATE_CODE"),
                      col::bigint("PLACE_CODE"), addressbook_columns::businessName(), col::bigint("BUSINESS_TYPECODE"),
                      addressbook_columns::address(), addressbook_columns::personName(),
                      addressbook_columns::contactNos(), addressbook_columns::email(), addressbook_columns::website(),
                      addressbook_columns::facebook(), addressbook_columns::remarks(), col::text("UPDATE_BY", 50),
                      col::dateTime("UPDATE_ON")},
                     {"BUSINESS_CODE"}});
    // The lists and the mailing join each entry to its masters by these codes.
    schema.addIndex({"IX_ADDRESSBOOK_GROUP", "M_TBL_ADDRESSBOOK", {"GROUP_CODE"}, false});
    schema.addIndex({"IX_ADDRESSBOOK_TYPE", "M_TBL_ADDRESSBOOK", {"BUSINESS_TYPECODE"}, false});
    // The order of the columns matters: the index helps a lookup by country, by country and state,
    // or by all three codes, but not one by place code alone.
    schema.addIndex(
        {"IX_ADDRESSBOOK_PLACE", "M_TBL_ADDRESSBOOK", {"COUNTRY_CODE", "STATE_CODE", "PLACE_CODE"}, false});
}
