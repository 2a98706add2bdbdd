#include "admin/admin_registry.h"
#include "admin/admin_columns.h"
#include "admin/setup_data.h"

void addAdminSchema(Schema &schema)
{
    // Rights rows carry their display text besides the Y/N flag.
    schema.addColumns("M_TBL_MENUSHOW", {col::text("MENU_DISP", 20)});

    schema.addTable({"M_TBL_DOCUMENTACCOUNT_COMB",
                     {col::text("DOC_CODE", 10), admin_columns::accountCode(), admin_columns::accountDescription()},
                     {"DOC_CODE", "ACC_CODE"}});
    schema.addTable({"MST_DOCUMENTCODES",
                     {admin_columns::documentSlNo(), admin_columns::documentCode(),
                      admin_columns::documentDescription(), admin_columns::documentHeader()},
                     {"DOC_CODE"}});
    schema.addTable({"M_TBL_CODES", {col::text("CODE", 20), col::text("CODE_LIST", 2000)}, {"CODE"}});
    schema.addTable({"Mst_Tbl_Department", {col::text("Dept_Name", 50)}, {"Dept_Name"}});

    schema.addTable({"M_TBL_EMAIL",
                     {admin_columns::smtpUserName(), admin_columns::smtpPassword(), admin_columns::smtpServer(),
                      admin_columns::smtpPort(), admin_columns::senderName(), admin_columns::senderAddress()},
                     {}});

    // The party master owns this table; the web password form keeps its own columns in it.
    schema.addColumns("M_TBL_PARTY",
                      {admin_columns::partyPassword(), col::text("PASSWD_UPDBY", 50), col::dateTime("PASSWD_UPDON")});

    // The foundation declares the company's row; the company profile keeps the office's own data in it.
    schema.addColumns("MST_LOCATIONDETAILS",
                      {admin_columns::officeStreet(), admin_columns::officeLocality(), admin_columns::officePinCode(),
                       admin_columns::officePhones(), admin_columns::officeEmail(), admin_columns::officeWeb(),
                       admin_columns::officeGstin(), admin_columns::bankName(), admin_columns::bankAccountName(),
                       admin_columns::bankAccountNo(), admin_columns::bankBranch(), admin_columns::bankIfsCode(),
                       admin_columns::courtsCity()});

    addAdminSetupRows(schema);
}
