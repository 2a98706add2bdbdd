/*
 * Declares the tables, indexes and seed rows of the reference masters into the Schema it is given.
 * addMastersSchema hands the schema in turn to the geography, GST and lookup helpers. The lookup
 * tables are not written out here but generated from the descriptions in lookupMasters(), so a
 * master added there gets its table as well.
 */
#include "masters/masters_registry.h"
#include "masters/lookup_masters.h"
#include "masters/masters_columns.h"

namespace {

// Appended after the own columns of the state, place and GST tables; the country table goes
// without them.
QList<Column> stamps()
{
    return {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50),
            col::dateTime("UPDATE_ON")};
}

void addGeography(Schema &schema)
{
    schema.addTable({"M_TBL_CSP_COUNTRY", {col::bigint("COUNTRY_CODE"), masters_columns::countryName()}, {"COUNTRY_CODE"}});
    schema.addIndex({"IX_CSP_COUNTRY_NAME", "M_TBL_CSP_COUNTRY", {"COUNTRY_NAME"}, false});

    // STATE_CODE alone is the key: readers join a party's state by it without the country.
    QList<Column> state = {col::bigint("COUNTRY_CODE"), col::bigint("STATE_CODE"), masters_columns::stateName(),
                           masters_columns::stateTaxCode(), col::text("STATE_DEF", 1, "'N'")};
    state += stamps();
    schema.addTable({"M_TBL_CSP_STATE", state, {"STATE_CODE"}});
    // Country first, then name: this matches State_List, which picks one country and sorts by
    // name.
    schema.addIndex({"IX_CSP_STATE_COUNTRY", "M_TBL_CSP_STATE", {"COUNTRY_CODE", "STATE_NAME"}, false});

    QList<Column> place = {col::bigint("COUNTRY_CODE"), col::bigint("STATE_CODE"), col::bigint("PLACE_CODE"),
                           masters_columns::placeName()};
    place += stamps();
    schema.addTable({"M_TBL_CSP_PLACE", place, {"PLACE_CODE"}});
    // Matches Place_List in the same way: country and state are fixed, and the names follow in
    // order.
    schema.addIndex({"IX_CSP_PLACE_STATE", "M_TBL_CSP_PLACE", {"COUNTRY_CODE", "STATE_CODE", "PLACE_NAME"}, false});
}

void addGst(Schema &schema)
{
    QList<Column> gst = {masters_columns::gstFor(), masters_columns::sacCode(), col::amount("CGST_PER", "0"),
                         col::amount("SGST_PER", "0"), col::amount("IGST_PER", "0")};
    gst += stamps();
    // GST_FOR is the key, so a purpose has a single row of rates.
    schema.addTable({"M_TBL_GSTMAINTENANCE", gst, {"GST_FOR"}});
}

void addLookups(Schema &schema)
{
    for (const LookupMaster &master : lookupMasters()) {
        QList<Column> columns;
        // Columns keep the order of the master's description, and its codeField, which must be one
        // of them, becomes the key.
        for (const LookupColumn &column : master.columns)
            columns << lookupColumnDeclaration(column);
        schema.addTable({master.table, columns, {master.codeField}});
    }
    // Rows that other forms rely on.
    schema.addSeed({"MST_BANK", {"BANK_ID"}, {{"BANK_ID", 0}, {"BANK_NAME", "."}}});
    schema.addSeed({"MST_BANK", {"BANK_NAME"}, {{"BANK_ID", 1}, {"BANK_NAME", "CASH COUNTER"}}});
    schema.addSeed({"MST_PAYMODE", {"PAY_MODE"}, {{"MODE_ID", 1}, {"PAY_MODE", "CASH"}}});
    schema.addSeed({"M_TBL_TAX", {"TAX_CODE"}, {{"TAX_CODE", 1}, {"TAX_NAME", "GST"}, {"TAX_PER", 0}}});
}

} // namespace

void addMastersSchema(Schema &schema)
{
    addGeography(schema);
    addGst(schema);
    addLookups(schema);
}
