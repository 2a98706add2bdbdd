/*
 * Keeps the fixed differences between the debit and credit postings in two records and hands one
 * out, so the form and the save code need no branches on the twin.
 */
#include "postings/bank/bank_posting_twins.h"

const BankTwinTraits &bankTwin(BankTwin twin)
{
    // Static, so the reference that frm_BankPosting keeps stays valid. The amount columns run
    // crosswise: debit fills CR_AMT, like the transfer row of the bank the money leaves, and
    // credit fills DB_AMT.
    static const BankTwinTraits debit{BankTwin::Debit,
                                      "frm_BDAP01",
                                      "BANK DEBIT AMOUNT POSTING ( BDAP01 )",
                                      "DEBT FRM  &BANK",
                                      "BDAP01",
                                      "CR_AMT",
                                      " DEBITED TO BANK : ",
                                      500};
    static const BankTwinTraits credit{BankTwin::Credit,
                                       "frm_BCAP01",
                                       "BANK CREDIT AMOUNT POSTING ( BCAP01 )",
                                       "CREDIT TO  &BANK",
                                       "BCAP01",
                                       "DB_AMT",
                                       " CREDITED TO BANK : ",
                                       2000};
    return twin == BankTwin::Debit ? debit : credit;
}
