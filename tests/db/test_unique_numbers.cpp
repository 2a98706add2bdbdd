/*
 * Inserts rows by plain SQL, past the program's save functions, to show that the table's own keys
 * stop duplicates. Each case runs one statement three times: a first row, the same key again, then
 * a key that differs in one part.
 */
#include "db/sql.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

// The tables themselves refuse a second row under one document number (and,
// where one number holds several rows, under one line or day), whoever writes it.
TEST(UniqueNumbers, EachNumberedRowCanBeStoredOnceOnly)
{
    struct Case {
        const char *what;
        QString insert;
        // The values are bound in the order of the question marks in the case's insert, so a list
        // must match its statement in length and order.
        QVariantList first, sameKey, otherKey;
    };
    const QString ledger = "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DESC) VALUES (?, ?, ?, 'X')";
    const QString ledgerNoSlno = "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DESC) VALUES (?, ?, 'X')";
    const QString quotation = "INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT) "
                              "VALUES (?, ?, ?, ?, ?)";
    // Only the day differs between these two, which shows that CONS_TOURDT is part of the key.
    const QString day1 = "2024-03-10 00:00:00", day2 = "2024-03-11 00:00:00";
    const Case cases[] = {
        {"a ledger row", ledger, {"ANCP01", 5, 0}, {"ANCP01", 5, 0}, {"ANCP02", 5, 0}},
        {"a second row of one code under one number", ledger, {"INV002", 5, 0}, {"INV002", 5, 0}, {"INV002", 5, 1}},
        {"a writer that leaves DOC_SLNO to its default", ledgerNoSlno, {"CBPT01", 9}, {"CBPT01", 9}, {"CBPT01", 10}},
        {"a quotation header", quotation, {"QGBL01", 5, 0, "", ""}, {"QGBL01", 5, 0, "", ""}, {"QGBL01", 6, 0, "", ""}},
        {"a quotation line", quotation, {"QGBL02", 5, 1, "HOTEL", ""}, {"QGBL02", 5, 1, "HOTEL", ""},
         {"QGBL02", 5, 1, "VEHICLE", ""}},
        {"a per-day row", quotation, {"QGBL03", 5, 1, "HOTEL", day1}, {"QGBL03", 5, 1, "HOTEL", day1},
         {"QGBL03", 5, 1, "HOTEL", day2}},
    };
    TestDatabase t;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(sql::run(t.db(), c.insert, c.first).ok);
        const Outcome again = sql::run(t.db(), c.insert, c.sameKey);
        EXPECT_FALSE(again.ok);
        // Failing is not enough: the error must be recognised as a duplicate key, or a misspelt
        // column would pass too.
        EXPECT_TRUE(again.duplicateKey()) << again.error.toStdString();
        EXPECT_TRUE(sql::run(t.db(), c.insert, c.otherKey).ok);
    }
}
