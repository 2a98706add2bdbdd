/*
 * Holds the fixed list of itinerary notes and declares the three itinerary tables to the schema.
 * Header, notes and day lines share ITN_DOCNO, which alone identifies a header and is the first
 * part of the key in the other two tables. The note codes in the list are the values that tell one
 * itinerary's notes apart.
 */
#include "registration/itinerary_tables.h"
#include "registration/registration_columns.h"
#include "registration/itinerary_registry.h"

const QList<ItineraryNoteDef> &itineraryNotes()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<ItineraryNoteDef> notes = {
        {"ITN_EXCL", "E&XCLUDE", "txt_Exclude"},
        {"ITN_INCL", "&INCLUDE", "txt_Include"},
        {"ITN_DOCS", "DOCUMENTS REQUIRED", "txt_Docs"},
        {"ITN_BOOKING", "BOOKING POILICY", "txt_BookPolicy"},
        {"ITN_CNCL", "&CANCELLATION", "txt_Cancellation"},
        {"ITN_CHILD", "IMPORTANT GUIDELINES", "txt_ChildPolicy"},
        {"ITN_HOTEL", "NOTES - HOTEL", "txt_Hotel"},
        {"ITN_CAB", "NOTE - TRANSPORTATION", "txt_Transporation"},
        {"ITN_GENERAL", "NOTE - GENERAL", "txt_General"},
        {"ITN_BANK", "BAN&K DETAILS", "txt_BankDetails"},
        {"ITN_HOTELTOUSE", "&HOTELS TO BE USED", "txt_HoteltoUse"},
    };
    return notes;
}

void addItinerarySchema(Schema &schema)
{
    // Shared by the header and the day lines; the notes table carries no stamps of its own.
    const QList<Column> stamps = {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"),
                                  col::text("UPDATE_BY", 50), col::dateTime("UPDATE_ON")};

    using namespace itinerary_columns;
    QList<Column> header = {col::bigint("ITN_DOCNO"), name(),   states(),
                            places(),                 description(), nights(),
                            days(),                   col::text("ITN_DURATION", 50),
                            col::text("ACTIVE", 1, "'Y'")};
    schema.addTable({"M_TBL_ITINERARY_HEADER", header + stamps, {"ITN_DOCNO"}});
    schema.addIndex({"IX_ITINERARY_NAME", "M_TBL_ITINERARY_HEADER", {"ITN_NAME"}, false});

    // The two-part key allows one text per note code in an itinerary.
    schema.addTable({"M_TBL_ITINERARY_NOTES",
                     {col::bigint("ITN_DOCNO"), col::text("ITN_NOTE_CODE", 20), note()},
                     {"ITN_DOCNO", "ITN_NOTE_CODE"}});

    QList<Column> details = {col::bigint("ITN_DOCNO"), col::bigint("ITN_SLNO"), lineDay(),
                             linePlace(),              lineDistance(),          col::text("SHOW_DIST", 1),
                             lineHours(),              col::text("SHOW_HOURS", 1), lineDescription()};
    schema.addTable({"M_TBL_ITINERARY_DETAILS", details + stamps, {"ITN_DOCNO", "ITN_SLNO"}});
}
