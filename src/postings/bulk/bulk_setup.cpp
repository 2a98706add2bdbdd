/*
 * Supplies the two constant sets of codes and texts, one for the bulk payment and one for the bulk
 * receipt, that let a single form and a single search serve both. Each function builds its setup
 * on the first call and returns the same object from then on, so a caller may hold the reference
 * until the program ends.
 */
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
        // The & before A gives the amount box its Alt+A, because the form puts this text on a
        // label whose buddy is that box.
        s.amountCaption = "&AMOUNT PAID";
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

const BulkSetup &bulkReceiptSetup()
{
    static const BulkSetup setup = [] {
        BulkSetup s;
        s.formName = "frm_FRDB_BulkPosting";
        s.caption = "FRDB - Bulk Posting";
        s.docCode = "FRDB01";
        s.partnerCode = "FRCR01";
        s.firstIsCredit = false;
        s.partyCaller = 32;
        s.bankCaption = "DB TO BAN&K";
        s.amountCaption = "&AMOUNT RECV";
        s.descriptionHead = "FRDB BULK POST : RS ";
        s.descriptionRemarks = "BULK POSTING DONE FOR CBPT NOS : ";
        s.remarksHead = "FRDB BULK POSTING DONE FOR CBPT NOS : ";
        s.savedMessage = "FUND TRANSFER SUCCESSFULLY DONE ....";
        s.searchFormName = "frm_Search_FRDB01";
        s.searchCaption = "SEARCH FUND RECEIVE DEBIT ( FRDB01 )";
        s.searchBankCaption = "DB BANK";
        return s;
    }();
    return setup;
}
