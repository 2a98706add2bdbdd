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

    // The party master owns this table; the web password form keeps its own columns in it.
    schema.addColumns("M_TBL_PARTY",
                      {col::text("PARTY_PASSWORD", 50), col::text("PASSWD_UPDBY", 50), col::dateTime("PASSWD_UPDON")});

    addAdminSetupRows(schema);
}
