#pragma once
#include "support/test_database.h"

// The masters the advice note tests work with:
// parties 7 RAVI TRAVELS (type CUSTOMER), 8 SEA VIEW HOTEL (type VENDOR) and
// 9 LOST TYPE (whose type has no row), all in one place; the service heads of ANDP08, GUIDE (GD1)
// and TAXI (TX1), and a head of another document code.
inline void addMiscAdviceMasters(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'VENDOR')");
    // In KOCHI, KERALA, INDIA, so that the party search finds them.
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES (1, 10, 100, 'KOCHI')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE) "
           "VALUES (7, 'RAVI TRAVELS', 1, 1, 10, 100), (8, 'SEA VIEW HOTEL ', 2, 1, 10, 100), (9, 'LOST TYPE', 99, 1, 10, 100)");
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
           "('ANDP08', 'TX1', 'TAXI'), ('ANDP08', 'GD1', 'GUIDE'), ('APCM01', 'AA1', 'AIR FARE')");
}
