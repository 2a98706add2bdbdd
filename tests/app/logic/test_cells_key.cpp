#include "app/list_totals.h"
#include "db/row_cursor.h"
#include "support/test_database.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// The keys of the cells T and U of every row of M_TBL_KEYS, in the order of N.
std::vector<CellsKey::Key> keysOf(const TestDatabase &t)
{
    RowCursor rows(t.db());
    EXPECT_TRUE(rows.run("SELECT T, U FROM M_TBL_KEYS ORDER BY N").ok);
    CellsKey key;
    std::vector<CellsKey::Key> keys;
    while (rows.next())
        keys.push_back(key.of(rows, {0, 1}));
    EXPECT_TRUE(rows.end().ok);
    return keys;
}

} // namespace

// Totals found again by a row's key must never join rows that a grouped
// read keeps apart: a null apart from an empty text, a number apart from a
// text, blanks and letter case as stored, and each cell in its own place.
TEST(CellsKeyTest, RowsShareAKeyExactlyWhenTheirCellsAreTheSame)
{
    TestDatabase t;
    t.exec("CREATE TABLE M_TBL_KEYS (N INTEGER, T VARCHAR(20), U BIGINT)");
    const QList<QVariantList> rows = {
        {1, "APPRV", 7},  {2, QVariant(QMetaType(QMetaType::QString)), 7},
        {3, "", 7},       {4, "APPRV ", 7},
        {5, "apprv", 7},  {6, "APPRV", QVariant(QMetaType(QMetaType::LongLong))},
        {7, "APPRV", 8},  {8, "7", 7},
        {9, "APPRV", 7},  {10, "", 7},
    };
    for (const QVariantList &row : rows)
        t.exec("INSERT INTO M_TBL_KEYS (N, T, U) VALUES (?, ?, ?)", row);

    const std::vector<CellsKey::Key> keys = keysOf(t);
    ASSERT_EQ(keys.size(), size_t(rows.size()));
    // Rows 9 and 10 repeat rows 1 and 3; rows 1 to 8 all differ.
    EXPECT_EQ(keys[8], keys[0]);
    EXPECT_EQ(keys[9], keys[2]);
    for (size_t a = 0; a < 8; ++a)
        for (size_t b = a + 1; b < 8; ++b)
            EXPECT_FALSE(keys[a] == keys[b]) << "rows " << a + 1 << " and " << b + 1;
}

// On SQLite one column may hold texts, which the key reads as the engine's
// own bytes, beside doubles, which it reads as text: a double and a text
// never share a number, whichever comes first.
TEST(CellsKeyTest, TextsReadEitherWayNeverShareANumber)
{
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "a server's column holds one type";
    t.exec("CREATE TABLE M_TBL_KEYS (N INTEGER, T, U BIGINT)");
    const QList<QVariantList> rows = {{1, 2.5, 7}, {2, "APPRV", 7}, {3, "2.5", 7}, {4, 2.5, 7}, {5, "APPRV", 7}};
    for (const QVariantList &row : rows)
        t.exec("INSERT INTO M_TBL_KEYS (N, T, U) VALUES (?, ?, ?)", row);

    const std::vector<CellsKey::Key> keys = keysOf(t);
    ASSERT_EQ(keys.size(), size_t(rows.size()));
    EXPECT_FALSE(keys[0] == keys[1]);
    EXPECT_EQ(keys[3], keys[0]);
    EXPECT_EQ(keys[4], keys[1]);
}
