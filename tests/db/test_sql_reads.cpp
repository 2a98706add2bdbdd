/*
 * Checks that the read helpers keep three endings apart: a row found, no row, and a statement or
 * fetch that failed. The fixture fills one table with a padded name and a null one, and the tests
 * read it through the sql helpers, a plain query loop and the row cursor. The tests with
 * BrokenFetch cut a read short and expect a failure with the database's text, not a shorter list
 * or a missing row; they skip where it reports that it does not work.
 */
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include "support/broken_fetch.h"
#include "support/test_database.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using State = ReadResult<QVariant>::State;

// Gives the state as a word, so that a mismatch prints "found" against "failed" rather than a bare
// enum value.
const char *stateName(State state)
{
    switch (state) {
    case State::Found: return "found";
    case State::NotFound: return "not found";
    case State::Failed: return "failed";
    }
    return "?";
}

class SqlReads : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so these two rows are inserted before each
    // body; a test that needs code 3 adds it itself.
    SqlReads()
    {
        // The blanks around the name matter: readValue is expected to keep them, readTexts to cut
        // them.
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {1, QString(" INDIA ")});
        // With no name given the column is null, which must still read as a row found.
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE) VALUES (?)", {2});
    }
    TestDatabase t;
};

TEST_F(SqlReads, EveryReadTellsFoundFromNotFoundFromFailed)
{
    const QString byCode = "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = ?";
    const QString gone = "SELECT COUNTRY_NAME FROM M_TBL_NO_SUCH_TABLE WHERE COUNTRY_CODE = ?";
    const struct {
        const char *what;
        QString statement;
        qint64 code;
        State state;
    } cases[] = {
        {"a row", byCode, 1, State::Found},
        {"a row whose column is null", byCode, 2, State::Found},
        {"no row", byCode, 3, State::NotFound},
        {"a statement the database refuses", gone, 1, State::Failed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult<QVariant> value = sql::readValue(t.db(), c.statement, {c.code});
        EXPECT_STREQ(stateName(value.state()), stateName(c.state));
        // The error text is filled exactly when the read failed; "no row" comes with an empty one.
        EXPECT_EQ(value.isFailed(), !value.error().isEmpty()) << "a failure carries the database's text";

        const ReadResult<bool> exists = sql::readExists(t.db(), c.statement, {c.code});
        EXPECT_EQ(exists.isFailed(), c.state == State::Failed);
        // For code 3, where readValue tells not found, an existence answer must hold false; for
        // code 2 it must hold true although the column is null.
        if (exists.isFound())
            EXPECT_EQ(exists.value(), c.state == State::Found);

        const auto list = sql::readList(t.db(), c.statement, {c.code},
                                        [](const QSqlQuery &q) { return q.value(0).toString(); });
        EXPECT_EQ(list.isFailed(), c.state == State::Failed);
        if (list.isFound())
            EXPECT_EQ(list.value().size(), c.state == State::Found ? 1 : 0) << "an empty list is found, not absent";
    }
    const ReadResult<QVariant> named = sql::readValue(t.db(), byCode, {1});
    ASSERT_TRUE(named.isFound());
    EXPECT_EQ(named.value().toString(), " INDIA ");
    EXPECT_TRUE(sql::readValue(t.db(), byCode, {2}).value().isNull());
}

TEST_F(SqlReads, TextsComeTrimmedInTheirOrder)
{
    // Ordering by code puts INDIA before BHUTAN, which an alphabetical order would turn round; the
    // null name of code 2 is left out by the WHERE.
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {3, QString("BHUTAN  ")});
    const ReadResult<QStringList> names = sql::readTexts(
        t.db(), "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_NAME IS NOT NULL ORDER BY COUNTRY_CODE");
    ASSERT_TRUE(names.isFound()) << names.error().toStdString();
    EXPECT_EQ(names.value(), (QStringList{"INDIA", "BHUTAN"}));
}

// Every way a list is read ends on a fetch that failed part-way with the
// database's text, never with the rows read before it as if they were all.
TEST_F(SqlReads, AReadBrokenPartWayIsAFailureNotAShorterList)
{
    // A third row makes breaks after one and after two rows both fall short of the whole list.
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {3, QString("NEPAL")});
    const QString statement = "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_CODE";
    using Read = std::function<ReadResult<int>()>;
    // Reduces lists of different types to their row count, so that all the readers share one
    // signature, and passes a failure's text on unchanged.
    const auto counted = [](const auto &read) {
        return read.isFailed() ? ReadResult<int>::failed(read.error()) : ReadResult<int>::found(read.value().size());
    };
    const struct {
        const char *how;
        Read read;
    } readers[] = {
        {"readList", [&] { return counted(sql::readList(t.db(), statement, {}, [](const QSqlQuery &q) { return q.value(0); })); }},
        {"readTexts", [&] { return counted(sql::readTexts(t.db(), statement)); }},
        {"a loop ended by fetchEnd",
         [&] {
             QSqlQuery query(t.db());
             query.setForwardOnly(true);
             if (const Outcome ran = sql::run(query, statement); !ran)
                 return ReadResult<int>::failed(ran);
             int rows = 0;
             while (query.next())
                 ++rows;
             // QSqlQuery::next() returns false both after the last row and on a failed fetch, so
             // the loop alone cannot tell them apart; the outcome asked for here decides whether
             // the count stands.
             const Outcome ended = sql::fetchEnd(query);
             return ended ? ReadResult<int>::found(rows) : ReadResult<int>::failed(ended);
         }},
        {"the row cursor",
         [&] {
             RowCursor cursor(t.db());
             if (const Outcome ran = cursor.run(statement); !ran)
                 return ReadResult<int>::failed(ran);
             int rows = 0;
             while (cursor.next())
                 ++rows;
             return cursor.end() ? ReadResult<int>::found(rows) : ReadResult<int>::failed(cursor.end());
         }},
    };
    for (const auto &reader : readers) {
        SCOPED_TRACE(reader.how);
        // The unbroken read comes first: it shows that the reader and its statement work and count
        // three rows, the null name included, so a failure below can be laid to the break.
        const ReadResult<int> whole = reader.read();
        ASSERT_TRUE(whole.isFound()) << whole.error().toStdString();
        EXPECT_EQ(whole.value(), 3);
        for (const int rowsBeforeTheBreak : {1, 2}) {
            SCOPED_TRACE(rowsBeforeTheBreak);
            // Lives for one pass only, so the break after one row is gone before the next is set
            // up, and each reader's whole read runs with none alive.
            const BrokenFetch broken(t.db(), "M_TBL_CSP_COUNTRY", rowsBeforeTheBreak);
            if (!broken.works())
                GTEST_SKIP() << "only the embedded engine lets a test break a read part-way";
            const ReadResult<int> read = reader.read();
            // Confirms that the forced break took place; otherwise a read failing for some other
            // reason would pass too.
            EXPECT_TRUE(broken.broke());
            EXPECT_TRUE(read.isFailed()) << "read " << (read.isFound() ? read.value() : -1) << " rows";
            EXPECT_FALSE(read.error().isEmpty());
        }
    }
}

// A look-up that found no row because its fetch failed is a failure, not
// "no such record".
TEST_F(SqlReads, ALookUpWhoseFetchFailsIsNoNotFound)
{
    const BrokenFetch broken(t.db(), "M_TBL_CSP_COUNTRY", 1);
    if (!broken.works())
        GTEST_SKIP() << "only the embedded engine lets a test break a read";
    QSqlQuery query(t.db());
    query.setForwardOnly(true);
    ASSERT_TRUE(sql::run(query, "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY ORDER BY COUNTRY_CODE").ok);
    ASSERT_TRUE(query.next());
    // The fixture holds a second row, so false here means the broken fetch and not the end of the
    // rows.
    ASSERT_FALSE(query.next());
    // Receives the query just after next() gave false, and has to tell a failed fetch from an
    // absent row by the query itself.
    const ReadResult<QString> read = sql::missingRow<QString>(query);
    EXPECT_TRUE(read.isFailed());
    EXPECT_FALSE(read.error().isEmpty());
}

} // namespace
