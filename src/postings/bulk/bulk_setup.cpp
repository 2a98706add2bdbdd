#include "postings/bulk/bulk_setup.h"

const BulkSetup &bulkPaymentSetup()
{
    static const BulkSetup setup = [] {
        BulkSetup s;
        s.formName = "frm_FTCR_BulkPosting";
        s.caption = "FTCR - Bulk Posting";
        s.docCode = "FTCR01";
        s.partnerCode = "FTDB01";
        s.firstIsCredit = true;
        s.partyCaller = 23;
        s.bankCaption = "CR FROM BAN&K";
        s.descriptionHead = "FTCR BULK POST : RS ";
        s.descriptionRemarks = "BULK POSTING DONE FOR CBPT NOS : ";
        s.remarksHead = "FTCR BULK POSTING DONE FOR CBPT NOS : ";
        s.savedMessage = "FUND TRANSFER SUCCESSFULLY DONE ....";
        s.searchFormName = "frm_Search_FTCR01";
        s.searchCaption = "SEARCH FUND TRANSFER CREDIT ( FTCR01 )";
        s.searchBankCaption = "CR BANK";
        return s;
    }();
    return setup;
}
