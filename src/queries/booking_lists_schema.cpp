#include "queries/booking_lists_schema.h"
#include "db/ledger.h"
#include "quotation/quotation_schema.h"

void addBookingListsSchema(Schema &schema)
{
    // A party's standing on a booking: the rows of one booking and one party.
    schema.addIndex({"IX_TRAN_INDOC_PARTY", ledger::kTable, {"IN_DOCCODE", "IN_DOCNO", "PARTY_CODE"}, false});
    // The quotation a booking was made from carries the booking's number.
    schema.addIndex({"IX_QUOT_CBPT", quotation_db::kTable, {"CBPT_NO"}, false});
}
