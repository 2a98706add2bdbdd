#include "registration/registration_extras_registry.h"
#include "registration/registration_columns.h"

void addRegistrationExtrasSchema(Schema &schema)
{
    // The login's link Consultant_Code_OPS is a foundation column of MST_LOGINDETAILS.
    schema.addTable({"M_TBL_CONSULTANT_OP",
                     {col::bigint("CONSULTANT_CODE"), consultant_columns::name(), consultant_columns::mobile(),
                      col::bigint("LOGIN_CODE"), col::text("TC_ROLE", 10), col::text("CREATED_BY", 50),
                      col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50), col::dateTime("UPDATE_ON")},
                     {"CONSULTANT_CODE"}});
    schema.addIndex({"IX_CONSULTANT_OP_NAME", "M_TBL_CONSULTANT_OP", {"CONSULTANT_NAME"}, false});
    // The party list reads parties by their registration stamp.
    schema.addIndex({"IX_PARTY_CREATED_ON", "M_TBL_PARTY", {"CREATED_ON"}, false});
}
