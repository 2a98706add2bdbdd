/*
 * Collects the document kinds of the areas into the ledger's shared registry and ends the program
 * if the registry reports problems. A static flag in registerDocumentKinds() turns repeated calls
 * into no-ops.
 */
#include "vanteo/registry_kinds.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_kinds.h"
#include "db/document_kinds.h"
#include "db/pending_kinds.h"
#include "invoice/invoice_kinds.h"
#include "leads/lead_kind.h"
#include "postings/misc_advice/misc_advice_kinds.h"
#include "postings/hotel_advice/hotel_note_kind.h"
#include "postings/bank/bank_posting_kinds.h"
#include "postings/fund_adjustment/fund_adjustment_kind.h"
#include "postings/general/general_voucher_kinds.h"
#include "postings/receipts/receipt_kinds.h"
#include "postings/advice_notes/advice_note_kinds.h"
#include "quotation/quotation_schema.h"
#include <QtGlobal>

namespace {

void registerAll()
{
    // Taken by reference so that the kinds land in the shared registry. Problems are read only
    // after the last area has been added, so one fatal message lists them all, one to a line.
    ledger::KindRegistry &registry = ledger::kinds();
    addPendingKinds(registry);
    addLeadsKinds(registry);
    addQuotationKinds(registry);
    addBookingKinds(registry);
    addMiscAdviceKinds(registry);
    addGeneralVoucherKinds(registry);
    addBankPostingKinds(registry);
    addFundAdjustmentKinds(registry);
    addInvoiceKinds(registry);
    addHotelAdviceKinds(registry);
    addReceiptKinds(registry);
    addAdviceNoteKinds(registry);
    addFollowupKinds(registry);
    // Two areas claiming one code differently is a fault of the build: stop at once.
    if (!registry.problems().isEmpty())
        qFatal("%s", qPrintable(registry.problems().join('\n')));
}

} // namespace

void registerDocumentKinds()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work starts, so a call made from within registerAll() would return at once
    // instead of registering twice.
    registered = true;
    registerAll();
}
