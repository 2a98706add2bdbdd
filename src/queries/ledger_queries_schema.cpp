#include "queries/ledger_queries_schema.h"
#include "db/ledger.h"

namespace {

struct ListedCode {
    const char *code;
    const char *description;
    const char *header;
};

// The document codes the lists name that the set-up does not hold already, each on the side its rows are posted:
// on a party, the booking and the advice notes as written, the credit half of
// a receipt or a refund and the debit half of a payment; on a miscellaneous account the
// second half of an expense or income voucher; on a bank, the halves that
// carry the bank (a receipt's or a refund's debit, a payment's credit, the vouchers' first
// rows, bank postings and both halves of a transfer, each on its own bank).
const ListedCode kCodes[] = {
    {"CBPT01", "CUSTOMER BOOKING - PACKAGED TOUR", "BOOKING"},
    {"ANCP01", "ADVICE NOTE CREDIT POSTING - HOTEL", "ADVICE NOTE - HOTEL"},
    {"ANCP02", "ADVICE NOTE CREDIT POSTING - VEHICLE", "ADVICE NOTE - VEHICLE"},
    {"ANCP08", "ADVICE NOTE CREDIT POSTING - MISC", "CREDIT NOTE"},
    {"FAAN01", "FUND ADJUSTMENT ADVICE NOTE", "FUND ADJUSTMENT"},
    {"FRDB01", "FUND RECEIVED - DEBIT", "MONEY RECEIPT"},
    {"FRCR01", "FUND RECEIVED - CREDIT", "MONEY RECEIPT"},
    {"FTCR01", "FUND TRANSFER TO PARTY - CREDIT", "PAYMENT"},
    {"FTDB01", "FUND TRANSFER TO PARTY - DEBIT", "PAYMENT"},
    {"FTREF01", "FUND TRANSFER REFUND - DEBIT", "REFUND"},
    {"FTREF02", "FUND TRANSFER REFUND - CREDIT", "REFUND"},
    {"APCM02", "GENERAL EXPENSE - ACCOUNT", "GENERAL EXPENSE VOUCHER"},
    {"FRDM02", "GENERAL INCOME - ACCOUNT", "GENERAL INCOME VOUCHER"},
};

struct NamedList {
    const char *key;
    const char *list;
};

const NamedList kLists[] = {
    {"LDOP", "'CBPT01','FRCR01','FTDB01','FTREF02','ANCP01','ANCP02','ANCP03','ANCP08','ANDP08','FAAN01'"},
    {"LDMA", "'APCM02','FRDM02'"},
    {"CRDB", "'FRDB01','FTCR01','FTREF01','APCM01','FRDM01','BDAP01','BCAP01','BTCR01','BTDB01'"},
};

// A party's standing on one booking, summed over the rows that name the
// booking (IN_DOCCODE "CBPT01"): one half of each pair, the half posted on the
// party, since both halves carry the party and would net to nothing.
// The customer's: the booking is what he owes (debit), a receipt and a refund
// from him what he paid (credit), a fund adjustment moves either way; not a
// payment, which goes to any party (most often a supplier, who would then be
// listed among the customers). A supplier's, per kind of note: the note
// is what he is owed (credit), a payment to him what he was paid (debit), a
// refund from him and a fund adjustment as for the customer.
// Unlike the lists above, an upgrade adds these when missing: without them
// the booking and advice note lists show no totals, paid amounts or balances.
const NamedList kStandingLists[] = {
    {"PTBAL", "'CBPT01','FRCR01','FTREF02','FAAN01'"},
    {"ANCPBAL1", "'ANCP01','FTDB01','FTREF02','FAAN01'"},
    {"ANCPBAL2", "'ANCP02','FTDB01','FTREF02','FAAN01'"},
    {"ANCPBAL3", "'ANCP03','FTDB01','FTREF02','FAAN01'"},
};

} // namespace

void addLedgerQueriesSchema(Schema &schema)
{
    // Set-up data of a new office: a database that an earlier program set up
    // keeps its own lists and codes.
    int slno = 200;
    for (const ListedCode &code : kCodes)
        schema.addSeed({"MST_DOCUMENTCODES",
                        {"DOC_CODE"},
                        {{"SLNO", ++slno},
                         {"DOC_CODE", QString(code.code)},
                         {"DOC_DESCRIPTION", QString(code.description)},
                         {"DOC_HEADER", QString(code.header)}},
                        true});
    for (const NamedList &list : kLists)
        schema.addSeed(
            {"M_TBL_CODES", {"CODE"}, {{"CODE", QString(list.key)}, {"CODE_LIST", QString(list.list)}}, true});
    for (const NamedList &list : kStandingLists)
        schema.addSeed(
            {"M_TBL_CODES", {"CODE"}, {{"CODE", QString(list.key)}, {"CODE_LIST", QString(list.list)}}, false});

    // A party's ledger and balances (the amounts held too, so that a
    // party's balance as at a day is summed from the index alone, not from
    // each of its rows); the bookings of a tour start period; a booking's
    // documents by code; the quotations of a tour start.
    schema.addIndex({"IX_TRAN_PARTY_AMOUNTS", ledger::kTable,
                     {"PARTY_CODE", "DOC_STATUS", "DOC_CODE", "DOC_DATE", "DB_AMT", "CR_AMT"}, false});
    schema.addIndex({"IX_TRAN_CODE_STATUS_START", ledger::kTable, {"DOC_CODE", "DOC_STATUS", "START_DT"}, false});
    schema.addIndex({"IX_TRAN_INDOC_CODE", ledger::kTable, {"IN_DOCCODE", "IN_DOCNO", "DOC_CODE"}, false});
    schema.addIndex({"IX_QUOT_CODE_START", "M_TBL_QUOTATION", {"DOC_CODE", "JOURNEY_STRTDT"}, false});
}
