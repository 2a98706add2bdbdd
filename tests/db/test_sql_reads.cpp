#include "db/sql_reads.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

using State = ReadResult<QVariant>::State;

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
    SqlReads()
    {
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {1, QString(" INDIA ")});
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
        EXPECT_EQ(value.isFailed(), !value.error().isEmpty()) << "a failure carries the database's text";

        const ReadResult<bool> exists = sql::readExists(t.db(), c.statement, {c.code});
        EXPECT_EQ(exists.isFailed(), c.state == State::Failed);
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
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (?, ?)", {3, QString("BHUTAN  ")});
    const ReadResult<QStringList> names = sql::readTexts(
        t.db(), "SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_NAME IS NOT NULL ORDER BY COUNTRY_CODE");
    ASSERT_TRUE(names.isFound()) << names.error().toStdString();
    EXPECT_EQ(names.value(), (QStringList{"INDIA", "BHUTAN"}));
}

} // namespace
