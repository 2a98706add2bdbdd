#pragma once
#include <QString>

// What tells one bulk posting apart from another: one payment (or receipt)
// spread over several bookings of a party, one pair of rows per booking under
// one number. The form, its save and its search read their codes and texts here.
struct BulkSetup {
    QString formName;            // "frm_FTCR_BulkPosting"
    QString caption;             // the form's caption
    QString docCode;             // the first row's code and the counter: "FTCR01"
    QString partnerCode;         // the second row's code: "FTDB01"
    bool firstIsCredit = true;   // the first row carries CR_AMT, its partner DB_AMT; else the reverse
    int partyCaller = 0;         // the party search's caller number
    QString bankCaption;         // "CR FROM BAN&K"
    QString amountCaption;       // the amount box's caption: "&AMOUNT PAID"
    QString descriptionHead;     // DOC_DESC before the total: "FTCR BULK POST : RS "
    QString descriptionRemarks;  // DOC_DESC before the booking numbers: "BULK POSTING DONE FOR CBPT NOS : "
    QString remarksHead;         // REMARKS before the booking numbers
    QString savedMessage;        // reported after a save
    QString searchFormName;      // "frm_Search_FTCR01"
    QString searchCaption;
    QString searchBankCaption;   // the search grid's bank column
};

// The bulk payment to a party (FTCR01 with its partner FTDB01).
const BulkSetup &bulkPaymentSetup();
// The bulk money received from a party (FRDB01 with its partner FRCR01), the
// code and counter of the money receipt taken on a single booking.
const BulkSetup &bulkReceiptSetup();
