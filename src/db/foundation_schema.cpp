#include "db/foundation_schema.h"
#include "db/foundation_columns.h"
#include "db/ledger.h"
#include "db/kept_totals.h"
#include "db/scramble_check.h"

using namespace foundation_columns;

void addFoundationSchema(Schema &schema)
{
    schema.addTable({"MST_COUNTER", {counterCode(), counterValue()}, {"CODE"}});
    schema.addTable({"MST_COUNTER2", {counterCode(), counterValue()}, {"CODE"}});

    ledger::addCommonColumns(schema);
    // Listings read one kind of document over a window of dates, newest first.
    // Ledgers and party filters read one party's documents of some kinds in
    // date order; the status is not a key column: nearly every row is approved,
    // and leads carry none, so it would only keep the dates from serving.
    schema.addIndex({"IX_TRAN_DOC_DATE", ledger::kTable, {"DOC_CODE", "DOC_DATE", "DOC_NO"}, false});
    schema.addIndex({"IX_TRAN_PARTY", ledger::kTable, {"PARTY_CODE", "DOC_CODE", "DOC_DATE", "DOC_NO"}, false});
    kept_totals::addTables(schema);

    schema.addTable({"MST_LOGINDETAILS",
                     {col::bigint("LOGIN_ID"), userName(), userPassword(), fullName(), department(), designation(),
                      col::date("LAST_LOGIN"), col::dateTime("Last_LoginTime"), col::bigint("CONSULTANT_CODE"),
                      col::bigint("Consultant_Code_OPS"), col::text("Web_Access", 1), col::text("USER_DEPARTMENT", 50)},
                     {"LOGIN_ID"}});
    schema.addIndex({"IX_LOGIN_USER", "MST_LOGINDETAILS", {"USER_NAME"}, false});

    // One row: the check value of the key that scrambles the stored passwords.
    schema.addTable({scramble_check::kTable, {col::integer("CHECK_KEY"), col::text("CHECK_VALUE", 64)}, {"CHECK_KEY"}});

    schema.addTable({"MST_LOCATIONDETAILS",
                     {companyName(), companyCity(), companyState(), photoPath()},
                     {}});

    schema.addTable({"M_TBL_MENUDETAILS",
                     {col::bigint("MENU_ID"), col::bigint("GROUP_ID"), menuGroupName(), menuName(), menuCaption()},
                     {}});
    schema.addIndex({"IX_MENUDETAILS_NAME", "M_TBL_MENUDETAILS", {"Menu_Name"}, false});
    schema.addTable({"M_TBL_MENUSHOW",
                     {col::serial("ROW_ID"), col::bigint("LOGIN_ID"), col::bigint("MENU_ID"), col::text("SHOW_MENU", 1)},
                     {}});
    schema.addIndex({"IX_MENUSHOW_LOGIN", "M_TBL_MENUSHOW", {"LOGIN_ID", "MENU_ID"}, false});
}
