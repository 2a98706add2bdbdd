/*
 * Declares the registration tables and their indexes in the schema. The party and consultant
 * tables are built here from the shared column definitions, with the same four stamp columns at
 * the end of each; itineraries, extras and the address book are added by their own functions.
 */
#include "registration/registration_registry.h"
#include "registration/registration_columns.h"
#include "registration/address_book_registry.h"
#include "registration/itinerary_registry.h"
#include "registration/registration_extras_registry.h"

namespace {

// Who created and last updated a row, and when. Each call makes a fresh list, which the tables
// append after their own columns.
QList<Column> stamps()
{
    return {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50),
            col::dateTime("UPDATE_ON")};
}

} // namespace

// Text defaults such as 'B2B' and 'N' carry their own quotes because they are SQL literals. A
// default has to fit its column: CUSTOMER takes 8 of the 10 characters of WEB_MODULE.
void addRegistrationSchema(Schema &schema)
{
    // The web password columns of this table belong to the administration.
    QList<Column> party = {col::bigint("PARTY_CODE"),        party_columns::name(),
                           party_columns::aliasName(),        party_columns::contactPerson(),
                           party_columns::mobileNos(),        party_columns::email(),
                           party_columns::gstin(),            party_columns::pan(),
                           party_columns::aadhaar(),          party_columns::passport(),
                           party_columns::address(),          col::text("BUSINESS_RELTYPE", 3, "'B2B'"),
                           col::bigint("PARTYTYPE_CODE"),     col::bigint("COUNTRY_CODE"),
                           col::bigint("STATE_CODE"),         col::bigint("PLACE_CODE"),
                           col::text("CFA", 1, "'N'"),        col::text("WEB_ACCESS", 1, "'N'"),
                           col::text("WEB_MODULE", 10, "'CUSTOMER'")};
    party += stamps();
    schema.addTable({"M_TBL_PARTY", party, {"PARTY_CODE"}});
    schema.addIndex({"IX_PARTY_NAME", "M_TBL_PARTY", {"PARTY_NAME"}, false});

    QList<Column> consultant = {col::bigint("CONSULTANT_CODE"), consultant_columns::name(), consultant_columns::mobile(),
                                col::bigint("LOGIN_CODE"), col::text("TC_ROLE", 10)};
    consultant += stamps();
    schema.addTable({"M_TBL_CONSULTANT", consultant, {"CONSULTANT_CODE"}});
    schema.addIndex({"IX_CONSULTANT_NAME", "M_TBL_CONSULTANT", {"CONSULTANT_NAME"}, false});
    addItinerarySchema(schema);
    // This also adds an index on M_TBL_PARTY, which has been declared above by then.
    addRegistrationExtrasSchema(schema);
    addAddressBookSchema(schema);
}
