/*
 * Runs the ledger, balance, profit and outstanding reads against one seeded set of books and
 * compares what they return with fixed figures. The fixture enters the books before a test body
 * starts; the body may then add, cancel or re-date rows, reads a code list, and passes it with the
 * connection to a load function. Expected figures are sums over the seeded rows plus whatever the
 * test added, so a change to the books shifts numbers in several tests at once. Two helpers
 * recompute results with separate queries per booking, as a second opinion on the joined reads.
 * Results are also checked for the difference between empty, not found and failed.
 */
#include "db/kept_totals.h"
#include "db/sql_reads.h"
#include "queries/consultant_balances.h"
#include "queries/crdb_list.h"
#include "queries/ledger_details.h"
#include "queries/outstanding_list.h"
#include "queries/party_ledger_cbpt.h"
#include "queries/pl_tourwise.h"
#include "queries/unmatched_counts.h"
#include "queries/ledger_queries_data.h"
#include "support/database_fixture.h"
#include <QDate>
#include <functional>

using namespace ledger_data;

namespace {

// Comparing amounts as text pins the two decimals as well as the value, so an expected figure
// reads as "1700.00" and a failing check prints it in that form.
QString amount(const Money &m) { return m.amountText(); }

} // namespace

// Gives the tests their common start: the connection and helper object t comes from
// DatabaseFixture, the books from SetUp, and the two helpers below read and overwrite the stored
// code lists that decide which document codes a query counts.
class LedgerQueriesTest : public DatabaseFixture {
protected:
    // GoogleTest calls this before the body of each test on a new fixture object, so a test can
    // count on the seeded parties, bookings and postings being there when it begins.
    void SetUp() override { addBooks(t); }
    // Reads the stored text again on each call, so a test that changes M_TBL_CODES must call this
    // after the change; a CodeList taken earlier keeps what it held.
    CodeList list(const char *key) { return readCodeList(t.db(), key); }
    void setList(const char *key, const QString &text)
    {
        // The text is bound as a parameter, so quotes and parentheses in it reach the column as
        // they are. An UPDATE touches only a row that exists: for a key without a row it stores
        // nothing.
        t.exec("UPDATE M_TBL_CODES SET CODE_LIST = ? WHERE CODE = ?", {text, QString(key)});
    }
};

TEST_F(LedgerQueriesTest, AFreshDatabaseHoldsTheListsAndTheirCodes)
{
    for (const char *key : {"LDOP", "LDMA", "CRDB"}) {
        const CodeList codes = list(key);
        // EXPECT rather than ASSERT lets the loop go on to the other keys after a failure, and the
        // key in the message tells which list was at fault.
        EXPECT_FALSE(codes.codes.isEmpty()) << key;
        EXPECT_TRUE(codes.rejected.isEmpty()) << key << ": " << codes.rejected.join(",").toStdString();
    }
    // QStringList equality covers order as well as content, so moving a code within the stored
    // list fails here just as adding or dropping one does.
    EXPECT_EQ(list("LDOP").codes, QStringList({"CBPT01", "FRCR01", "FTDB01", "FTREF02", "ANCP01", "ANCP02", "ANCP03",
                                              "ANCP08", "ANDP08", "FAAN01"}));
}

// The balance at the to day, the postings walked back from it, the totals of the period.
TEST_F(LedgerQueriesTest, PartyLedgerWalksBackFromTheBalanceAtTheToDay)
{
    // The balance figures take in postings before 2 March as well, while the rows and the period
    // totals cover 2 to 6 March only. That is why debit is 1700.00 as at the to day but 200.00 for
    // the period.
    const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 7, QDate(2026, 3, 2), QDate(2026, 3, 6));
    ASSERT_FALSE(ledger.postings.failed()) << ledger.postings.error.toStdString();
    EXPECT_EQ(amount(ledger.asAt.debit), "1700.00");
    EXPECT_EQ(amount(ledger.asAt.credit), "1000.00");
    EXPECT_EQ(amount(ledger.asAt.balance), "700.00");
    const auto &rows = ledger.postings.rows;
    // Stops the test on a wrong count, because first() and last() below need a list that is not
    // empty.
    ASSERT_EQ(rows.size(), 4);
    QStringList order;
    for (const LedgerPosting &p : rows)
        order << p.code() + " " + QString::number(p.number);
    EXPECT_EQ(order, QStringList({"FRCR01 3", "FRCR01 2", "FRCR01 1", "CBPT01 60"}));
    // The newest row closes at the balance of the to day, 700.00, and going down the list each row
    // closes where the row above it opened. The chain ends at the opening balance of the period,
    // 1500.00, so a posting missed or counted twice breaks a link.
    EXPECT_EQ(rows.first().closing, ledger.asAt.balance);
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].closing, rows[i - 1].opening) << i;
    // Before the from day: the bookings 57 and 58 of 01/03.
    EXPECT_EQ(amount(rows.last().opening), "1500.00");
    ASSERT_TRUE(ledger.periodRead);
    EXPECT_EQ(amount(ledger.period.debit), "200.00");
    EXPECT_EQ(amount(ledger.period.credit), "1000.00");
    // The period's balance is a movement, not a standing balance: 700.00 at the close less 1500.00
    // at the opening is -800.00, the same as 200.00 debit less 1000.00 credit.
    EXPECT_EQ(ledger.period.balance, *rows.first().closing.minus(rows.last().opening));
}

// The saves' changes that wait to be folded into the kept sums count in the
// balance, and the read that finds them waiting folds them; read again with
// nothing waiting, the balance stands.
TEST_F(LedgerQueriesTest, APartyLedgerFoldsTheChangesItFindsWaiting)
{
    // Asks for the number of changes not yet folded. It runs its query on each call, so it can be
    // used before and after a read to see what that read did.
    const auto waiting = [this] {
        return t.scalar("SELECT " + kept_totals::waitingSql(t.db())).toInt();
    };
    addRow(t, {"FTDB01", 61, 7, QVariant(), "11.25", "0", "2026-03-05"});
    // Only PostgreSQL leaves a saved change waiting; on the other database the count is 0 from the
    // start, and the checks below still hold there.
    EXPECT_EQ(waiting(), t.onPostgres() ? 1 : 0);
    // The first round must add the waiting 11.25 to the seeded 700.00, the second must find it in
    // the kept sums. Either round giving 722.50 would mean the change was counted twice, and
    // 700.00 that it was lost.
    for (const char *read : {"with changes waiting", "with nothing waiting"}) {
        const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 7, QDate(2026, 3, 2), QDate(2026, 3, 6));
        ASSERT_TRUE(ledger.asAtRead) << ledger.postings.error.toStdString();
        EXPECT_EQ(amount(ledger.asAt.balance), "711.25") << read;
        EXPECT_EQ(waiting(), 0) << read;
    }
}

TEST_F(LedgerQueriesTest, OnePostingOnEitherSideMovesTheBalanceByItsOwnAmount)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (20, 'ONE SIDED', 1)");
    // This February posting lies before the period read below, so it shows up as the opening
    // balance of 100.00 and never as a row.
    addRow(t, {"FTDB01", 50, 20, QVariant(), "100", "0", "2026-02-01"});
    // One case moves the balance up and one down past zero: 100.00 + 500.00 = 600.00, and 100.00 -
    // 200.00 = -100.00. A credit larger than what was owed gives a negative balance.
    const struct {
        Row posting;
        const char *balance;
    } cases[] = {{{"FTDB01", 51, 20, QVariant(), "500", "0", "2026-03-10"}, "600.00"},
                 {{"ANCP01", 52, 20, QVariant(), "0", "200", "2026-03-10"}, "-100.00"}};
    for (const auto &c : cases) {
        // Clears the posting of the case before, while number 50 stays as the opening balance.
        // Without this the second case would find two rows and start from 600.00.
        t.exec("DELETE FROM M_TBL_TRANSACTION WHERE PARTY_CODE = 20 AND DOC_NO > 50");
        addRow(t, c.posting);
        const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 20, QDate(2026, 3, 1), QDate(2026, 3, 31));
        ASSERT_EQ(ledger.postings.rows.size(), 1) << c.balance;
        EXPECT_EQ(amount(ledger.asAt.balance), c.balance);
        EXPECT_EQ(amount(ledger.postings.rows[0].opening), "100.00");
        EXPECT_EQ(amount(ledger.postings.rows[0].closing), c.balance);
    }
}

// Within a day the postings stand as they were made, the last first: a
// booking's number says nothing of a receipt's made after it. Rows made at
// the same moment go by number.
TEST_F(LedgerQueriesTest, WithinADayTheLastMadeStandsFirstAndTheBalanceReadsInThatOrder)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (22, 'SAME DAY', 1)");
    // The booking has the highest number but was made first, so sorting by number alone would put
    // it at the top. The two receipts share one moment, which leaves their numbers to decide
    // between them.
    const struct {
        const char *code;
        qint64 no;
        const char *debit, *credit, *made;
    } rows[] = {{"CBPT01", 170, "10000", "0", "09:05:00"},
                {"FRCR01", 31, "0", "4000", "10:05:00"},
                {"FRCR01", 32, "0", "1000", "10:05:00"}};
    // Written as a direct INSERT because the test must set CREATED_ON to the second; DOC_DATE is
    // midnight for all three rows and cannot tell them apart.
    for (const auto &r : rows)
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, DB_AMT, CR_AMT, "
               "DOC_STATUS, CREATED_BY, CREATED_ON) VALUES (?, ?, 0, '2026-03-12 00:00:00', 22, ?, ?, 'APPRV', "
               "'CLERK', ?)",
               {QString(r.code), r.no, QString(r.debit), QString(r.credit), QString("2026-03-12 ") + r.made});
    const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 22, QDate(2026, 3, 12), QDate(2026, 3, 12));
    ASSERT_FALSE(ledger.postings.failed()) << ledger.postings.error.toStdString();
    QStringList walk;
    for (const LedgerPosting &p : ledger.postings.rows)
        walk << QString("%1 %2: %3 > %4").arg(p.code()).arg(p.number).arg(amount(p.opening), amount(p.closing));
    // Read from the bottom up, the balance runs 0.00, 10000.00, 6000.00, 5000.00. Opening and
    // closing have to follow the displayed order, so a sort that differed from the order used for
    // the running balance would show a broken chain here.
    EXPECT_EQ(walk, QStringList({"FRCR01 32: 6000.00 > 5000.00", "FRCR01 31: 10000.00 > 6000.00",
                                 "CBPT01 170: 0.00 > 10000.00"}));
}

TEST_F(LedgerQueriesTest, TheWholeToDayCountsAndOtherCodesOrCancelledRowsNever)
{
    addRow(t, {"FTDB01", 60, 7, QVariant(), "11", "0", "2026-03-06"});
    // Moves the posting to the evening of the to day. A comparison with the bare date, which means
    // midnight, would leave it out; it has to be listed and to lift the balance from 700.00 to
    // 711.00.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_DATE = '2026-03-06 18:45:00' WHERE DOC_CODE = 'FTDB01' AND DOC_NO = 60");
    const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 7, QDate(2026, 3, 6), QDate(2026, 3, 6));
    QStringList codes;
    for (const LedgerPosting &p : ledger.postings.rows)
        codes << p.code() + " " + QString::number(p.number);
    EXPECT_EQ(codes, QStringList({"FTDB01 60", "FRCR01 3", "FRCR01 2"}));
    EXPECT_EQ(amount(ledger.asAt.balance), "711.00");
    // A from day after the to day lists nothing and leaves the balance at the to day.
    const PartyLedger none = LedgerDetails_Load(t.db(), list("LDOP"), 7, QDate(2026, 3, 7), QDate(2026, 3, 6));
    // With the days reversed the period is empty and its totals are zero, yet the balance is still
    // read, since it depends on the to day alone.
    EXPECT_TRUE(none.postings.rows.isEmpty());
    EXPECT_EQ(amount(none.asAt.balance), "711.00");
    EXPECT_EQ(amount(none.period.balance), "0.00");
}

// The period's totals are its postings' to the paisa, amounts with paise
// that a sum of doubles does not hold exactly among them, and the period's
// balance is what its postings moved the balance by.
TEST_F(LedgerQueriesTest, ThePeriodsTotalsAreThoseOfItsPostings)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (23, 'PAISE', 1)");
    // Four rows fall in March. Number 84 lies before it and becomes the opening 5.00, number 85 is
    // cancelled and counts nowhere, and number 86 is dated the day after the to day, just past the
    // edge.
    for (const Row &r : {Row{"FTDB01", 80, 23, QVariant(), "0.10", "0", "2026-03-10"},
                         Row{"FTDB01", 81, 23, QVariant(), "0.20", "0", "2026-03-11"},
                         Row{"FTDB01", 82, 23, QVariant(), "0.70", "0", "2026-03-12"},
                         Row{"ANCP01", 83, 23, QVariant(), "0", "1234.56", "2026-03-31"},
                         Row{"FTDB01", 84, 23, QVariant(), "5", "0", "2026-02-28"},
                         Row{"FTDB01", 85, 23, QVariant(), "9", "0", "2026-03-15", "CNCL"},
                         Row{"FTDB01", 86, 23, QVariant(), "7", "0", "2026-04-01"}})
        addRow(t, r);
    const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 23, QDate(2026, 3, 1), QDate(2026, 3, 31));
    ASSERT_TRUE(ledger.periodRead) << ledger.postings.error.toStdString();
    const auto &rows = ledger.postings.rows;
    ASSERT_EQ(rows.size(), 4);
    // The debits 0.10, 0.20 and 0.70 must give exactly 1.00, and 1.00 - 1234.56 = -1233.56. The
    // closing balance is 5.00 - 1233.56 = -1228.56, so taking away the opening 5.00 leads back to
    // the same figure.
    EXPECT_EQ(amount(ledger.period.debit), "1.00");
    EXPECT_EQ(amount(ledger.period.credit), "1234.56");
    EXPECT_EQ(amount(ledger.period.balance), "-1233.56");
    EXPECT_EQ(ledger.period.balance, *rows.first().closing.minus(rows.last().opening));
    EXPECT_EQ(amount(rows.last().opening), "5.00");
}

// The balance as at the to day takes in every earlier year, the to day's own
// year up to that day, and nothing after it.
TEST_F(LedgerQueriesTest, TheBalanceAsAtTheToDayCountsEveryEarlierYear)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (21, 'YEARS', 1)");
    // The rows sit on the edges where a sum kept by year could go wrong: the last day of 2024, the
    // first and last days of 2025, and a cancelled 40 that must not appear in any total.
    for (const Row &r : {Row{"FTDB01", 70, 21, QVariant(), "1000", "0", "2023-06-01"},
                         Row{"ANCP01", 71, 21, QVariant(), "0", "250.50", "2024-12-31"},
                         Row{"FTDB01", 72, 21, QVariant(), "40", "0", "2024-03-03", "CNCL"},
                         Row{"FTDB01", 73, 21, QVariant(), "100", "0", "2025-01-01"},
                         Row{"ANCP01", 74, 21, QVariant(), "0", "20", "2025-06-15"},
                         Row{"FTDB01", 75, 21, QVariant(), "5", "0", "2025-12-31"}})
        addRow(t, r);
    // The to days run from before the first posting to years after the last. For 31 December 2025
    // the debit is 1000 + 100 + 5 = 1105.00 and the credit 250.50 + 20 = 270.50; on 14 June the 20
    // of the next day is still out.
    const struct {
        QDate to;
        const char *debit, *credit;
    } cases[] = {{QDate(2022, 12, 31), "0.00", "0.00"},      {QDate(2023, 6, 1), "1000.00", "0.00"},
                 {QDate(2024, 12, 31), "1000.00", "250.50"}, {QDate(2025, 1, 1), "1100.00", "250.50"},
                 {QDate(2025, 6, 14), "1100.00", "250.50"},  {QDate(2025, 12, 31), "1105.00", "270.50"},
                 {QDate(2031, 1, 1), "1105.00", "270.50"}};
    for (const auto &c : cases) {
        // The from day is only three days back, so nearly all the postings lie before the period.
        // The sums are expected to include them, which shows that the from day has no say in the
        // balance.
        const PartyLedger ledger = LedgerDetails_Load(t.db(), list("LDOP"), 21, c.to.addDays(-3), c.to);
        ASSERT_TRUE(ledger.asAtRead) << ledger.postings.error.toStdString();
        EXPECT_EQ(amount(ledger.asAt.debit), c.debit) << c.to.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(amount(ledger.asAt.credit), c.credit) << c.to.toString(Qt::ISODate).toStdString();
    }
}

// What the form did booking by booking: one grouped read, then the booking's
// own row read for each booking found.
QList<PartyBookingLine> bookingLoop(QSqlDatabase db, const CodeList &codes, qint64 party)
{
    // Serves as the yardstick for PartyLedgerCbpt_Load: the same lines in the same order, highest
    // booking first, but built with one more query per booking instead of a join.
    QList<PartyBookingLine> lines;
    QSqlQuery groups(db);
    sql::run(groups,
             "SELECT T.IN_DOCNO, SUM(T.DB_AMT), SUM(T.CR_AMT) FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY B ON "
             "B.PARTY_CODE = T.PARTY_CODE WHERE " +
                 codes.inCondition("T.DOC_CODE") +
                 " AND T.IN_DOCCODE = 'CBPT01' AND T.PARTY_CODE = ? AND T.DOC_STATUS = 'APPRV' GROUP BY T.IN_DOCNO "
                 "ORDER BY T.IN_DOCNO DESC",
             codes.values() << party);
    // The inner query has its own QSqlQuery, so running it leaves the position in the grouped
    // result alone.
    while (groups.next()) {
        PartyBookingLine line;
        line.booking = groups.value(0).toLongLong();
        line.debit = ledgerAmount(groups.value(1));
        line.credit = ledgerAmount(groups.value(2));
        line.balance = *line.debit.minus(line.credit);
        // A settled booking is dropped before its own row is read. The test on the amounts comes
        // first, so a booking that nets to zero is left out whether or not it was cancelled.
        if (line.balance.isZero())
            continue;
        QSqlQuery booking(db);
        sql::run(booking,
                 "SELECT P.PARTY_NAME, T.PARTY_CODE, T.DOC_DATE FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON "
                 "P.PARTY_CODE = T.PARTY_CODE WHERE T.DOC_CODE = 'CBPT01' AND T.DOC_NO = ? AND T.DOC_STATUS = 'APPRV'",
                 {line.booking});
        // A cancelled booking has no approved row of its own, so the name, code and date keep
        // their defaults. The line is still added below, because its postings remain on the
        // party's account.
        if (booking.next()) {
            line.billToFound = true;
            line.billToName = booking.value(0).toString().trimmed();
            line.billToCode = booking.value(1).toLongLong();
            line.bookingDate = booking.value(2);
        }
        lines << line;
    }
    return lines;
}

TEST_F(LedgerQueriesTest, PartyLedgerByBookingDropsZeroNetBookingsAndKeepsCancelledOnesBlank)
{
    // The party is typed text; the blanks around the 7 must not matter.
    const PartyBookingLedger customer = PartyLedgerCbpt_Load(t.db(), list("LDOP"), " 7 ");
    ASSERT_FALSE(customer.lines.failed()) << customer.lines.error.toStdString();
    QStringList shown;
    for (const PartyBookingLine &l : customer.lines.rows)
        shown << QString("%1 %2 %3 %4 %5")
                     .arg(l.booking)
                     .arg(amount(l.debit), amount(l.credit), amount(l.balance), l.billToName);
    // Booking 58 is missing because it nets to zero, while the cancelled 59 stays with an empty
    // name. The total further down is the sum of the three lines: -50.00 - 100.00 + 600.00 =
    // 450.00.
    EXPECT_EQ(shown, QStringList({"60 200.00 250.00 -50.00 RAVI TRAVELS", "59 0.00 100.00 -100.00 ",
                                  "57 1000.00 400.00 600.00 RAVI TRAVELS"}));
    EXPECT_FALSE(customer.lines.rows[1].billToFound);
    EXPECT_EQ(amount(customer.total.balance), "450.00");

    // A supplier's lines name each booking's customer.
    const PartyBookingLedger hotel = PartyLedgerCbpt_Load(t.db(), list("LDOP"), "8");
    // The lines run from the highest booking down, so index 2 is booking 57. Party 8 is the
    // supplier, yet the code expected on the line is 7, taken from the booking's own row.
    ASSERT_EQ(hotel.lines.rows.size(), 3);
    EXPECT_EQ(hotel.lines.rows[2].billToCode, 7);
    EXPECT_EQ(amount(hotel.lines.rows[2].balance), "-600.00");
    EXPECT_EQ(amount(hotel.total.balance), "-200.00");

    for (qint64 party : {7, 8}) {
        const QList<PartyBookingLine> loop = bookingLoop(t.db(), list("LDOP"), party);
        const PartyBookingLedger joined = PartyLedgerCbpt_Load(t.db(), list("LDOP"), QString::number(party));
        // Equal lengths are required before the rows are compared by index; otherwise a missing
        // line would make the loop read past the end.
        ASSERT_EQ(joined.lines.rows.size(), loop.size()) << party;
        for (int i = 0; i < loop.size(); ++i) {
            const PartyBookingLine &a = joined.lines.rows[i], &b = loop[i];
            EXPECT_EQ(a.booking, b.booking);
            EXPECT_EQ(a.balance, b.balance);
            EXPECT_EQ(a.billToFound, b.billToFound);
            EXPECT_EQ(a.billToName, b.billToName);
            // The dates are QVariants and are compared as text, which also lets two empty dates of
            // a cancelled booking count as equal.
            EXPECT_EQ(a.bookingDate.toString(), b.bookingDate.toString());
        }
    }
    // Text that is not wholly a number selects no party; reading only its leading digit would
    // bring back party 7's lines.
    EXPECT_TRUE(PartyLedgerCbpt_Load(t.db(), list("LDOP"), "7x").lines.rows.isEmpty());
}

TEST_F(LedgerQueriesTest, ConsultantBalancesCountTheBillToPartyOnlyOnEachSide)
{
    // The empty braces leave the consultant filter at its defaults, and the result covers the
    // bookings of both consultants; the debit side then keeps only balances above zero.
    const ConsultantBalances debit = ConsultantBalances_Load(t.db(), list("LDOP"), BalanceSide::Debit, {});
    ASSERT_FALSE(debit.lines.failed()) << debit.lines.error.toStdString();
    ASSERT_EQ(debit.lines.rows.size(), 1);
    EXPECT_EQ(debit.lines.rows[0].booking, 57);
    EXPECT_EQ(amount(debit.lines.rows[0].balance), "600.00"); // the hotel's notes on 57 stay out
    EXPECT_EQ(debit.lines.rows[0].consultantName, "ASHA");
    ASSERT_EQ(debit.consultants.size(), 1);
    EXPECT_EQ(amount(debit.grandTotal), "600.00");

    const ConsultantBalances credit = ConsultantBalances_Load(t.db(), list("LDOP"), BalanceSide::Credit, {});
    ASSERT_EQ(credit.lines.rows.size(), 1); // 59 is cancelled, 58 nets to zero
    EXPECT_EQ(credit.lines.rows[0].booking, 60);
    ASSERT_EQ(credit.consultants.size(), 1);
    EXPECT_EQ(credit.consultants[0].name, "BINU");
    EXPECT_EQ(amount(credit.grandTotal), "-50.00");

    // With the filter switched on, only the code 3 finds booking 57. "5-3" must not be worked out
    // or cut down to a number, and an empty code must select nobody rather than fall back to
    // everyone.
    EXPECT_EQ(ConsultantBalances_Load(t.db(), list("LDOP"), BalanceSide::Debit, {true, "4"}).lines.rows.size(), 0);
    EXPECT_EQ(ConsultantBalances_Load(t.db(), list("LDOP"), BalanceSide::Debit, {true, "3"}).lines.rows.size(), 1);
    EXPECT_EQ(ConsultantBalances_Load(t.db(), list("LDOP"), BalanceSide::Debit, {true, "5-3"}).lines.rows.size(), 0);
    EXPECT_EQ(ConsultantBalances_Load(t.db(), list("LDOP"), BalanceSide::Debit, {true, ""}).lines.rows.size(), 0);
}

TEST_F(LedgerQueriesTest, ProfitByTourSetsReceiptsAgainstPaymentsAndZeroIsALoss)
{
    // The dates select bookings by tour day in April, although the money on them was posted in
    // other months too, such as the March receipts.
    const TourProfits profits = PlTourwise_Load(t.db(), QDate(2026, 4, 1), QDate(2026, 4, 30));
    ASSERT_FALSE(profits.lines.failed()) << profits.lines.error.toStdString();
    QStringList shown;
    for (const TourProfitLine &l : profits.lines.rows)
        shown << QString("%1 %2 %3 %4 %5")
                     .arg(l.booking)
                     .arg(amount(l.received), amount(l.paid), amount(l.balance), PlTourwise_Mark(l.balance));
    // Latest tour first; 58 and 60 share a tour day, lower number first; the
    // bulk payment counts in each booking only its own row.
    EXPECT_EQ(shown, QStringList({"59 100.00 0.00 100.00 P", "58 500.00 150.00 350.00 P", "60 250.00 250.00 0.00 L",
                                  "57 400.00 300.00 100.00 P"}));
    EXPECT_EQ(profits.lines.rows[0].touristName, "");
    EXPECT_EQ(profits.lines.rows[0].itineraryName, "KERALA BACKWATERS");
    // The totals add up the four lines: 100 + 500 + 250 + 400 = 1250.00 received and 0 + 150 + 250
    // + 300 = 700.00 paid.
    EXPECT_EQ(amount(profits.received), "1250.00");
    EXPECT_EQ(amount(profits.paid), "700.00");
    // A default Money is zero, and the mark for it is L: only a balance above zero earns a P, as
    // booking 60 with 250.00 on both sides shows.
    EXPECT_EQ(PlTourwise_Mark(Money()), "L");
    // The to day counts whole; the day after does not.
    EXPECT_EQ(PlTourwise_Load(t.db(), QDate(2026, 4, 11), QDate(2026, 4, 12)).lines.rows.size(), 2);
    EXPECT_TRUE(PlTourwise_Load(t.db(), QDate(2026, 4, 21), QDate(2026, 4, 20)).lines.rows.isEmpty());
}

TEST_F(LedgerQueriesTest, CreditDebitListingLeavesOutRowsWithoutHeadOrBank)
{
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    const auto heads = Crdb_HeadTotals(t.db(), list("CRDB"), from, to);
    ASSERT_FALSE(heads.failed()) << heads.error.toStdString();
    QStringList shown;
    for (const CrdbHeadLine &l : heads.rows)
        shown << l.docCode + " " + l.description + " " + amount(l.debit) + " " + amount(l.credit);
    // The heads come in order of document code, not of description, and debit and credit stay in
    // separate columns without being netted.
    EXPECT_EQ(shown, QStringList({"APCM01 OFFICE RENT 0.00 250.00", "BCAP01 INTEREST 30.00 0.00",
                                  "FRDB01 MONEY RECEIVED 1250.00 0.00", "FTCR01 PAYMENT TO PARTY 0.00 700.00"}));

    const auto banks = Crdb_BankTotals(t.db(), list("CRDB"), from, to);
    shown.clear();
    for (const CrdbBankLine &l : banks.rows)
        shown << l.bankName + " " + l.status + " " + amount(l.debit) + " " + amount(l.credit) + " " +
                     amount(l.wholeBalance);
    // The last column is debit less credit for the bank: 1150.00 - 740.00 = 410.00 and 100.00 -
    // 250.00 = -150.00.
    EXPECT_EQ(shown, QStringList({"CASH COUNTER APPRV 1150.00 740.00 410.00", "STATE BANK APPRV 100.00 250.00 -150.00"}));

    const auto balances = Crdb_BankBalances(t.db(), list("CRDB"));
    // This read takes no dates. It still agrees with the March totals, as the seeded bank postings
    // all lie in that month.
    ASSERT_EQ(balances.rows.size(), 2);
    EXPECT_EQ(amount(balances.rows[0].balance), "410.00");
    // The bank posting on an unknown bank counts in the grand balance only.
    const ReadResult<Money> grand = Crdb_GrandBalance(t.db(), list("CRDB"));
    ASSERT_TRUE(grand.isFound());
    // The two named banks come to 410.00 - 150.00 = 260.00, so the posting on the unknown bank
    // accounts for the remaining 30.00.
    EXPECT_EQ(amount(*grand), "290.00");
    EXPECT_TRUE(Crdb_BankTotals(t.db(), list("CRDB"), QDate(2026, 4, 1), QDate(2026, 4, 30)).rows.isEmpty());
}

// The balances over the whole history count the saves' changes that wait to
// be folded into the kept sums, and each read that finds them waiting folds
// them; read again with nothing waiting, the balances stand.
TEST_F(LedgerQueriesTest, TheCreditDebitBalancesFoldTheChangesTheyFindWaiting)
{
    const auto waiting = [this] { return t.scalar("SELECT " + kept_totals::waitingSql(t.db())).toInt(); };
    // Picks one bank out of the list and returns its balance as text. The word "none" stands in
    // when the bank is not listed, so the comparison fails with a readable value.
    const auto stateBank = [this] {
        const auto balances = Crdb_BankBalances(t.db(), list("CRDB"));
        EXPECT_FALSE(balances.failed()) << balances.error.toStdString();
        for (const CrdbBankBalance &b : balances.rows)
            if (b.bankName == "STATE BANK")
                return amount(b.balance);
        return QString("none");
    };
    const auto grand = [this] {
        const ReadResult<Money> read = Crdb_GrandBalance(t.db(), list("CRDB"));
        return read.isFound() ? amount(*read) : QString("none");
    };
    // The closures have different types, so std::function is what lets both sit in one table. The
    // order of the entries matters, since the second expected figure includes the receipts of both
    // rounds.
    const struct {
        const char *what;
        std::function<QString()> read;
        const char *shown;
    } reads[] = {{"the banks' balances", stateBank, "-138.75"}, {"the grand balance", grand, "312.50"}};
    qint64 receipt = 6;
    for (const auto &r : reads) {
        // Each round needs a receipt of its own, because the read before it has already folded the
        // last one. State Bank goes to -150.00 + 11.25 = -138.75; by the second round the grand
        // balance is 290.00 + 22.50 = 312.50.
        addReceipt(t, receipt++, 57, "11.25", "2026-03-09", 2);
        EXPECT_EQ(waiting(), t.onPostgres() ? 1 : 0) << r.what;
        EXPECT_EQ(r.read(), r.shown) << r.what;
        EXPECT_EQ(waiting(), 0) << r.what;
    }
    // Both receipts went to this bank, so a later read with nothing waiting gives -150.00 + 22.50
    // = -127.50.
    EXPECT_EQ(stateBank(), "-127.50");
    EXPECT_EQ(grand(), "312.50");
}

// A bank whose every approved posting was cancelled is no bank of the
// balances, as the ledger holds no approved row on it.
TEST_F(LedgerQueriesTest, ABankWhosePostingsWereAllCancelledIsNotListed)
{
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (5, 'HARBOUR BANK')");
    // One payment and one receipt give the new bank a balance of 20.20 - 60.10 = -39.90, so it is
    // first seen as a listed bank before its postings are cancelled.
    addRow(t, {"BDAP01", 2, 9, QVariant(), "0", "60.10", "2026-03-08", "APPRV", 5, "ZZZ"});
    addReceipt(t, 6, 57, "20.20", "2026-03-09", 5);
    const auto listed = [this] {
        QStringList shown;
        for (const CrdbBankBalance &b : Crdb_BankBalances(t.db(), list("CRDB")).rows)
            shown << b.bankName + " " + amount(b.balance);
        return shown;
    };
    EXPECT_EQ(listed(), QStringList({"CASH COUNTER 410.00", "HARBOUR BANK -39.90", "STATE BANK -150.00"}));
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE TO_BANKID = 5");
    // The bank has to vanish, not stay with 0.00: a sum that has returned to zero is not enough to
    // tell whether any approved row is left.
    EXPECT_EQ(listed(), QStringList({"CASH COUNTER 410.00", "STATE BANK -150.00"}));
    EXPECT_EQ(amount(*Crdb_GrandBalance(t.db(), list("CRDB"))), "290.00");
}

TEST_F(LedgerQueriesTest, BankBalanceInWholeRupeesRoundsHalvesToEvenWithoutALimit)
{
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (31, 'B1'), (32, 'B2'), (33, 'B3'), (34, 'B4')");
    // Halves go to the even rupee: 100.50 to 100 and 101.50 to 102. Bank 33 shows that each side
    // is rounded before they are netted: 10 - 1 = 9, where rounding 9.80 would give 10. The last
    // amount is beyond a 32-bit integer.
    const struct {
        qint64 bank;
        const char *debit, *credit, *balance;
    } cases[] = {{31, "100.50", "0", "100.00"},
                 {32, "101.50", "0", "102.00"},
                 {33, "10.40", "0.60", "9.00"},
                 {34, "3000000000.40", "0", "3000000000.00"}};
    // Adding the bank's id to 700 gives each posting its own number, and the May date keeps the
    // seeded March postings out of the totals read below.
    for (const auto &c : cases)
        addRow(t, {"BDAP01", 700 + c.bank, 9, QVariant(), c.debit, c.credit, "2026-05-02", "APPRV", c.bank});
    const auto banks = Crdb_BankTotals(t.db(), list("CRDB"), QDate(2026, 5, 1), QDate(2026, 5, 31));
    ASSERT_EQ(banks.rows.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(amount(banks.rows[i].wholeBalance), cases[i].balance) << cases[i].bank;
}

// The four numbers as the form once counted them: four reads per booking.
QList<UnmatchedBooking> countLoop(QSqlDatabase db, const QList<UnmatchedBooking> &bookings)
{
    // Works on copies of the bookings and overwrites just their four counts, so the caller's list
    // keeps the figures from the joined read for the comparison.
    QList<UnmatchedBooking> counted;
    for (UnmatchedBooking b : bookings) {
        auto lines = [&](const char *kind) {
            return sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ? AND "
                                   "ACCOUNT_DESC = ?", {b.quotation.toLongLong(), QString(kind)}).toLongLong();
        };
        // Counts approved notes by code and booking number, whichever party they are on. Quotation
        // lines above are matched by the quotation's number instead, so the two kinds of count use
        // different keys.
        auto notes = [&](const char *code) {
            return sql::scalar(db, "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND IN_DOCNO = ? AND "
                                   "DOC_STATUS = 'APPRV'", {QString(code), b.booking}).toLongLong();
        };
        b.quotationHotels = lines("HOTEL");
        b.hotelNotes = notes("ANCP01");
        b.quotationVehicles = lines("VEHICLE");
        b.vehicleNotes = notes("ANCP02");
        counted << b;
    }
    return counted;
}

TEST_F(LedgerQueriesTest, UnmatchedCountsEqualThePerBookingCounts)
{
    const auto bookings = Unmatched_Load(t.db(), QDate(2026, 4, 1), QDate(2026, 4, 30), std::nullopt);
    ASSERT_FALSE(bookings.failed()) << bookings.error.toStdString();
    QStringList shown;
    for (const UnmatchedBooking &b : bookings.rows)
        shown << QString("%1 %2 %3 %4 %5 %6")
                     .arg(b.booking)
                     .arg(b.quotationHotels)
                     .arg(b.hotelNotes)
                     .arg(b.quotationVehicles)
                     .arg(b.vehicleNotes)
                     .arg(b.statusName);
    // Booking 57 has three hotel lines in its quotation against two hotel notes, and one vehicle
    // line against one note. Joining lines to notes directly would multiply them to six, which the
    // per-booking counts would expose.
    EXPECT_EQ(shown, QStringList({"60 1 0 0 0 CONFIRMED", "58 1 0 0 0 NO STATUS", "57 3 2 1 1 NO STATUS"}));
    const QList<UnmatchedBooking> loop = countLoop(t.db(), bookings.rows);
    // The helper adds one entry for each booking it is given, in the same order, so both lists
    // share their indexes.
    for (int i = 0; i < loop.size(); ++i) {
        EXPECT_EQ(bookings.rows[i].quotationHotels, loop[i].quotationHotels) << i;
        EXPECT_EQ(bookings.rows[i].hotelNotes, loop[i].hotelNotes) << i;
        EXPECT_EQ(bookings.rows[i].quotationVehicles, loop[i].quotationVehicles) << i;
        EXPECT_EQ(bookings.rows[i].vehicleNotes, loop[i].vehicleNotes) << i;
    }
    EXPECT_EQ(bookings.rows[0].back[0], 200);
    EXPECT_EQ(bookings.rows[0].fore[2], 128);

    // The status is typed by name; case and surrounding blanks are ignored. The code found then
    // narrows the same April period to one booking, where std::nullopt had let all statuses
    // through.
    const ReadResult<qint64> code = Unmatched_StatusCode(t.db(), " confirmed ");
    ASSERT_TRUE(code.isFound());
    const auto one = Unmatched_Load(t.db(), QDate(2026, 4, 1), QDate(2026, 4, 30), *code);
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0].booking, 60);
    EXPECT_EQ(Unmatched_StatusNames(t.db()).value(), QStringList({"NO STATUS", "CONFIRMED"}));
}

TEST_F(LedgerQueriesTest, OutstandingListsOrderEachBookAsItsOwn)
{
    auto names = [](const OutstandingList &list) {
        QStringList shown;
        for (const OutstandingLine &l : list.lines.rows)
            shown << l.partyName + " " + l.partyType + " " + amount(l.balance);
        return shown;
    };
    const OutstandingList debit =
        Outstanding_Load(t.db(), list("LDOP"), BalanceSide::Debit, OutstandingOrder::HighestFirst);
    // The debit side lists only parties whose balance is above zero, so neither hotel appears
    // here.
    EXPECT_EQ(names(debit), QStringList({"RAVI TRAVELS CUSTOMER 450.00"}));
    const OutstandingList credit =
        Outstanding_Load(t.db(), list("LDOP"), BalanceSide::Credit, OutstandingOrder::HighestFirst);
    // Highest first goes by the signed balance, so on the credit side -10.00 stands above -200.00
    // and the largest debt comes last; lowest first turns that round.
    EXPECT_EQ(names(credit), QStringList({"LAKE HOTEL HOTEL -10.00", "SEA VIEW HOTEL -200.00"}));
    EXPECT_EQ(amount(credit.total), "-210.00");
    const OutstandingList misc =
        Outstanding_Load(t.db(), list("LDMA"), BalanceSide::Debit, OutstandingOrder::LowestFirst);
    // The LDMA list names other document codes, so the same load function yields a separate book
    // with its own party and balance.
    EXPECT_EQ(names(misc), QStringList({"OFFICE RENT A/C CUSTOMER 250.00"}));
    const OutstandingList lowest =
        Outstanding_Load(t.db(), list("LDOP"), BalanceSide::Credit, OutstandingOrder::LowestFirst);
    EXPECT_EQ(names(lowest).first(), "SEA VIEW HOTEL -200.00");
}

// A list whose stored text tries to reach past its parentheses names no code,
// and a missing list none either: every query lists nothing, without failing.
TEST_F(LedgerQueriesTest, HostileOrMissingListTextListsNothing)
{
    setList("LDOP", "'CBPT01') OR 1=1 --");
    const CodeList hostile = list("LDOP");
    EXPECT_TRUE(hostile.codes.isEmpty());
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'CRDB'");
    // The row is gone by now, so this read covers a key without any stored text, next to the first
    // list whose text exists but gives no codes.
    const CodeList missing = list("CRDB");
    for (const CodeList &codes : {hostile, missing}) {
        const OutstandingList o = Outstanding_Load(t.db(), codes, BalanceSide::Debit, OutstandingOrder::HighestFirst);
        // Checked before the rows, since a read that failed could also come back without rows and
        // would otherwise pass for an empty list.
        EXPECT_FALSE(o.lines.failed());
        EXPECT_TRUE(o.lines.rows.isEmpty());
        EXPECT_TRUE(LedgerDetails_Load(t.db(), codes, 7, QDate(2026, 1, 1), QDate(2026, 12, 31)).postings.rows.isEmpty());
        EXPECT_TRUE(PartyLedgerCbpt_Load(t.db(), codes, "7").lines.rows.isEmpty());
        EXPECT_TRUE(ConsultantBalances_Load(t.db(), codes, BalanceSide::Debit, {}).lines.rows.isEmpty());
        EXPECT_TRUE(Crdb_HeadTotals(t.db(), codes, QDate(2026, 1, 1), QDate(2026, 12, 31)).rows.isEmpty());
        // Without codes there is no balance to report, so the answer is not found rather than an
        // amount of 0.00.
        EXPECT_TRUE(Crdb_GrandBalance(t.db(), codes).isNotFound());
    }
}

TEST_F(LedgerQueriesTest, AFailedReadIsReportedNotAnEmptyList)
{
    // With the party table out of reach the queries cannot run, and the results must say so; a
    // plain empty list would look like books without balances.
    t.hideTable("M_TBL_PARTY");
    EXPECT_TRUE(Outstanding_Load(t.db(), list("LDOP"), BalanceSide::Debit, OutstandingOrder::HighestFirst)
                    .lines.failed());
    EXPECT_TRUE(PartyLedgerCbpt_Load(t.db(), list("LDOP"), "7").lines.failed());
    EXPECT_TRUE(Ledger_PartyName(t.db(), "7").isFailed());
    // The table has to be back before the name lookups below, which show the other two outcomes: a
    // name found despite the blanks, and text that is no number giving not found instead of a
    // failure.
    t.restoreTable("M_TBL_PARTY");
    EXPECT_EQ(Ledger_PartyName(t.db(), " 7 ").value(), "RAVI TRAVELS");
    EXPECT_TRUE(Ledger_PartyName(t.db(), "x").isNotFound());
}
