#include "db/date_text.h"
#include "db/row_cursor.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

const QChar kMark(0xFEFF);

struct Stored {
    QVariant text, number, amount, note = {};
};

// A long note: past the part a list holds in memory per row, and past what a
// driver declares as the longest text.
QVariant longNote(int length, const QString &unit)
{
    QString text;
    while (text.size() < length)
        text += unit;
    return QString("  ") + text.left(length) + "  ";
}

// Cells of every shape the lists read: texts with and without blanks, beyond
// ASCII at either end, dates in and out of the stored form, numbers, NULLs,
// and texts holding a byte-order mark (U+FEFF), as another program may have
// stored them: each driver drops one that opens a text, or not, in its own way.
const QList<Stored> &storedRows()
{
    static const QList<Stored> rows = {
        {QString("PLAIN"), 1, 1500.0, QString("A SHORT NOTE")},
        {QString("  BLANKS AROUND  "), -7, 0.1, longNote(510, "X")},
        {QString("\tTAB AND BREAK\r\n"), qlonglong(9007199254740993LL), -2.5, longNote(600, "NOTE ")},
        {QString(""), 0, 0.0},
        {QString("   "), qlonglong(-9223372036854775807LL), 123456789.1234},
        {QString::fromUtf8("Ünïcödé müßte"), 42, 12345678901.5},
        {QString::fromUtf8("\u00a0NO-BREAK AT BOTH ENDS\u00a0"), 3, 7.0},
        {QString::fromUtf8("ends in \u20b9 "), 4, 8.25},
        {QString::fromUtf8("\u2003em space first"), 5, 9.0},
        {QString("2024-03-05 00:00:00"), 6, 10.0},
        {QString("2024-03-05 14:07:09"), 7, 11.0},
        {QString("  2024-03-05 08:30:00  "), 8, 12.0},
        {QString("2024-03-05"), 9, 13.0},
        {QString("2024-03-05T08:30:00"), 10, 14.0},
        {QString("2024-02-30 10:00:00"), 11, 15.0},
        {QString("NOT A DATE"), 12, 16.0},
        {QVariant(), QVariant(), QVariant()},
        {QVariant(QMetaType(QMetaType::QString)), 13, QVariant()},
        {QString("LONG NOTE"), 14, 3.0, longNote(9000, QString::fromUtf8("\U0001F600 ab"))},
        {kMark + QString("MARK FIRST"), 15, 1.0, kMark + QString("NOTE")},
        {kMark + (kMark + QString("TWO MARKS")), 16, 1.0, "  " + (kMark + QString("BLANKS, THEN A MARK  "))},
        {"  " + (kMark + QString("BLANKS, THEN A MARK")), 17, 1.0, "MID" + (kMark + QString("DLE"))},
        {QString(kMark), 18, 1.0, kMark + longNote(600, "NOTE ").toString()},
        {kMark + QString("2024-03-05 08:30:00"), 19, 1.0},
    };
    return rows;
}

// A text bound with a character before it, which the statement cuts off
// again: the embedded engine drops a byte-order mark that opens a bound text.
QVariant led(const QVariant &text)
{
    return text.isNull() ? text : QVariant("." + text.toString());
}

void fill(const TestDatabase &t)
{
    t.exec("CREATE TABLE M_TBL_CELLS (N INTEGER, T VARCHAR(60), I BIGINT, A DECIMAL(18,4), L TEXT)");
    int n = 0;
    for (const Stored &row : storedRows())
        t.exec("INSERT INTO M_TBL_CELLS (N, T, I, A, L) VALUES (?, SUBSTR(?, 2), ?, ?, SUBSTR(?, 2))",
               {++n, led(row.text), row.number, row.amount, led(row.note)});
}

const char *kSelect = "SELECT N, T, I, A, L FROM M_TBL_CELLS WHERE N >= ? AND N <= ? ORDER BY N";

TEST(RowCursor, EveryCellReadsAsQSqlQueryShowsIt)
{
    TestDatabase t(false);
    fill(t);
    const DateText dates;
    const QVariantList values = {1, qlonglong(1000)};

    // Read first and whole: one connection may not step two reads at once.
    QList<QVariantList> expectedRows;
    {
        QSqlQuery query(t.db());
        query.setForwardOnly(true);
        ASSERT_TRUE(query.prepare(kSelect));
        for (const QVariant &value : values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec());
        while (query.next()) {
            QVariantList row;
            for (int c = 0; c < 5; ++c)
                row << query.value(c);
            expectedRows << row;
        }
    }

    RowCursor rows(t.db());
    const Outcome ran = rows.run(kSelect, values);
    ASSERT_TRUE(ran.ok) << ran.error.toStdString();
    // Else the comparison would hold trivially.
    const QString driver = t.db().driverName();
    EXPECT_EQ(rows.reader(), driver == "QSQLITE" ? RowSource::Reader::Engine
                             : driver == "QODBC" ? RowSource::Reader::OdbcBlocks
                             : driver == "QPSQL" ? RowSource::Reader::PgText
                                                 : RowSource::Reader::Query);
    int read = 0;
    while (rows.next()) {
        ASSERT_LT(read, expectedRows.size());
        const QVariantList &expectedRow = expectedRows.at(read++);
        for (int c = 0; c < 5; ++c) {
            const QVariant expected = expectedRow.at(c);
            const std::string shown = "row " + std::to_string(read) + " column " + std::to_string(c) + ": " +
                                      expected.toString().left(80).toStdString();
            EXPECT_EQ(rows.isNull(c), expected.isNull()) << shown;
            EXPECT_EQ(rows.text(c), expected.toString()) << shown;
            EXPECT_EQ(rows.trimmed(c), expected.toString().trimmed()) << shown;
            EXPECT_EQ(rows.value(c).toString(), expected.toString()) << shown;
            EXPECT_EQ(rows.value(c).isNull(), expected.isNull()) << shown;
            // A whole number is told apart without a value: the lists sum their amounts so.
            const bool whole = !expected.isNull() &&
                               (expected.typeId() == QMetaType::LongLong || expected.typeId() == QMetaType::Int ||
                                expected.typeId() == QMetaType::ULongLong);
            EXPECT_EQ(rows.wholeNumber(c), whole ? std::optional<qint64>(expected.toLongLong()) : std::nullopt)
                << shown;
            EXPECT_EQ(rows.date(c, dates), dates.date(expected)) << shown;
            EXPECT_EQ(rows.dateTime(c, dates), dates.dateTime(expected)) << shown;
            // The same written onto the end of a row's string, after what it holds.
            QString appended = "before|";
            rows.appendTrimmed(c, appended);
            appended += u'|';
            rows.appendDate(c, dates, appended);
            appended += u'|';
            rows.appendDateTime(c, dates, appended);
            EXPECT_EQ(appended, "before|" + expected.toString().trimmed() + "|" + dates.date(expected) + "|" +
                                    dates.dateTime(expected))
                << shown;
        }
    }
    EXPECT_TRUE(rows.end().ok) << rows.end().error.toStdString();
    EXPECT_EQ(read, storedRows().size());
}

// The kinds of value the lists bind: numbers, texts, texts beyond ASCII, and
// the null text that Qt's drivers bind as NULL (so it matches nothing).
TEST(RowCursor, BoundValuesSelectAsQSqlQueryBindsThem)
{
    TestDatabase t(false);
    fill(t);
    const struct {
        const char *where;
        QVariantList values;
        QList<int> expected;
    } cases[] = {
        {"N = ?", {3}, {3}},
        {"I = ?", {qlonglong(9007199254740993LL)}, {3}},
        {"T = ?", {QString("PLAIN")}, {1}},
        {"T = ?", {QString::fromUtf8("Ünïcödé müßte")}, {6}},
        {"T LIKE ? AND N < ?", {QString("2024-03-05%"), 15}, {10, 11, 13, 14}},
        {"T = ?", {QVariant(QMetaType(QMetaType::QString))}, {}},
        {"T = ?", {QVariant()}, {}},
        {"A > ?", {123456789.0}, {5, 6}},
    };
    for (const auto &c : cases) {
        RowCursor rows(t.db());
        const Outcome ran = rows.run(QString("SELECT N FROM M_TBL_CELLS WHERE %1 ORDER BY N").arg(c.where), c.values);
        ASSERT_TRUE(ran.ok) << c.where << ": " << ran.error.toStdString();
        QList<int> numbers;
        while (rows.next())
            numbers << rows.value(0).toInt();
        EXPECT_TRUE(rows.end().ok) << c.where;
        EXPECT_EQ(numbers, c.expected) << c.where;
    }
}

TEST(RowCursor, AStatementOrAFetchThatFailsIsAFailureWithTheDatabasesText)
{
    TestDatabase t(false);
    fill(t);
    RowCursor bad(t.db());
    const Outcome refused = bad.run("SELECT NO_SUCH_COLUMN FROM M_TBL_CELLS WHERE N = ?", {1});
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_FALSE(bad.next());

    // The third row cannot be computed: the engines fail there, or at once.
    const QString failing =
        t.onPostgres() ? "SELECT N, 1 / (N - 3) FROM M_TBL_CELLS WHERE N >= ? ORDER BY N"
                       : "SELECT N, CASE WHEN N = 3 THEN abs(-9223372036854775807 - 1) ELSE N END FROM M_TBL_CELLS "
                         "WHERE N >= ? ORDER BY N";
    RowCursor rows(t.db());
    Outcome outcome = rows.run(failing, {1});
    int read = 0;
    if (outcome.ok) {
        while (rows.next())
            ++read;
        outcome = rows.end();
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_LT(read, 3);
}

// Results that end on either side of the ends of the long lists' blocks of
// rows (256 a block) and of a cursor's fetches (2,000 a fetch through the
// README's data source): every row is read once and in order, whether the
// block that ends the result lets go of it at once or a long text keeps it
// open to read a text again whole from its block.
TEST(RowCursor, EveryRowIsReadOnceWhereverTheResultEnds)
{
    TestDatabase t(false);
    t.exec("CREATE TABLE M_TBL_SPAN (N INTEGER, T VARCHAR(20), L TEXT)");
    for (int first = 1; first <= 2100; first += 300) {
        QStringList rows;
        for (int n = first; n < first + 300; ++n)
            rows << QString("(%1, 'ROW', 'NOTE')").arg(n);
        t.exec("INSERT INTO M_TBL_SPAN (N, T, L) VALUES " + rows.join(", "));
    }
    const QString longNote(600, QChar('L'));
    t.exec("UPDATE M_TBL_SPAN SET L = ? WHERE N IN (1, 256, 257, 2001)", {longNote});
    for (const char *column : {"T", "L"}) {
        for (const int last : {0, 1, 255, 256, 257, 513, 2000, 2001, 2100}) {
            const std::string shown = std::string(column) + " to row " + std::to_string(last);
            RowCursor rows(t.db());
            const Outcome ran =
                rows.run(QString("SELECT N, %1 FROM M_TBL_SPAN WHERE N <= ? ORDER BY N").arg(column), {last});
            ASSERT_TRUE(ran.ok) << shown << ": " << ran.error.toStdString();
            int read = 0;
            while (rows.next()) {
                ++read;
                ASSERT_EQ(rows.wholeNumber(0), std::optional<qint64>(read)) << shown;
                const bool noted = read == 1 || read == 256 || read == 257 || read == 2001;
                EXPECT_EQ(rows.text(1), *column == 'T' ? QString("ROW") : noted ? longNote : QString("NOTE"))
                    << shown << ", row " << read;
            }
            EXPECT_TRUE(rows.end().ok) << shown << ": " << rows.end().error.toStdString();
            EXPECT_EQ(read, last) << shown;
            EXPECT_FALSE(rows.next()) << shown;
        }
    }
}

// A read run to its end, or left part-way when its cursor goes, lets another
// workstation write at once.
TEST(RowCursor, AReadThatIsDoneHoldsNoLock)
{
    TestDatabase t(false);
    if (t.onPostgres())
        GTEST_SKIP() << "SQLite's file lock";
    QSqlQuery(t.db()).exec("PRAGMA journal_mode=DELETE");
    fill(t);
    {
        QSqlDatabase other = t.openPeer("cursor_writer");
        QSqlQuery(other).exec("PRAGMA busy_timeout=0");
        {
            RowCursor rows(t.db());
            ASSERT_TRUE(rows.run(kSelect, {1, 100}).ok);
            while (rows.next()) {
            }
            EXPECT_TRUE(QSqlQuery(other).exec("UPDATE M_TBL_CELLS SET I = 1 WHERE N = 1"));
            RowCursor part(t.db());
            ASSERT_TRUE(part.run(kSelect, {1, 100}).ok);
            ASSERT_TRUE(part.next());
        }
        QSqlQuery write(other);
        EXPECT_TRUE(write.exec("UPDATE M_TBL_CELLS SET I = 2 WHERE N = 1")) << write.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("cursor_writer");
}

} // namespace
