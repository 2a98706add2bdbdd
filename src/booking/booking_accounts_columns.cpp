/*
 * Gathers into one list the columns that the booking's accounts view reads, then hands the whole
 * list to the schema for the ledger table. Hotel and plan columns come first, then the repeated
 * stay groups, then the vehicle, other-charge and adjustment columns.
 */
#include "booking/booking_accounts_columns.h"
#include "db/document_kinds.h"

void addBookingAccountsColumns(Schema &schema)
{
    QList<Column> columns = {col::text("HOTEL_NAME", 200), col::text("HOTEL_PLACE", 250),
                             col::bigint("ROOMTYPE_CODE"),  col::text("ROOM_TYPE2", 100),
                             col::bigint("MEALPLAN_CODE")};
    // Each group of the stay: how many, the rate, the nights and its cost.
    const struct {
        const char *count, *rate, *nights, *cost;
    } groups[] = {{"NOOF_ROOM", "ROOM_RATE", "DAYS_ROOM", "TOTL_ROOMCOST"},
                  {"NOOF_ROOMSNGL", "SNGLROOM_RATE", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST"},
                  {"NOOF_EXTBED", "EXTRBED_RATE", "DAYS_EXTBED", "TOTL_EXTRABEDCOST"},
                  {"NOOF_CWB", "CWB_RATE", "DAYS_CWB", "TOTL_CWBCOST"},
                  {"NOOF_CNB", "CNB_RATE", "DAYS_CNB", "TOTL_CNBCOST"}};
    // Each group adds count, rate, nights and cost in that order, so five groups give twenty
    // columns; counts and nights are integers, rates and costs amounts.
    for (const auto &g : groups)
        columns << col::integer(g.count) << col::amount(g.rate) << col::integer(g.nights) << col::amount(g.cost);
    columns << col::bigint("VEH_BRANDID") << col::integer("VEH_NOS") << col::amount("VEH_RATE")
            << col::integer("OTHRCHRG_QTY") << col::amount("OTHRCHRG_RATE") << col::text("ADJ_TYPE", 20);
    schema.addColumns(ledger::kTable, columns);
}
