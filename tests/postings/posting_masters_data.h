#pragma once
#include "support/refused_rows.h"
#include "support/test_database.h"

// The masters the general vouchers, bank postings and transfers read: banks
// (besides the seeded "." and CASH COUNTER), a cheque mode besides the seeded
// CASH, the account heads of every code, a party with a type and one whose
// type is gone, the partner codes and the "LDMA" balance list.
inline void addPostingMasters(const TestDatabase &t)
{
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK')");
    t.exec("INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (2, 'CHEQUE')");
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
           "('APCM01', 'E02', 'POSTAGE'), ('APCM01', 'E01', 'OFFICE RENT'), ('FRDM01', 'I01', 'COMMISSION'), "
           "('BDAP01', 'B01', 'BANK CHARGES'), ('BCAP01', 'B02', 'INTEREST'), ('BTCR01', 'T01', 'TRANSFER OUT'), "
           "('BTDB01', 'T02', 'TRANSFER IN')");
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'VENDOR')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (501, 'RAVI TRAVELS', 1), "
           "(502, 'LOST TYPE', 9)");
    t.exec("DELETE FROM MST_DOCUMENTCODES WHERE DOC_CODE IN ('APCM02', 'FRDM02')");
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'LDMA'");
    t.exec("INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_HEADER) VALUES (90, 'APCM02', 'GENERAL EXPENSE'), "
           "(91, 'FRDM02', 'GENERAL INCOME')");
    t.exec("INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('LDMA', '''APCM01'',''APCM02'',''FRDM01'',''FRDM02''')");
}
