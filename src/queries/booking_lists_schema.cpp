#include "queries/booking_lists_schema.h"
#include "db/ledger.h"
#include "quotation/quotation_schema.h"

void addBookingListsSchema(Schema &schema)
{
    // A party's standing on a booking: the rows of one booking and one party,
    // with what the standing sums over, so that it is read from the index
    // alone. The booking's number comes first: a read that names no booking
    // (a party's bookings, all of one code) is not drawn to walk it whole
    // because it covers the columns, as SQLite was without statistics.
    schema.addIndex({"IX_TRAN_INDOC_STANDING", ledger::kTable,
                     {"IN_DOCNO", "IN_DOCCODE", "PARTY_CODE", "DOC_STATUS", "DOC_CODE", "DB_AMT", "CR_AMT"}, false});
    // The quotations a booking was made from carry the booking's number; the
    // first of them whose lead and itinerary are there, and what the lists
    // show of it, are read from the index alone.
    schema.addIndex({"IX_QUOT_CBPT_LEAD", quotation_db::kTable,
                     {"CBPT_NO", "DOC_CODE", "LEAD_NO", "ITINERARY_NO", "JOURNEY_STRTDT", "JOURNEY_ENDDT", "NOOF_ADULT",
                      "NOOF_CHILDREN"},
                     false});
    // A lead's rows with their file numbers, in order, so that the lists read
    // the least file number of a booking's lead, and find the row that holds
    // it, from the index alone.
    schema.addIndex({"IX_TRAN_LEAD_FILE", ledger::kTable, {"DOC_CODE", "DOC_NO", "FILENO", "ROW_ID"}, false});
}
