/*
 * Builds the program's form table by passing one empty table through each subsystem's add function
 * in turn, and gives every caller the same finished table.
 */
#include "app/registry_forms.h"
#include "admin/admin_form_registry.h"
#include "booking/booking_form_registry.h"
#include "leads/leads_form_registry.h"
#include "masters/masters_form_registry.h"
#include "postings/misc_advice/misc_advice_form_registry.h"
#include "postings/bank/bank_form_registry.h"
#include "postings/general/general_form_registry.h"
#include "postings/bulk/bulk_form_registry.h"
#include "postings/fund_adjustment/fund_adjustment_form_registry.h"
#include "quotation/quotation_form_registry.h"
#include "registration/registration_form_registry.h"

// Each subsystem adds the forms it builds through its own add...Forms function.
const FormTable &formTable()
{
    // Built on the first call and only once, even if threads race for it; the reference stays good
    // until the program ends. A new subsystem's forms reach the table only through a call added
    // here.
    static const FormTable table = [] {
        FormTable forms;
        addStatusForms(forms);
        addAdminForms(forms);
        addMastersForms(forms);
        addRegistrationForms(forms);
        addLeadsForms(forms);
        addQuotationForms(forms);
        addBookingForms(forms);
        addMiscAdviceForms(forms);
        addGeneralVoucherForms(forms);
        addBankPostingForms(forms);
        addFundAdjustmentForms(forms);
        addBulkForms(forms);
        return forms;
    }();
    return table;
}
