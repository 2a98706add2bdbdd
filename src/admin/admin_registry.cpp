#include "admin/admin_registry.h"
#include "admin/setup_data.h"

void addAdminSchema(Schema &schema)
{
    // Rights rows carry their display text besides the Y/N flag.
    schema.addColumns("M_TBL_MENUSHOW", {col::text("MENU_DISP", 20)});

    schema.addTable({"M_TBL_DOCUMENTACCOUNT_COMB",
                     {col::text("DOC_CODE", 10), col::text("ACC_CODE", 10), col::text("ACCOUNT_DESC", 100)},
                     {"DOC_CODE", "ACC_CODE"}});
    schema.addTable({"MST_DOCUMENTCODES",
                     {col::integer("SLNO"), col::text("DOC_CODE", 10), col::text("DOC_DESCRIPTION", 100),
                      col::text("DOC_HEADER", 100)},
                     {"DOC_CODE"}});
    schema.addTable({"M_TBL_CODES", {col::text("CODE", 20), col::text("CODE_LIST", 2000)}, {"CODE"}});
    schema.addTable({"Mst_Tbl_Department", {col::text("Dept_Name", 50)}, {"Dept_Name"}});

    schema.addTable({"M_TBL_EMAIL",
                     {col::text("EMAIL_USERNAME", 50), col::text("EMAIL_PASSWORD", 300), col::text("EMAIL_SMTP", 50),
                      col::text("EMAIL_SMTP_PORT", 50), col::text("EMAIL_SENDERNAME", 50),
                      col::text("EMAIL_SENDERADD", 50)},
                     {}});

    // The party master owns the rest of this table; these are the columns the
    // web password form needs.
    schema.addTable({"M_TBL_PARTY",
                     {col::bigint("PARTY_CODE"), col::text("PARTY_NAME", 100), col::text("WEB_ACCESS", 1),
                      col::text("PARTY_PASSWORD", 50), col::text("PASSWD_UPDBY", 50), col::dateTime("PASSWD_UPDON")},
                     {"PARTY_CODE"}});

    addAdminSetupRows(schema);
}
