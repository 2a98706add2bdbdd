#pragma once
#include "support/form_fixture.h"
#include <QComboBox>

// A fresh database with a few party types and a small geography:
// types AGENT (2) and HOTEL (1); INDIA (1) with GOA (11: PANAJI 110) and
// KERALA (10: ALAPPUZHA 101, KOCHI 100); NEPAL (2) without states.
class RegistrationFixture : public FormFixture {
protected:
    RegistrationFixture()
    {
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL'), (2, 'AGENT')");
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA'), (2, 'NEPAL')");
        t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA'), "
               "(1, 11, 'GOA')");
        t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
               "(1, 10, 100, 'KOCHI'), (1, 10, 101, 'ALAPPUZHA'), (1, 11, 110, 'PANAJI')");
    }

    // A stored party, written as the party master would have written it.
    void addParty(qint64 code, const QString &name, qint64 type, qint64 country, qint64 state, qint64 place,
                  const QString &webAccess = "N", const QString &contact = "RAVI", const QString &mobile = "98470")
    {
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTY_ALIASNAME, PERSON_NAME, MOBILE_NOS, EMAIL_ADD, "
               "BUSINESS_RELTYPE, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE, CFA, WEB_ACCESS, WEB_MODULE, "
               "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, ?, ?, 'B2C', ?, ?, ?, ?, 'Y', ?, "
               "'AGENT', 'OLD', '2024-01-05 10:30:00', 'OLD', '2024-01-05 10:30:00')",
               {code, name, name, contact, mobile, name.toLower() + "@x.in", type, country, state, place, webAccess});
    }

};
