#include "masters/masters_registry.h"
#include "masters/lookup_masters.h"

namespace {

QList<Column> stamps()
{
    return {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50),
            col::dateTime("UPDATE_ON")};
}

void addGeography(Schema &schema)
{
    schema.addTable({"M_TBL_CSP_COUNTRY", {col::bigint("COUNTRY_CODE"), col::text("COUNTRY_NAME", 100)}, {"COUNTRY_CODE"}});
    schema.addIndex({"IX_CSP_COUNTRY_NAME", "M_TBL_CSP_COUNTRY", {"COUNTRY_NAME"}, false});

    // STATE_CODE alone is the key: readers join a party's state by it without the country.
    QList<Column> state = {col::bigint("COUNTRY_CODE"), col::bigint("STATE_CODE"), col::text("STATE_NAME", 100),
                           col::text("STATE_CODE2", 10, "'0'"), col::text("STATE_DEF", 1, "'N'")};
    state += stamps();
    schema.addTable({"M_TBL_CSP_STATE", state, {"STATE_CODE"}});
    schema.addIndex({"IX_CSP_STATE_COUNTRY", "M_TBL_CSP_STATE", {"COUNTRY_CODE", "STATE_NAME"}, false});

    QList<Column> place = {col::bigint("COUNTRY_CODE"), col::bigint("STATE_CODE"), col::bigint("PLACE_CODE"),
                           col::text("PLACE_NAME", 100)};
    place += stamps();
    schema.addTable({"M_TBL_CSP_PLACE", place, {"PLACE_CODE"}});
    schema.addIndex({"IX_CSP_PLACE_STATE", "M_TBL_CSP_PLACE", {"COUNTRY_CODE", "STATE_CODE", "PLACE_NAME"}, false});
}

void addGst(Schema &schema)
{
    QList<Column> gst = {col::text("GST_FOR", 30), col::text("SAC_CODE", 20), col::amount("CGST_PER", "0"),
                         col::amount("SGST_PER", "0"), col::amount("IGST_PER", "0")};
    gst += stamps();
    schema.addTable({"M_TBL_GSTMAINTENANCE", gst, {"GST_FOR"}});
}

void addLookups(Schema &schema)
{
    for (const LookupMaster &master : lookupMasters()) {
        QList<Column> columns;
        for (const LookupColumn &column : master.columns) {
            switch (column.kind) {
            case LookupColumnKind::Code: columns << col::bigint(column.field); break;
            case LookupColumnKind::Name: columns << col::text(column.field, 100); break;
            case LookupColumnKind::Description: columns << col::text(column.field, 200); break;
            case LookupColumnKind::Percent: columns << col::amount(column.field, "0"); break;
            }
        }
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
