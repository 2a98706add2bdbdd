#include "queries/booking_lists_data.h"
#include "queries/booking_standing.h"
#include <QSqlQuery>

namespace {

struct StandingCase {
    const char *name;
    StandingSide side;
    qint64 booking, party;
    const char *amount, *paid, *balance;
};

} // namespace

// A party's standing on a booking counts the approved rows of that booking
// and that party under the list's codes, whatever else the ledger holds.
TEST_F(BookingListsFixture, StandingCountsApprovedRowsOfOneBookingAndParty)
{
    codeList("PTBAL", {"CBPT01", "FRDB01", "RFCR01"});
    codeList("ANCPBAL1", {"ANCP01", "FTCR01"});
    // Customer 10 on booking 501: booked 12000, paid 5000 and 2000, a cancelled
    // receipt of 900, a receipt of another party, a receipt of another booking.
    posting("CBPT01", 501, 501, 10, "12000", "0");
    posting("FRDB01", 1, 501, 10, "0", "5000");
    posting("FRDB01", 2, 501, 10, "0", "2000");
    posting("FRDB01", 3, 501, 10, "0", "900", "CNCL");
    posting("FRDB01", 4, 501, 11, "0", "700");
    posting("FRDB01", 5, 502, 10, "0", "300");
    posting("XXXX01", 6, 501, 10, "0", "50");
    // Hotel 20 on booking 501: two notes of 6000 and 2000, one cancelled
    // note, paid 9000 (more than credited).
    posting("ANCP01", 1, 501, 20, "0", "6000");
    posting("ANCP01", 2, 501, 20, "0", "2000");
    posting("ANCP01", 3, 501, 20, "0", "4000", "CNCL");
    posting("FTCR01", 1, 501, 20, "9000", "0");
    // Hotel 21 on booking 501: a note of 1500.50, nothing paid.
    posting("ANCP01", 4, 501, 21, "0", "1500.50");

    const StandingCase cases[] = {
        {"customer owes what was booked less what was paid", StandingSide::Customer, 501, 10, "12000.00", "7000.00",
         "5000.00"},
        {"a party with nothing on the booking", StandingSide::Customer, 501, 99, "0.00", "0.00", "0.00"},
        {"a booking with one receipt and no booking row", StandingSide::Customer, 502, 10, "0.00", "300.00", "-300.00"},
        {"a supplier paid more than credited is owed less than nothing", StandingSide::Supplier, 501, 20, "8000.00",
         "9000.00", "-1000.00"},
        {"a supplier not yet paid", StandingSide::Supplier, 501, 21, "1500.50", "0.00", "1500.50"},
    };
    for (const StandingCase &c : cases) {
        SCOPED_TRACE(c.name);
        const CodeList codes = readCodeList(t.db(), c.side == StandingSide::Customer ? "PTBAL" : "ANCPBAL1");
        const ReadResult<BookingStanding> one = readBookingStanding(t.db(), codes, c.side, c.booking, c.party);
        ASSERT_TRUE(one.isFound()) << one.error().toStdString();
        EXPECT_EQ(one->amount.amountText(), c.amount);
        EXPECT_EQ(one->paid.amountText(), c.paid);
        EXPECT_EQ(one->balance.amountText(), c.balance);

        // The figures a list reads for a row are the same. On the customer's
        // side what was paid is the credits, listed once.
        const char *paidColumn = c.side == StandingSide::Customer ? "SUM_CR" : "PAID";
        const StandingJoin join = standingJoin(codes, c.side, "k.B", "k.P");
        QSqlQuery q(t.db());
        ASSERT_TRUE(q.prepare("SELECT " + join.columns + " FROM (SELECT CAST(? AS INTEGER) AS B, CAST(? AS INTEGER) "
                              "AS P) k" + join.join));
        for (const QVariant &v : join.values)
            q.addBindValue(v);
        q.addBindValue(c.booking);
        q.addBindValue(c.party);
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        EXPECT_EQ(Money::fromValue(q.value(paidColumn))->amountText(), c.paid);
        EXPECT_EQ(Money::fromValue(q.value("PARTY_BALANCE"))->amountText(), c.balance);

        // And so are those of a list that groups its rows.
        const StandingJoin grouped = standingJoin(codes, c.side, "k.B", "k.P", StandingRead::Grouped);
        QSqlQuery g(t.db());
        ASSERT_TRUE(g.prepare("SELECT " + grouped.columns + " FROM (SELECT CAST(? AS INTEGER) AS B, CAST(? AS "
                              "INTEGER) AS P) k" + grouped.join + " GROUP BY k.B, k.P"));
        g.addBindValue(c.booking);
        g.addBindValue(c.party);
        for (const QVariant &v : grouped.values)
            g.addBindValue(v);
        ASSERT_TRUE(g.exec() && g.next()) << g.lastError().text().toStdString();
        EXPECT_EQ(Money::fromValue(g.value("SUM_DB"))->amountText(), c.side == StandingSide::Customer ? c.amount : c.paid);
        EXPECT_EQ(Money::fromValue(g.value(paidColumn))->amountText(), c.paid);
        EXPECT_EQ(Money::fromValue(g.value("PARTY_BALANCE"))->amountText(), c.balance);

        // And those of a list that sums its rows in groups of their own first.
        const GroupedStanding first = groupedStanding(codes, c.side, "k.B", "k.P", "s");
        QSqlQuery f(t.db());
        ASSERT_TRUE(f.prepare("SELECT " + first.columns + " FROM (SELECT k.B AS DOC_NO, k.P AS PARTY_CODE, " +
                              first.sums + " FROM (SELECT CAST(? AS INTEGER) AS B, CAST(? AS INTEGER) AS P) k" +
                              first.join + " GROUP BY k.B, k.P) s"));
        f.addBindValue(c.booking);
        f.addBindValue(c.party);
        for (const QVariant &v : first.values)
            f.addBindValue(v);
        ASSERT_TRUE(f.exec() && f.next()) << f.lastError().text().toStdString();
        EXPECT_EQ(Money::fromValue(f.value("SUM_DB"))->amountText(), c.side == StandingSide::Customer ? c.amount : c.paid);
        EXPECT_EQ(Money::fromValue(f.value(paidColumn))->amountText(), c.paid);
        EXPECT_EQ(Money::fromValue(f.value("PARTY_BALANCE"))->amountText(), c.balance);
    }
}

TEST_F(BookingListsFixture, StandingWithoutCodesIsNullAndAFailedReadIsAFailure)
{
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'PTBAL'");  // an office that removed the list
    const CodeList none = readCodeList(t.db(), "PTBAL");
    EXPECT_TRUE(none.codes.isEmpty());
    EXPECT_TRUE(standingJoin(none, StandingSide::Customer, "a.DOC_NO", "a.PARTY_CODE").join.isEmpty());
    const GroupedStanding nothing = groupedStanding(none, StandingSide::Customer, "a.DOC_NO", "a.PARTY_CODE", "s");
    EXPECT_TRUE(nothing.join.isEmpty() && nothing.sums.isEmpty());

    codeList("PTBAL", {"CBPT01"});
    t.hideTable("M_TBL_TRANSACTION");
    const ReadResult<BookingStanding> read =
        readBookingStanding(t.db(), readCodeList(t.db(), "PTBAL"), StandingSide::Customer, 501, 10);
    t.restoreTable("M_TBL_TRANSACTION");
    EXPECT_TRUE(read.isFailed());
}
