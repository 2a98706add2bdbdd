/*
 * Builds the one table in which menu entries look up their forms, by passing an empty table
 * through the add function of each area. On the way it fills the hooks through which one area
 * opens forms of another: the booking search for invoices, the booking status form for the
 * unmatched counts, and the documents opened from a booking. The work is done on the first call of
 * formTable(); later calls return the same table.
 */
#include "vanteo/registry_forms.h"
#include "admin/admin_form_registry.h"
#include "booking/booking_child_openers.h"
#include "booking/booking_form_registry.h"
#include "booking/followup/followup_form_registry.h"
#include "booking/followup/open_status_form.h"
#include "booking/frm_SearchCBPT01.h"
#include "invoice/invoice_booking_search.h"
#include "invoice/invoice_form_registry.h"
#include "leads/leads_form_registry.h"
#include "masters/masters_form_registry.h"
#include "postings/misc_advice/misc_advice_form_registry.h"
#include "postings/hotel_advice/hotel_advice_form_registry.h"
#include "postings/bank/bank_form_registry.h"
#include "postings/general/general_form_registry.h"
#include "postings/bulk/bulk_form_registry.h"
#include "postings/fund_adjustment/fund_adjustment_form_registry.h"
#include "postings/cancellations/cancellation_form_registry.h"
#include "postings/advice_notes/advice_note_form_registry.h"
#include "postings/advice_notes/advice_note_open.h"
#include "postings/hotel_advice/hotel_note_open.h"
#include "postings/receipts/booking_money_open.h"
#include "queries/booking_lists_registry.h"
#include "queries/queries_form_registry.h"
#include "quotation/quotation_form_registry.h"
#include "queries/ledger_queries_registry.h"
#include "queries/unmatched_status_hook.h"
#include "registration/registration_form_registry.h"

namespace {

// The invoice forms reach the booking search through a hook, as the booking
// area is built apart from them; the table is made before any form opens.
void joinBookingSearchToInvoices()
{
    invoiceBookingSearch() = [](AppContext &context, QWidget *asker, int caller, BookingPick pick) {
        // The inner lambda holds its own copy of pick, so the callback stays valid however long
        // the search keeps it. The chosen number is passed on as decimal text: 1042 arrives as
        // "1042".
        frm_SearchCBPT01::open(context, asker, caller, [pick](qint64 number) { pick(QString::number(number)); });
    };
}

// The unmatched counts open the booking status form, which the follow-up area
// builds, through a hook in the same way.
void joinBookingStatusToUnmatchedCounts()
{
    setBookingStatusOpener([](AppContext &context, QWidget *asker) { openBookingStatusForm(context, asker); });
}

} // namespace

void joinBookingDocuments()
{
    // Each line overwrites the opener of its kind, so a second call leaves the same six openers in
    // place. A new kind of child document needs its own line here.
    bookingChildOpener(BookingChild::HotelNote) = openHotelNote;
    bookingChildOpener(BookingChild::VehicleNote) = openVehicleNote;
    bookingChildOpener(BookingChild::OtherChargeNote) = openOtherChargeNote;
    bookingChildOpener(BookingChild::MoneyReceipt) = openMoneyReceipt;
    bookingChildOpener(BookingChild::Payment) = openPaymentToParty;
    bookingChildOpener(BookingChild::Refund) = openRefundFromParty;
}

// Each subsystem adds the forms it builds through its own add...Forms function.
const FormTable &formTable()
{
    // A local static is initialised once and lives until the program ends, so the returned
    // reference stays valid. MDI_VANTEO relies on this, as it keeps the reference and not a copy.
    static const FormTable table = [] {
        FormTable forms;
        addStatusForms(forms);
        addAdminForms(forms);
        addMastersForms(forms);
        addRegistrationForms(forms);
        addLeadsForms(forms);
        addQuotationForms(forms);
        addBookingForms(forms);
        // The join calls put nothing into forms; they set hooks kept outside the table.
        joinBookingDocuments();
        addMiscAdviceForms(forms);
        addHotelAdviceForms(forms);
        addGeneralVoucherForms(forms);
        addBankPostingForms(forms);
        addFundAdjustmentForms(forms);
        addBulkForms(forms);
        addInvoiceForms(forms);
        joinBookingSearchToInvoices();
        addCancellationForms(forms);
        addAdviceNoteForms(forms);
        addFollowupForms(forms);
        addBookingListForms(forms);
        addDocumentListForms(forms);
        addLedgerQueryForms(forms);
        joinBookingStatusToUnmatchedCounts();
        return forms;
    }();
    return table;
}
