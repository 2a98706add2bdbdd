/*
 * Inserts single country, state and place rows by plain SQL with codes chosen by the test, so no
 * counter is drawn and no save rule runs.
 */
#pragma once
#include "support/test_database.h"
#include <QString>

// Rows of a small geography that the masters' tests write.
inline void insertCountry(const TestDatabase &t, qint64 code, const QString &name)
{
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {code, name});
}
// The default mark comes before the tax code in the parameters, but after it in the statement's
// columns; both are strings, so a swap would compile.
inline void insertState(const TestDatabase &t, qint64 country, qint64 code, const QString &name,
                        const QString &def = "N", const QString &code2 = "0")
{
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2, STATE_DEF) VALUES (?, ?, ?, ?, ?)",
           {country, code, name, code2, def});
}
inline void insertPlace(const TestDatabase &t, qint64 country, qint64 state, qint64 code, const QString &name)
{
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME, CREATED_BY) "
           "VALUES (?, ?, ?, ?, 'OLD')",
           {country, state, code, name});
}
