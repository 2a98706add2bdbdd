#pragma once
#include "support/test_database.h"
#include <QString>

// Makes the database itself refuse every new ledger row of one code, as a full
// disk or a lost connection would in the middle of a save; the refusal reads
// "row refused by the test".
inline void refuseLedgerRowsOf(const TestDatabase &t, const QString &code)
{
    if (t.onPostgres()) {
        t.exec("CREATE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
               "$$ BEGIN RAISE EXCEPTION 'row refused by the test'; END $$");
        t.exec("CREATE TRIGGER refuse_row BEFORE INSERT ON M_TBL_TRANSACTION FOR EACH ROW WHEN (NEW.DOC_CODE = '" +
               code + "') EXECUTE FUNCTION refuse_row()");
    } else {
        t.exec("CREATE TRIGGER refuse_row BEFORE INSERT ON M_TBL_TRANSACTION WHEN NEW.DOC_CODE = '" + code +
               "' BEGIN SELECT RAISE(ABORT, 'row refused by the test'); END");
    }
}

inline void acceptLedgerRowsAgain(const TestDatabase &t)
{
    t.exec(t.onPostgres() ? "DROP TRIGGER refuse_row ON M_TBL_TRANSACTION" : "DROP TRIGGER refuse_row");
}

// The same for every new row of another table.
inline void refuseRowsInto(const TestDatabase &t, const QString &table)
{
    if (t.onPostgres()) {
        t.exec("CREATE OR REPLACE FUNCTION refuse_row_into() RETURNS trigger LANGUAGE plpgsql AS "
               "$$ BEGIN RAISE EXCEPTION 'row refused by the test'; END $$");
        t.exec("CREATE TRIGGER refuse_row_into BEFORE INSERT ON " + table +
               " FOR EACH ROW EXECUTE FUNCTION refuse_row_into()");
    } else {
        t.exec("CREATE TRIGGER refuse_row_into BEFORE INSERT ON " + table +
               " BEGIN SELECT RAISE(ABORT, 'row refused by the test'); END");
    }
}

inline void acceptRowsIntoAgain(const TestDatabase &t, const QString &table)
{
    t.exec(t.onPostgres() ? "DROP TRIGGER refuse_row_into ON " + table : QString("DROP TRIGGER refuse_row_into"));
}
