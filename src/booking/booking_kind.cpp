#include "booking/booking_kind.h"
#include "booking/booking_accounts_columns.h"
#include "db/ledger.h"

const ledger::DocumentKind &bookingKind()
{
    static const ledger::DocumentKind kind = [] {
        ledger::DocumentKind booking;
        booking.code = booking_db::kCode;
        booking.counter = booking_db::kCode;
        booking.cancelMarks = {booking_db::kCode};
        // What the booking save writes.
        booking.columns = {col::text("FILENO", 50),          col::text("TOURIST_NAME", 50),
                           col::text("TOURIST_MOBNO", 50),   col::text("TOURIST_EMAIL", 50),
                           col::text("TOURIST_PAN", 15),     col::text("TOURIST_AADHAR", 20),
                           col::text("TOURIST_PASSPORT", 30), col::text("TOURIST_DRVLICENSE", 30),
                           col::text("BOOKED_BY", 50),       col::bigint("LEAD_NO"),
                           col::bigint("QUOTATION_NO"),      col::date("START_DT"),
                           col::date("END_DT"),              col::text("TOUR_DAYS", 50),
                           col::integer("NOOF_PAX"),         col::integer("NOOF_CHILD"),
                           col::text("MARKUP_ON", 1),        col::real("COMM_PER"),
                           col::amount("COMM_AMOUNT"),       col::real("TAX_PER"),
                           col::amount("TAX_AMT")};
        // What the booking-status form sets: the locks and the accounts status.
        booking.columns << col::text("LCK_LEAD", 1) << col::text("LCK_QUOT", 1, "'N'")
                        << col::text("LCK_MONEYRCPT", 1) << col::text("LCK_ANCP01", 1) << col::text("LCK_ANCP02", 1)
                        << col::text("LCK_ANCP03", 1) << col::text("LCK_PAYMENT", 1)
                        << col::text("LCK_CBPT", 1, "'N'") << col::text("LCK_UPDATEBY", 50)
                        << col::dateTime("LCK_UPDATEON") << col::bigint("CBPTSTATUS_CODE", "0")
                        << col::text("CBPT_STATUS_UPDBY", 50) << col::dateTime("CBPT_STATUS_UPDON");
        // What the operations follow-up keeps (the feedback goes to REMARKS).
        booking.columns << col::bigint("CONSLT_OPS", "0") << col::text("CBPT_STATUS_O_UPDBY", 50)
                        << col::dateTime("CBPT_STATUS_O_UPDON") << col::bigint("CBPTSTATUS_CODE_O", "0")
                        << col::text("CONSUTLTANT_RESPONSETXT", 100);
        return booking;
    }();
    return kind;
}

void addBookingKinds(ledger::KindRegistry &registry) { registry.add(bookingKind()); }

void addBookingSchema(Schema &schema)
{
    ledger::addKindColumns(schema, bookingKind());
    // The live booking of a quotation, and the one a quotation save re-prices.
    schema.addIndex({"IX_TRAN_QUOTATION", ledger::kTable, {"DOC_CODE", "LEAD_NO", "QUOTATION_NO"}, false});
    // The booking search by tour date and by quotation.
    schema.addIndex({"IX_TRAN_START", ledger::kTable, {"DOC_CODE", "START_DT"}, false});
    schema.addIndex({"IX_TRAN_CODE_QUOTATION", ledger::kTable, {"DOC_CODE", "QUOTATION_NO"}, false});
    // The documents of one booking by code, newest first: the accounts view's
    // lists, which would otherwise walk every document of the code by date.
    schema.addIndex({"IX_TRAN_BOOKING_DOCS", ledger::kTable, {"IN_DOCCODE", "IN_DOCNO", "DOC_CODE", "DOC_DATE", "DOC_NO"},
                     false});
    addBookingAccountsColumns(schema);
}
