#include "quotation/quotation_schema.h"
#include "leads/lead_columns.h"
#include "quotation/quotation_columns.h"
#include "registration/registration_columns.h"
#include "db/ledger.h"

namespace {

QList<Column> stamps()
{
    return {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50),
            col::dateTime("UPDATE_ON")};
}

// Header, cost line and per-day row share one table; each kind fills its own columns.
void addQuotationTable(Schema &schema)
{
    QList<Column> common = {col::serial("ROW_ID"),        col::text("DOC_CODE", 10),    col::bigint("DOC_NO"),
                            col::date("DOC_DATE"),        col::text("IN_DOCCODE", 10),  col::bigint("LEAD_NO"),
                            col::bigint("ITINERARY_NO"),  col::amount("TOTAL_AMOUNT"),  col::text("DOC_STATUS", 10)};

    using namespace quotation_columns;
    QList<Column> header = {bookedBy(),                     touristName(),
                            touristMobNo(),                 touristEmail(),
                            adults(),                       children(),
                            childrenAges(),                 col::date("JOURNEY_STRTDT"),
                            col::date("JOURNEY_ENDDT"),     col::text("MARKUP_ON", 1),
                            col::real("COMM_PER"),          col::amount("COMM_AMOUNT"),
                            col::amount("TOTAL_AMOUNT2"),   col::amount("TAXIBLE_AMT"),
                            col::bigint("TAX_CODE"),        col::real("TAX_PER"),
                            col::amount("TAX_AMOUNT"),      col::amount("GRAND_TOTAL"),
                            col::bigint("CBPT_NO", "0"),    col::text("LCK_QUOT", 1, "'N'"),
                            col::text("LCK_UPDATEBY", 50),  col::dateTime("LCK_UPDATEON")};

    // Line figures default to 0 so that every line carries a value in each
    // amount and count, whichever kind of line wrote it.
    QList<Column> lines = {col::bigint("ACC_CODE"),
                           col::text("ACCOUNT_DESC", 20),
                           col::date("TOUR_DATE"),
                           col::date("CHKOT_DT"),
                           col::date("CONS_TOURDT"),
                           col::bigint("HOTEL_CODE"),
                           hotelName(),
                           hotelPlace(),
                           col::bigint("ROOMTYPE_CODE"),
                           roomType(),
                           col::bigint("MEALPLAN_CODE")};
    for (const QString &charge : hotelCharges())
        lines << hotelCount(charge) << hotelNights(charge);
    for (const char *amount : {"ROOM_RATE", "SNGLROOM_RATE", "EXTRBED_RATE", "CWB_RATE", "CNB_RATE", "TOTL_ROOMCOST",
                               "TOTL_SNGLROOMCOST", "TOTL_EXTRABEDCOST", "TOTL_CWBCOST", "TOTL_CNBCOST", "VEH_RATE",
                               "TOTL_VEHCOST", "OTHRCHRG_RATE", "TOTL_OTHRCHRG"})
        lines << col::amount(amount, "0");
    lines << col::bigint("VEH_BRANDID") << vehicleCount() << otherChargeCode() << otherChargeCount() << remarks()
          << col::bigint("HOTELSTATUS_CODE", "0") << col::dateTime("HOTL_STATUPDON") << col::text("HOTL_STATUPDBY", 50);

    schema.addTable({quotation_db::kTable, common + header + lines + stamps(), {}});
    // One header per number, one line per number and line, one per-day row per
    // line and day: a counter set back is refused instead of overwriting a row.
    // Every writer stores these columns (0 or empty where a row has none), never NULL.
    schema.addIndex({"UX_QUOT_ROW", quotation_db::kTable, {"DOC_CODE", "DOC_NO", "ACC_CODE", "ACCOUNT_DESC", "CONS_TOURDT"},
                     true});
    schema.addIndex({"IX_QUOT_LEAD", quotation_db::kTable, {"DOC_CODE", "LEAD_NO"}, false});
    schema.addIndex({"IX_QUOT_LINE", quotation_db::kTable, {"DOC_NO", "ACC_CODE", "ACCOUNT_DESC"}, false});
}

// The copies take the master's column types (registration's itinerary tables).
void addItineraryCopyTables(Schema &schema)
{
    using namespace itinerary_columns;
    QList<Column> days = {col::bigint("ITN_DOCNO"), col::bigint("QUOT_NO"),  col::bigint("ITN_SLNO"),
                          lineDay(),                linePlace(),             lineDistance(),
                          col::text("SHOW_DIST", 1), lineHours(),            col::text("SHOW_HOURS", 1),
                          lineDescription()};
    schema.addTable({quotation_db::kDaysCopy, days + stamps(), {"ITN_DOCNO", "QUOT_NO", "ITN_SLNO"}});

    // A copied note takes the master's text whatever its length.
    schema.addTable({quotation_db::kNotesCopy,
                     {col::bigint("ITN_DOCNO"), col::bigint("QUOT_NO"), col::text("ITN_NOTE_CODE", 20),
                      col::text("ITN_NOTE")},
                     {"ITN_DOCNO", "QUOT_NO", "ITN_NOTE_CODE"}});
}

} // namespace

void addQuotationKinds(ledger::KindRegistry &registry)
{
    // The header, numbered by its own counter; its cost lines point at it and
    // are numbered per quotation (MST_COUNTER2, code = the quotation number).
    ledger::DocumentKind header;
    header.code = quotation_db::kHeaderCode;
    header.counter = quotation_db::kHeaderCode;
    header.table = quotation_db::kTable;
    header.pairedCode = quotation_db::kLineCode;
    header.link = ledger::Link::Lines;
    registry.add(header);
    // Per-day rows, made from their line and numbered with it.
    ledger::DocumentKind perDay;
    perDay.code = quotation_db::kDayRowCode;
    perDay.table = quotation_db::kTable;
    registry.add(perDay);
}

void addQuotationTables(Schema &schema)
{
    addQuotationTable(schema);
    addItineraryCopyTables(schema);
}
