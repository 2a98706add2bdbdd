/*
 * Compares the rows pgRows() and RowCursor read from PostgreSQL with what Qt's own driver gives
 * for the same statement and values. The fixture fills PG_CELLS with nulls, extremes and awkward
 * texts, and queryRows() supplies the expected cells through QSqlQuery. The tests then cover cell
 * reading, bound values, decimal counts, the fallback to Qt's driver and failed statements. Where
 * RowCursor is used, reader() is checked as well, because a read that fell back to Qt's driver
 * would only be compared with itself.
 */
#include "db/date_text.h"
#include "db/pg_rows.h"
#include "db/row_cursor.h"
#include "db/sql.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Qt's own PostgreSQL driver, whose reading the client library's own must match.
class PgRowsTest : public ::testing::Test {
protected:
    // A skip raised here also keeps the test body from running, so the tests can rely on a
    // PostgreSQL connection and on exactly five rows in PG_CELLS, numbered 1 to 5 in N.
    void SetUp() override
    {
        if (t.db().driverName() != "QPSQL")
            GTEST_SKIP() << "Qt's PostgreSQL driver";
        t.exec("CREATE TABLE PG_CELLS (N INTEGER, S SMALLINT, I INTEGER, B BIGINT, NM NUMERIC(18,4), NB NUMERIC, "
               "R REAL, D DOUBLE PRECISION, T TEXT, V VARCHAR(40), C CHAR(12), BO BOOLEAN, DT DATE, TS TIMESTAMP, "
               "TF TIMESTAMP(6), TZ TIMESTAMPTZ)");
        // The piece is 13 UTF-16 units but 15 bytes in UTF-8, as the emoji takes two units and
        // four bytes. The loop stops at 693 pieces, 9009 units or 10395 bytes, so a reader that
        // mixes up the two lengths is caught.
        QString longText;
        while (longText.size() < 9000)
            longText += QString::fromUtf8("long \U0001F600 text ");
        // Row 1 is null but for its number, and rows 2 and 3 hold the lowest and highest integers.
        // The 'ab' in the CHAR(12) column comes back padded with ten blanks, which makes the plain
        // and the trimmed reading differ. Row 5 has a date between blanks and a text that is no
        // date, for the date readings.
        const QStringList rows = {
            "1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
            "2, -32768, -2147483648, -9223372036854775808, -12345678901234.5678, 0.000000000123456789, 1.5, "
            "-2.25e-10, 'Ünïcödé 😀', '  blanks  ', 'ab', TRUE, '2024-02-29', '2024-03-05 23:59:59', "
            "'2024-03-05 23:59:59.999999', '2024-03-05 23:30:00+05:30'",
            "3, 32767, 2147483647, 9223372036854775807, 0, 100000000000000000000, -0.1, 'Infinity', '" + longText +
                "   ', '', 'ünï', FALSE, '1999-12-31', '2000-01-01 00:00:00', '2000-01-01 00:00:00.5', "
                "'1999-12-31 23:59:59.123+00'",
            "4, 0, 0, 0, -0.0001, -1.23456789012345678901234, 3.4e38, 1e-300, '2024-03-05 14:07:09', "
            "'2024-03-05', '2024-03-05', TRUE, '0001-01-01', '2024-03-05 00:00:01', '2024-03-05 12:00:00.000001', "
            "'2024-03-05 00:00:00-08'",
            "5, 1, 7, 42, 99.99, 12345, 0, 0, '  2024-03-05 08:30:00  ', 'NOT A DATE', '  ', FALSE, '2024-12-31', "
            "'2024-12-31 23:59:59.5', '2024-12-31 00:00:00', '2024-12-31 00:00:00+00'",
        };
        for (const QString &row : rows)
            t.exec("INSERT INTO PG_CELLS VALUES (" + row + ")");
    }

    // The rows QSqlQuery reads, each cell as value() holds it.
    QList<QVariantList> queryRows(const QString &statement, const QVariantList &values, QStringList *names = nullptr)
    {
        QSqlQuery query(t.db());
        // Has to be set before the statement runs to take effect.
        query.setForwardOnly(true);
        const Outcome ran = sql::run(query, statement, values);
        EXPECT_TRUE(ran.ok) << ran.error.toStdString();
        // The names come from the record, not from a row, so they are there even for an empty
        // result.
        if (names)
            for (int c = 0; c < query.record().count(); ++c)
                *names << query.record().fieldName(c);
        QList<QVariantList> rows;
        while (query.next()) {
            QVariantList row;
            for (int c = 0; c < query.record().count(); ++c)
                row << query.value(c);
            rows << row;
        }
        return rows;
    }

    TestDatabase t{false};
};

TEST_F(PgRowsTest, EveryCellOfEveryTypeReadsAsQtsDriverShowsIt)
{
    // Qt's driver gives a NUMERIC as a double under the first policy and as text under the second,
    // so the expected type of those cells changes between the rounds.
    for (const QSql::NumericalPrecisionPolicy precision : {QSql::LowPrecisionDouble, QSql::HighPrecision}) {
        SCOPED_TRACE(precision == QSql::HighPrecision ? "high precision" : "low precision");
        // Copies of a QSqlDatabase share one connection, so the policy set on this copy also
        // governs the query that queryRows() makes from t.db().
        QSqlDatabase db = t.db();
        db.setNumericalPrecisionPolicy(precision);
        const QString statement = "SELECT * FROM PG_CELLS WHERE N >= ? ORDER BY N";
        QStringList names;
        const QList<QVariantList> expectedRows = queryRows(statement, {1}, &names);
        ASSERT_EQ(expectedRows.size(), 5);

        Outcome ran;
        const std::unique_ptr<RowSource> rows = pgRows(db, statement, {1}, ran);
        // Checked before the pointer, so that a refused statement shows its error rather than just
        // a null result.
        ASSERT_TRUE(ran.ok) << ran.error.toStdString();
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->columnNames(), names);
        const DateText dates;
        int read = 0;
        // next() stops the loop on false, and this outcome tells a completed read from one that
        // broke off.
        Outcome end;
        while (rows->next(end)) {
            // Stops the test before at() would go past the expected rows if the reader returns too
            // many; the count after the loop catches too few.
            ASSERT_LT(read, expectedRows.size());
            const QVariantList &expectedRow = expectedRows.at(read++);
            for (int c = 0; c < expectedRow.size(); ++c) {
                const QVariant expected = expectedRow.at(c);
                const QVariant value = rows->value(c);
                SCOPED_TRACE("row " + std::to_string(read) + " column " + names.at(c).toStdString() + ": " +
                             expected.toString().left(60).toStdString());
                EXPECT_EQ(rows->isNull(c), expected.isNull());
                // QVariant's equality converts between number types, so an int 42 equals a 64-bit
                // 42. The type and the null state are therefore compared on their own.
                EXPECT_EQ(value.typeId(), expected.typeId());
                EXPECT_EQ(value.isNull(), expected.isNull());
                EXPECT_EQ(value, expected);
                EXPECT_EQ(value.toString(), expected.toString());
                EXPECT_EQ(rows->text(c), expected.toString());
                EXPECT_EQ(rows->trimmed(c), expected.toString().trimmed());
                // Only cells of an integer type give a whole number. The 12345 in the NUMERIC
                // column and the booleans give none, and neither does a null.
                const bool whole = !expected.isNull() && (expected.typeId() == QMetaType::LongLong ||
                                                          expected.typeId() == QMetaType::Int ||
                                                          expected.typeId() == QMetaType::ULongLong);
                EXPECT_EQ(rows->wholeNumber(c), whole ? std::optional<qint64>(expected.toLongLong()) : std::nullopt);
                // Done for cells of all types, not just the date columns, so texts, numbers and
                // nulls must also give what DateText makes of Qt's value.
                EXPECT_EQ(rows->date(c, dates), dates.date(expected));
                EXPECT_EQ(rows->dateTime(c, dates), dates.dateTime(expected));
                // The append methods must add to what the string already holds. The leading text
                // shows an overwrite, and the bars show which of the four parts went wrong.
                QString appended = "before|";
                rows->appendText(c, appended);
                appended += u'|';
                rows->appendTrimmed(c, appended);
                appended += u'|';
                rows->appendDate(c, dates, appended);
                appended += u'|';
                rows->appendDateTime(c, dates, appended);
                EXPECT_EQ(appended, "before|" + expected.toString() + "|" + expected.toString().trimmed() + "|" +
                                        dates.date(expected) + "|" + dates.dateTime(expected));
            }
        }
        EXPECT_TRUE(end.ok);
        EXPECT_EQ(read, expectedRows.size());
        // Puts Qt's default policy back on the shared connection.
        db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    }
}

// Each kind of value the program binds selects what Qt's driver selects with
// it; a double given to a whole number's column is left to Qt's driver, which
// rounds it there.
TEST_F(PgRowsTest, BoundValuesSelectAsQtsDriverBindsThem)
{
    // The nulls differ on purpose: typed nulls compared with = select nothing, while the untyped
    // null with IS NOT DISTINCT FROM selects row 1. In the LIKE case the question mark inside the
    // quotes is plain text, so two marks take one value. The 1e19 bound selects only row 3, whose
    // figure is 1e20.
    const struct {
        const char *where;
        QVariantList values;
        // The reader the cursor must settle on for these values, PgText for its own reading of the
        // server's text and Query for Qt's driver.
        RowSource::Reader reader;
    } cases[] = {
        {"N = ?", {3}, RowSource::Reader::PgText},
        {"B = ?", {qlonglong(9223372036854775807LL)}, RowSource::Reader::PgText},
        {"B < ?", {-1}, RowSource::Reader::PgText},
        {"NM > ?", {-0.5}, RowSource::Reader::PgText},
        {"D < ?", {1e-200}, RowSource::Reader::PgText},
        {"NB > ?", {1e19}, RowSource::Reader::PgText},
        {"T = ?", {QString::fromUtf8("Ünïcödé 😀")}, RowSource::Reader::PgText},
        {"C = ? OR V = ?", {QString("ab"), QString("NOT A DATE")}, RowSource::Reader::PgText},
        {"DT >= ? AND TS < ?", {QString("2024-01-01"), QString("2024-12-31 23:59:59.25")}, RowSource::Reader::PgText},
        {"N = ?", {QString("4")}, RowSource::Reader::PgText},
        {"T = ? OR N = ?", {QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::Int))},
         RowSource::Reader::PgText},
        {"T IS NOT DISTINCT FROM ?", {QVariant()}, RowSource::Reader::PgText},
        {"T LIKE '%?%' AND N > ?", {0}, RowSource::Reader::PgText},
        {"N = ?", {2.6}, RowSource::Reader::Query},
        {"BO = ?", {true}, RowSource::Reader::Query},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        const QString statement = QString("SELECT N FROM PG_CELLS WHERE %1 ORDER BY N").arg(c.where);
        QList<int> expected;
        for (const QVariantList &row : queryRows(statement, c.values))
            expected << row.at(0).toInt();
        // RowCursor, unlike pgRows(), can serve the cases left to Qt's driver too, so one loop
        // covers both kinds.
        RowCursor rows(t.db());
        const Outcome ran = rows.run(statement, c.values);
        ASSERT_TRUE(ran.ok) << ran.error.toStdString();
        EXPECT_EQ(rows.reader(), c.reader);
        QList<int> numbers;
        while (rows.next())
            numbers << rows.value(0).toInt();
        EXPECT_TRUE(rows.end().ok);
        EXPECT_EQ(numbers, expected);
    }
}

// A numeric is counted from the server's text where it is exact within the
// places asked for; any other figure is left to value().
TEST_F(PgRowsTest, ADecimalIsCountedFromItsTextWhereItIsExact)
{
    struct Case {
        // Placed in the INSERT as SQL, which is why NaN carries its own quotes.
        const char *figure;
        std::optional<qint64> units; // in ten-thousandths
    };
    // 1234.56 counts as 12345600 ten-thousandths. The limit goes by digits: 18 of them are still
    // counted, while the 19 of 123456789012345.6789 are not, although 1234567890123456789 would
    // fit in a qint64. A check against the range of qint64 alone would break that case.
    const Case cases[] = {
        {"0", 0},
        {"-0.0001", -1},
        {"1500", 15000000},
        {"1234.56", 12345600},
        {"-0.50", -5000},
        {"9999999999999.99", 99999999999999900},
        {"12345678901234.5678", 123456789012345678},
        {"0.00001", std::nullopt},            // more places than asked for
        {"123456789012345.6789", std::nullopt}, // more digits than a count holds exactly
        {"'NaN'", std::nullopt},
    };
    t.exec("CREATE TABLE PG_FIGURES (N INTEGER, NB NUMERIC, NM NUMERIC(18,2), D DOUBLE PRECISION)");
    // Numbers the rows from 1 in the order of the cases, so that ORDER BY N pairs the rows read
    // with the cases again.
    int n = 0;
    for (const Case &c : cases)
        t.exec(QString("INSERT INTO PG_FIGURES VALUES (%1, %2, 1.5, 1.5)").arg(++n).arg(c.figure));
    // value() gives a NUMERIC in a different form under each of these policies, yet the first two
    // must give the same counts.
    for (const QSql::NumericalPrecisionPolicy precision :
         {QSql::LowPrecisionDouble, QSql::HighPrecision, QSql::LowPrecisionInt64}) {
        SCOPED_TRACE(int(precision));
        QSqlDatabase db = t.db();
        db.setNumericalPrecisionPolicy(precision);
        RowCursor rows(db);
        ASSERT_TRUE(rows.run("SELECT N, NB, NM, D FROM PG_FIGURES WHERE N >= ? ORDER BY N", {1}).ok);
        ASSERT_EQ(rows.reader(), RowSource::Reader::PgText);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.figure);
            // Comes before the branch below, so the rows stay in step with the cases when the
            // round is cut short by continue.
            ASSERT_TRUE(rows.next());
            if (precision == QSql::LowPrecisionInt64) {
                // value() cuts a numeric to a whole number there: nothing is counted.
                EXPECT_EQ(rows.decimalUnits(1, 4), std::nullopt);
                continue;
            }
            EXPECT_EQ(rows.decimalUnits(1, 4), c.units);
            // The server writes 1.5 in a NUMERIC(18,2) column as 1.50, which is 15000 at four
            // places and 150 at two.
            EXPECT_EQ(rows.decimalUnits(2, 4), 15000);
            EXPECT_EQ(rows.decimalUnits(2, 2), 150);
            EXPECT_EQ(rows.decimalUnits(2, 1), std::nullopt) << "1.50 is written with more places";
            EXPECT_EQ(rows.decimalUnits(3, 4), std::nullopt) << "a double is no decimal text";
            EXPECT_EQ(rows.decimalUnits(0, 4), std::nullopt) << "nor is an integer";
            // Goes by the column's type and not the figure: even 1500 in a NUMERIC column is no
            // whole number here.
            EXPECT_EQ(rows.wholeNumber(1), std::nullopt);
        }
        EXPECT_FALSE(rows.next());
    }
}

// A column of a type this reader leaves to Qt's driver is read by it.
TEST_F(PgRowsTest, ColumnsOfOtherTypesAreReadByQtsDriver)
{
    // N alone could be read from the server's text; the TIME and BYTEA columns hand the whole
    // result, N included, to Qt's driver.
    const QString statement = "SELECT N, TIME '12:34:56', CAST('ab' AS BYTEA) FROM PG_CELLS WHERE N = ?";
    const QList<QVariantList> expected = queryRows(statement, {2});
    RowCursor rows(t.db());
    ASSERT_TRUE(rows.run(statement, {2}).ok);
    EXPECT_EQ(rows.reader(), RowSource::Reader::Query);
    ASSERT_TRUE(rows.next());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(rows.value(c), expected.at(0).at(c));
}

// A statement the server refuses, at its reading or as it runs, is told as
// Qt's driver tells it.
TEST_F(PgRowsTest, AFailedStatementIsToldAsQtsDriverTellsIt)
{
    // The first and third are refused before they run, for an unknown column and for comparing
    // text with an integer. The second is valid and fails only while running, by dividing by zero
    // at N = 3, after rows 1 and 2 gave 0 and -1.
    for (const char *statement : {"SELECT NO_SUCH_COLUMN FROM PG_CELLS WHERE N = ?",
                                  "SELECT N, 1 / (N - 3) FROM PG_CELLS WHERE N >= ? ORDER BY N",
                                  "SELECT N FROM PG_CELLS WHERE N = ? AND T = 1"}) {
        SCOPED_TRACE(statement);
        QSqlQuery query(t.db());
        query.setForwardOnly(true);
        const Outcome byQt = sql::run(query, statement, {1});
        Outcome ran;
        // The failure has to come from pgRows() itself, as a null result with the outcome filled
        // in, even when the statement breaks only partway through its rows.
        EXPECT_FALSE(pgRows(t.db(), statement, {1}, ran));
        ASSERT_FALSE(byQt.ok);
        EXPECT_FALSE(ran.ok);
        EXPECT_EQ(ran.fault, byQt.fault);
        // The server quotes the statement it was handed below its first line.
        EXPECT_EQ(ran.error.split('\n').first(), byQt.error.split('\n').first());
        // The connection serves the next read.
        EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM PG_CELLS").toInt(), 5);
    }
}

} // namespace
