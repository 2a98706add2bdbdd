/*
 * Checks Money, a decimal figure counted in whole units of a ten-thousandth of a rupee, from the
 * text a user types through arithmetic and rounding to words and a database column. Several tests
 * run a table of cases through one call and compare plainText, which drops trailing zeros, so
 * equal figures give equal text. Operations that can leave the range or divide by zero hand back
 * an optional, and a refusal is an empty one, never a wrapped figure. The storage tests use a
 * fixture that makes a probe table with the engine's own amount type, bind figures as toValue
 * gives them and read them back through fromValue.
 */
#include "app/amount_words.h"
#include "app/money.h"
#include "db/schema.h"
#include "support/test_database.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

// Figures in failure messages as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A text that does not parse marks the test as failed but still yields zero, so the caller goes on
// and may report further mismatches that follow from it.
Money money(const char *text)
{
    const std::optional<Money> value = Money::parse(QString::fromLatin1(text)).value;
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Money());
}

// Lets an empty optional be compared as text, so a table can expect a refusal with "(none)" and a
// failure prints both sides.
QString plain(const std::optional<Money> &value)
{
    return value ? value->plainText() : QStringLiteral("(none)");
}

// Blanks at the ends are trimmed and a point may stand first or last, but exponents, group commas
// and inner spaces are refused, not read in part. Decimals past the fourth round half away from
// zero: 1.23455 becomes 1.2346 and 1.23454 stays 1.2345. The limit is 9999999999999.99 either way,
// and 9999999999999.995 is refused, not brought down to it.
TEST(Money, ParsesWhatTheUserTyped)
{
    const struct {
        const char *typed;
        const char *value;  // plainText, or the refusal
    } cases[] = {
        {"1500", "1500"},           {" 12.5 ", "12.5"},          {"-500", "-500"},
        {"+3", "3"},                {".5", "0.5"},               {"5.", "5"},
        {"0001.2000", "1.2"},       {"1.23454", "1.2345"},       {"1.23455", "1.2346"},
        {"-1.23455", "-1.2346"},    {"0.00005", "0.0001"},       {"-0", "0"},
        {"9999999999999.99", "9999999999999.99"},                {"-9999999999999.99", "-9999999999999.99"},
        {"", "blank"},              {"   ", "blank"},            {"-", "not a number"},
        {".", "not a number"},      {"1-2", "not a number"},     {"1.2.3", "not a number"},
        {"1e3", "not a number"},    {"1e308", "not a number"},   {"inf", "not a number"},
        {"nan", "not a number"},    {"1,000", "not a number"},   {"12 5", "not a number"},
        {"9999999999999.995", "too large"},                     {"10000000000000", "too large"},
        {"-10000000000000", "too large"},
    };
    for (const auto &c : cases) {
        const MoneyParse parsed = Money::parse(QString::fromLatin1(c.typed));
        QString got;
        // The value may be read only when the error is None, so the refusals are turned into words
        // here without touching it.
        switch (parsed.error) {
        case MoneyError::None: got = parsed.value->plainText(); break;
        case MoneyError::Blank: got = "blank"; break;
        case MoneyError::NotANumber: got = "not a number"; break;
        case MoneyError::TooLarge: got = "too large"; break;
        }
        EXPECT_EQ(got, QString::fromLatin1(c.value)) << "typed \"" << c.typed << "\"";
    }
    // A figure of hundreds of digits is refused, not wrapped round.
    EXPECT_EQ(Money::parse(QString(309, '9')).error, MoneyError::TooLarge);
    // 309 nines lie beyond the largest double, about 1.8e308, so a reading by way of a double
    // would meet infinity here; the sign and the decimals must not hide the size.
    EXPECT_EQ(Money::parse("-" + QString(309, '9') + ".5").error, MoneyError::TooLarge);
    // Digits of other scripts are not taken for figures.
    EXPECT_EQ(Money::parse(QString::fromUtf8("\u0661\u0662")).error, MoneyError::NotANumber);
}

// Two rules work side by side: paise round half away from zero, whole rupees half to even. So
// 1234.5 gives 1234 but 1235.5 gives 1236. The figure 1.005 must give 1.01, though the double
// nearest to it lies just below the half and would give 1.00. A result of zero carries no minus
// sign.
TEST(Money, RoundsHalvesByEachRule)
{
    const struct {
        const char *value;
        const char *amount;  // two decimals, half away from zero
        const char *whole;   // whole rupees, half to even
    } cases[] = {
        {"125.125", "125.13", "125"},  {"-0.125", "-0.13", "0"},   {"0.124", "0.12", "0"},
        {"1234.5", "1234.50", "1234"}, {"1235.5", "1235.50", "1236"}, {"-1234.5", "-1234.50", "-1234"},
        {"-1235.5", "-1235.50", "-1236"}, {"0.5", "0.50", "0"},    {"2.5", "2.50", "2"},
        {"3.5", "3.50", "4"},          {"99.99", "99.99", "100"},  {"-0.001", "0.00", "0"},
        {"0.4999", "0.50", "0"},       {"1.005", "1.01", "1"},     {"13579", "13579.00", "13579"},
    };
    for (const auto &c : cases) {
        // Puts the figure into the message of every check below, which otherwise would not say
        // which case failed.
        SCOPED_TRACE(c.value);
        const Money m = money(c.value);
        EXPECT_EQ(m.amountText(), c.amount);
        EXPECT_EQ(m.wholeText(), c.whole);
        // The rounded Money and the ready-made text have to agree, since either may be used for
        // the same figure.
        EXPECT_EQ(m.amount().text(2), c.amount);
        EXPECT_EQ(m.wholeRupees().text(0), c.whole);
    }
    // Under half to even the kept digit decides: 0.125 goes down to 0.12 because 2 is even, 0.135
    // goes up to 0.14 because 3 is odd.
    EXPECT_EQ(money("0.125").rounded(2, HalfRounding::Even).plainText(), "0.12");
    EXPECT_EQ(money("0.135").rounded(2, HalfRounding::Even).plainText(), "0.14");
    EXPECT_EQ(money("4.1666").text(4), "4.1666");
    EXPECT_EQ(money("-3.25").text(1, HalfRounding::Even), "-3.2");
    EXPECT_EQ(money("-0.004").text(2), "0.00");  // never "-0.00"
}

// One dime is 1000 units, so ten thousand of them make exactly 10000000 units, or 1000.00. Adding
// 0.1 as doubles drifts to 1000.0000000001588, and the difference would then not be zero.
TEST(Money, SumsAreExact)
{
    Money sum;
    const Money dime = money("0.10");
    for (int i = 0; i < 10000; ++i)
        sum = sum.plus(dime).value();
    EXPECT_EQ(sum, money("1000.00"));
    EXPECT_EQ(sum.amountText(), "1000.00");
    EXPECT_TRUE(sum.minus(money("1000")).value().isZero());
}

// The exact product or quotient is rounded once, to the decimals asked for. Without a rule given,
// halves go away from zero, and times() without decimals keeps four: 0.0005 times 0.5 is 0.00025,
// which gives 0.0003, or 0.0002 when half to even is asked for.
TEST(Money, MultipliesAndDividesWithOneRounding)
{
    const Money total = money("12345");
    // 10 % of 12345 is 1234.5: whole rupees to even; 12355 gives 1235.5 -> 1236.
    EXPECT_EQ(plain(total.percent(money("10"), 0, HalfRounding::Even)), "1234");
    EXPECT_EQ(plain(money("12355").percent(money("10"), 0, HalfRounding::Even)), "1236");
    // 12.5 % of 1001 is 125.125: shown away from zero.
    EXPECT_EQ(plain(money("1001").percent(money("12.5"), 2)), "125.13");
    EXPECT_EQ(plain(money("1001").percent(money("-12.5"), 2)), "-125.13");
    // 500 of 12000 as a percent, two decimals half to even.
    EXPECT_EQ(plain(money("500").times(100).value().dividedBy(money("12000"), 2, HalfRounding::Even)), "4.17");
    // The sign must not change the size of the result: -4.1666... rounds to -4.17 as 4.1666...
    // rounds to 4.17.
    EXPECT_EQ(plain(money("-500").times(100).value().dividedBy(money("12000"), 2, HalfRounding::Even)), "-4.17");
    // One eighth is 0.125, an exact half at two decimals, so the two rules part here: 0.12 to
    // even, and -0.13 away from zero for the negative divisor.
    EXPECT_EQ(plain(money("1").dividedBy(money("8"), 2, HalfRounding::Even)), "0.12");
    EXPECT_EQ(plain(money("1").dividedBy(money("-8"), 2)), "-0.13");
    // Dividing by zero gives no value instead of stopping the program.
    EXPECT_FALSE(money("1").dividedBy(Money()).has_value());
    // A rate times a rate: the product of 4-decimal figures rounded once.
    EXPECT_EQ(plain(money("1500.55").times(money("0.3333"))), "500.1333");  // 500.133315
    EXPECT_EQ(plain(money("0.0005").times(money("0.5"))), "0.0003");
    EXPECT_EQ(plain(money("0.0005").times(money("0.5"), 4, HalfRounding::Even)), "0.0002");
    EXPECT_EQ(plain(money("-0.0005").times(money("0.5"))), "-0.0003");
    EXPECT_EQ(plain(money("2").times(qint64(3))), "6");
    EXPECT_EQ(plain(money("-1500.5").times(qint64(2))), "-3001");
}

// Two limits are told apart: the largest figure that may be stored, and the wider range the type
// can count in. Results between the two exist but are not storable; beyond the second there is no
// result.
TEST(Money, RefusesWhatLeavesTheRange)
{
    const Money large = money("9999999999999.99");
    // 9999999999999.99 is 99999999999999900 units, and ninety times that is about 9.0e18, just
    // under the 9.22e18 a qint64 can hold.
    const Money huge = large.times(qint64(90)).value();  // still inside the type's range
    EXPECT_FALSE(huge.isStorable());
    EXPECT_TRUE(large.isStorable());
    EXPECT_FALSE(huge.times(qint64(1000)).has_value());
    EXPECT_FALSE(huge.times(huge).has_value());
    EXPECT_FALSE(huge.percent(huge).has_value());
    EXPECT_FALSE(huge.dividedBy(money("0.0001")).has_value());
    // 0.0001 is a single unit, so these sums step just one past either end of the range.
    const Money top = Money::fromUnits(Money::kMaxUnits).value();
    EXPECT_FALSE(top.plus(money("0.0001")).has_value());
    EXPECT_FALSE(top.negated().minus(money("0.0001")).has_value());
    EXPECT_EQ(top.wholeRupees(), top);  // the range's ends are whole
    // The largest unit count is a whole number of rupees and the largest qint64 is not, so adding
    // one here cannot overflow before the call.
    EXPECT_FALSE(Money::fromUnits(Money::kMaxUnits + 1).has_value());
    EXPECT_FALSE(Money::fromWhole(std::numeric_limits<qint64>::max()).has_value());
    EXPECT_EQ(Money::tooLargeMessage("VEHICLE RATE"),
              "VEHICLE RATE IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 9999999999999.99 ....");
}

// A null or a null text reads as zero, while text that is no number, infinity, NaN and sizes out
// of range read as no value. Text from a driver may carry an exponent, "1.5e+06", which
// Money::parse refuses from a user.
TEST(Money, ReadsValuesAsDriversGiveThem)
{
    const struct {
        QVariant value;
        const char *read;
    } cases[] = {
        {QVariant(), "0"},
        {QVariant(QString()), "0"},
        {QVariant(qlonglong(7)), "7"},
        {QVariant(int(-3)), "-3"},
        {QVariant(1500.5), "1500.5"},
        {QVariant(0.1), "0.1"},
        {QVariant(12345 * 10 * 0.01), "1234.5"},  // a hair off the half in binary
        {QVariant(1000.0000000001588), "1000"},  // ten thousand 0.1 added as doubles
        {QVariant(9999999999999.99), "9999999999999.99"},
        {QVariant(QString("1500.50")), "1500.5"},
        {QVariant(QString(" -0.05 ")), "-0.05"},
        {QVariant(QString("1.5e+06")), "1500000"},
        {QVariant(QByteArray("12.25")), "12.25"},
        {QVariant(QString("abc")), "(none)"},
        {QVariant(1e300), "(none)"},
        {QVariant(std::numeric_limits<double>::quiet_NaN()), "(none)"},
        {QVariant(std::numeric_limits<double>::infinity()), "(none)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plain(Money::fromValue(c.value)), c.read) << c.value.toString().toStdString();
    // The figure is bound as text with four decimals, so it passes through no double on its way to
    // the driver.
    EXPECT_EQ(money("1500.5").toValue(), QVariant(QString("1500.5000")));
    EXPECT_EQ(Money::roundedSumSql("TOTAL_AMOUNT"), "ROUND(SUM(TOTAL_AMOUNT), 2)");
}

// A stored double reads as the figure it stands for: the nearest double to
// a figure of up to four decimals, and its neighbours a hair off, read as
// that figure, as do the halves and the tenths of a paisa that fifteen
// digits write; beyond 10^11 too.
TEST(Money, ReadsEveryStoredDoubleAsTheFigureItStandsFor)
{
    // Halves go to even here, unlike typed text: 0.00005 reads as 0 and 1234.56785 as 1234.5678.
    // Only fifteen digits count, so 123456789012.3456, with twelve before the point, keeps three
    // decimals and reads as 123456789012.346.
    const struct {
        const char *figure;
        const char *read;
    } cases[] = {
        {"0.00005", "0"},           {"0.00015", "0.0002"},      {"-0.00025", "-0.0002"},
        {"1234.56785", "1234.5678"}, {"99999999999.9999", "99999999999.9999"},
        {"100000000000.01", "100000000000.01"}, {"-12345678901.2345", "-12345678901.2345"},
        {"0.0001", "0.0001"},       {"1e-9", "0"},              {"-0", "0"},
        {"123456789012.3456", "123456789012.346"},  {"1234567890.123456", "1234567890.1235"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plain(Money::fromDouble(std::strtod(c.figure, nullptr))), c.read) << c.figure;

    // A fixed seed gives the same figures on every run, so a failure can be repeated. The unsigned
    // state wraps round by design.
    quint32 state = 7;
    const auto next = [&state](quint32 bound) {
        state = state * 1664525u + 1013904223u;
        // The low four bits are dropped because they repeat in short cycles in such a generator;
        // the 28 left still exceed the largest bound, 1000000.
        return (state >> 4) % bound;
    };
    for (int i = 0; i < 20000; ++i) {
        // Within fifteen digits: up to 10^12 rupees and paise, or below 10^9
        // rupees and four decimals.
        const bool large = i % 3 == 0;
        // The large figures reach 999999000999 and the small ones 999999999.
        const qint64 rupees = qint64(next(1000000)) * (large ? 1000000 : 1000) + next(1000);
        // The condition covers both tests: large figures and odd passes get whole paise, counted
        // as hundreds of units, and the other passes get all four decimals.
        const qint64 decimals = large || i % 2 ? qint64(next(100)) * 100 : next(10000);
        const qint64 units = (i % 5 == 0 ? -1 : 1) * (rupees * Money::kScale + decimals);
        const QString figure = Money::fromUnits(units)->plainText();
        const double stored = figure.toDouble();
        // Near 10^12 neighbouring doubles lie about 0.00012 apart, more than one unit, so rounding
        // them straight to four decimals could miss the figure; fifteen digits bring them back to
        // it.
        for (const double value : {stored, std::nextafter(stored, 1e300), std::nextafter(stored, -1e300)})
            ASSERT_EQ(plain(Money::fromDouble(value)), figure) << qPrintable(QString::number(value, 'g', 17));
    }
}

// Words are made for whole rupees, rounded half to even, so 1234.50 is spoken as 1234 and 3.5 as
// four. The result has to fit a 32-bit int: 2147483647.49 rounds down to the largest one, while
// 2147483647.5 rounds up past it and gives an empty text.
TEST(Money, SpeaksInWords)
{
    bool ok = false;
    EXPECT_EQ(Amount_InWords(money("1234.50"), &ok), "One Thousand Two Hundred and Thirty Four");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Amount_InWords(money("3.5")), "Four");
    EXPECT_EQ(AmountWords_Stored(money("1050")), "One Thousand and Fifty Rupees Only /-");
    EXPECT_EQ(AmountWords_Stored(Money()), "Rupees Only /-");
    EXPECT_EQ(Amount_InWords(money("2147483647.49"), &ok),
              "Two Hundred and Fourteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred and Fourty Seven");
    EXPECT_TRUE(ok);
    for (const char *beyond : {"2147483647.5", "-2147483648.51", "9999999999999.99"}) {
        // Set to true first, so a call that leaves the flag alone is caught.
        ok = true;
        EXPECT_TRUE(Amount_InWords(money(beyond), &ok).isEmpty()) << beyond;
        EXPECT_FALSE(ok) << beyond;
    }
}

// Amounts stored in an amount column come back exactly on every engine, and
// a sum rounded in SQL makes a balance of zero compare equal to zero there.
class MoneyStorage : public ::testing::Test {
protected:
    MoneyStorage() : database(false)
    {
        const QString type = columnType(database.db(), col::amount("A"));
        // The type comes from the schema code for the connected engine, so the probe column
        // behaves as a real amount column does.
        database.exec("CREATE TABLE MONEY_PROBE (ID INTEGER, A " + type + ")");
    }
    TestDatabase database;
};

TEST_F(MoneyStorage, ReadsBackWhatWasBound)
{
    const char *figures[] = {"0", "0.10", "-0.05", "1500.50", "12345678.9", "9999999999999.99",
                             "-9999999999999.99", "0.01"};
    int id = 0;
    for (const char *figure : figures)
        database.exec("INSERT INTO MONEY_PROBE (ID, A) VALUES (?, ?)", {++id, money(figure).toValue()});
    // The second loop walks the figures in the same order, so the numbers pair up again.
    id = 0;
    for (const char *figure : figures) {
        const QVariant stored = database.scalar("SELECT A FROM MONEY_PROBE WHERE ID = ?", {++id});
        EXPECT_EQ(plain(Money::fromValue(stored)), money(figure).plainText())
            << figure << " came back as " << stored.toString().toStdString();
    }
    // A bound amount finds its row.
    EXPECT_EQ(database.scalar("SELECT ID FROM MONEY_PROBE WHERE A = ?", {money("1500.5").toValue()}).toInt(), 4);
}

TEST_F(MoneyStorage, RoundedSumOfTenThousandDimes)
{
    // The recursion supplies the numbers 1 to 10000 as IDs. The cast gives the bound text a
    // numeric type, as a parameter in a select list has no column to take one from.
    database.exec("INSERT INTO MONEY_PROBE (ID, A) "
                  "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10000) "
                  "SELECT I, CAST(? AS NUMERIC(18,2)) FROM N",
                  {money("0.10").toValue()});
    const QString sum = "SELECT " + Money::roundedSumSql("A") + " FROM MONEY_PROBE";
    EXPECT_EQ(plain(Money::fromValue(database.scalar(sum))), "1000");

    // ID 0 is free, since the series starts at 1.
    database.exec("INSERT INTO MONEY_PROBE (ID, A) VALUES (0, ?)", {money("-1000.00").toValue()});
    // The comparison with zero is made by the engine itself; the count is 1 only if the rounded
    // balance passes it.
    EXPECT_EQ(database
                  .scalar("SELECT COUNT(*) FROM (SELECT " + Money::roundedSumSql("A") +
                          " AS BALANCE FROM MONEY_PROBE) B WHERE BALANCE = 0")
                  .toInt(),
              1);
    EXPECT_TRUE(Money::fromValue(database.scalar(sum))->isZero());
}

} // namespace
