/*
 * Saves pairs of documents through ledger::saveLinked, each test on a TestDatabase of its own,
 * then reads M_TBL_TRANSACTION and MST_COUNTER with plain SQL so that the stored rows are checked
 * apart from the returned Outcome. A half whose number is 0 asks for one to be drawn, and
 * saveLinked writes the drawn number back into the pair it was given. The tests lean on that: the
 * same object is saved again as a retry, or its numbers are handed to a second pair that edits the
 * first. Failures are brought about through the database itself, by refusing rows of one code or
 * setting a counter back.
 */
#include "db/counters.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/unsure_saves.h"
#include "support/refused_rows.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

// Two documents with a number each that point at each other: a debit note
// ANDP08 and a credit note ANCP08 saved as one pair.
namespace {

// Both halves get the same write mode and remarks, so a single count on REMARKS tells whether both
// rows were written: 2 for a whole pair, 0 for none.
ledger::LinkedPair notePair(qint64 debitNo, qint64 creditNo, ledger::Write write, const QString &remarks = "TAXI")
{
    ledger::LinkedPair pair;
    pair.first = {debitNo, {{"ANDP08", {{"PARTY_CODE", 7}, {"DB_AMT", 100}, {"REMARKS", remarks}}}}, write};
    pair.second = {creditNo, {{"ANCP08", {{"PARTY_CODE", 8}, {"CR_AMT", 80}, {"REMARKS", remarks}}}}, write};
    return pair;
}

// Gives the partner as this one row stores it, such as "ANCP08 10". The other row has its own
// pointer, so proving that a pair crosses takes a call for each half.
QString pointer(const TestDatabase &t, const QString &code, qint64 number)
{
    const QVariant docCode = t.scalar("SELECT IN_DOCCODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                      {code, number});
    const QVariant docNo = t.scalar("SELECT IN_DOCNO FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                    {code, number});
    return docCode.toString() + " " + docNo.toString();
}

// Counts the whole table, so a half left behind shows up as clearly as a pair stored twice.
qint64 rows(const TestDatabase &t) { return t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toLongLong(); }

} // namespace

TEST(LinkedPair, ANewPairDrawsANumberFromEachCounterAndThePointersCross)
{
    TestDatabase t;
    // The counters start apart so that a mix-up shows: 5 gives debit note 6 and 9 gives credit
    // note 10. With equal counters, swapped numbers would pass unseen.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('ANDP08', 5), ('ANCP08', 9)");

    ledger::LinkedPair pair = notePair(0, 0, ledger::Write::AddOnly);
    ASSERT_TRUE(ledger::saveLinked(t.db(), pair, "CLERK", QDateTime(QDate(2026, 3, 1), QTime(9, 0))).ok);
    EXPECT_EQ(pair.first.number, 6);
    EXPECT_EQ(pair.second.number, 10);
    EXPECT_EQ(pointer(t, "ANDP08", 6), "ANCP08 10");
    EXPECT_EQ(pointer(t, "ANCP08", 10), "ANDP08 6");
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'ANDP08'").toInt(), 6);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'ANCP08'").toInt(), 10);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'APPRV' AND CREATED_BY = 'CLERK' "
                       "AND CREATED_ON = '2026-03-01 09:00:00'")
                  .toInt(),
              2);
}

TEST(LinkedPair, AFailureOnTheSecondRowLeavesNothingAndTheRetryAddsThePairOnceUnderTheSameNumbers)
{
    TestDatabase t;
    // Only the credit note's row is refused, while nothing stands in the debit note's way. The
    // count of 0 below therefore shows that the pair is stored whole or not at all.
    refuseLedgerRowsOf(t, "ANCP08");
    ledger::LinkedPair pair = notePair(0, 0, ledger::Write::AddOnly);
    const Outcome failed = ledger::saveLinked(t.db(), pair, "CLERK");
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains("row refused by the test")) << failed.error.toStdString();
    EXPECT_EQ(rows(t), 0) << "the first half is not left behind";
    // The drawn numbers outlast the failed save, both in the counters and in the pair. With no
    // counter row there beforehand, the first number of each code is 1.
    EXPECT_EQ(pair.first.number, 1);
    EXPECT_EQ(pair.second.number, 1);

    acceptLedgerRowsAgain(t);
    // It has to be the same object: its halves now carry 1 and 1, so nothing is drawn. A fresh
    // pair with zeros would take 2 and 2.
    ASSERT_TRUE(ledger::saveLinked(t.db(), pair, "CLERK").ok);
    EXPECT_EQ(rows(t), 2);
    EXPECT_EQ(pointer(t, "ANDP08", 1), "ANCP08 1");
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'ANDP08'").toInt(), 1) << "the retry draws nothing";
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'ANCP08'").toInt(), 1);
}

TEST(LinkedPair, ANumberHeldByAnotherDocumentIsRefusedAndOnlyThatHalfLetsGoOfIt)
{
    TestDatabase t;
    ledger::Document plain;
    plain.rows = {{"ANCP08", {{"PARTY_CODE", 8}, {"CR_AMT", 5}, {"DOC_DESC", QString("PLAIN NOTE")}}}};
    ASSERT_TRUE(ledger::save(t.db(), plain, "CLERK").ok);
    ASSERT_EQ(plain.number, 1);
    // With the counter back at 0 the next credit number drawn is 1, which the plain note already
    // holds. The debit counter is untouched, so only one half collides.
    ASSERT_TRUE(Save_Counter(t.db(), "ANCP08", 0).ok) << "an administrator sets the counter back";

    ledger::LinkedPair pair = notePair(0, 0, ledger::Write::AddOnly);
    const Outcome refused = ledger::saveLinked(t.db(), pair, "CLERK");
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("ANCP08 NO 1 IS ALREADY IN USE")) << refused.error.toStdString();
    EXPECT_EQ(pair.first.number, 1) << "the debit number is still this pair's";
    // Back at 0, this half draws again on the next save. Its counter stands at 1 after the refused
    // draw, so it gets 2, while the debit note keeps 1.
    EXPECT_EQ(pair.second.number, 0);
    EXPECT_EQ(rows(t), 1);
    EXPECT_EQ(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION").toString(), "PLAIN NOTE") << "never rewritten";

    ASSERT_TRUE(ledger::saveLinked(t.db(), pair, "CLERK").ok);
    EXPECT_EQ(pointer(t, "ANDP08", 1), "ANCP08 2");
}

TEST(LinkedPair, AnEditRewritesBothRowsInPlaceAndKeepsTheCreatedStamps)
{
    TestDatabase t;
    ledger::LinkedPair pair = notePair(0, 0, ledger::Write::AddOnly);
    ASSERT_TRUE(ledger::saveLinked(t.db(), pair, "FIRST", QDateTime(QDate(2026, 3, 1), QTime(9, 0))).ok);

    // The user and the day differ from those of the first save, so the stamps tell a kept value
    // from a rewritten one.
    ledger::LinkedPair edit = notePair(pair.first.number, pair.second.number, ledger::Write::EditOnly, "GUIDE");
    ASSERT_TRUE(ledger::saveLinked(t.db(), edit, "SECOND", QDateTime(QDate(2026, 3, 2), QTime(9, 0))).ok);
    EXPECT_EQ(rows(t), 2);
    // All the conditions must hold on the same row, so 2 means that each half has the new remarks
    // and update stamps beside its old created stamps.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REMARKS = 'GUIDE' AND CREATED_BY = 'FIRST' "
                       "AND CREATED_ON = '2026-03-01 09:00:00' AND UPDATE_BY = 'SECOND' "
                       "AND UPDATE_ON = '2026-03-02 09:00:00'")
                  .toInt(),
              2);
    EXPECT_EQ(pointer(t, "ANCP08", 1), "ANDP08 1");
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'ANDP08'").toInt(), 1) << "an edit draws nothing";
}

TEST(LinkedPair, AnEditIsRefusedForACancelledMissingOrForeignHalf)
{
    TestDatabase t;
    ledger::LinkedPair first = notePair(0, 0, ledger::Write::AddOnly);
    ASSERT_TRUE(ledger::saveLinked(t.db(), first, "CLERK").ok);
    ledger::LinkedPair second = notePair(0, 0, ledger::Write::AddOnly);
    ASSERT_TRUE(ledger::saveLinked(t.db(), second, "CLERK").ok);
    ASSERT_TRUE(ledger::cancel(t.db(), "ANDP08", second.first.number, "WRONG VENDOR", "BOSS").ok);
    ASSERT_EQ(ledger::status(t.db(), "ANCP08", second.second.number).value(), "CNCL") << "the partner goes with it";

    struct Case {
        const char *what;
        qint64 debitNo, creditNo;
        const char *refusal;
    };
    // Pair 1/1 is live and pair 2/2 is cancelled. In the second case both rows exist but point
    // elsewhere, and the refusal is about belonging although credit note 2 is cancelled too. In
    // the third, credit note 1 is there but debit note 9 was never drawn.
    const Case cases[] = {
        {"a cancelled pair", 2, 2, "IS CANCELLED"},
        {"halves of two pairs", 1, 2, "DOES NOT BELONG TO"},
        {"a number without a row", 9, 1, "WAS NOT FOUND"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ledger::LinkedPair edit = notePair(c.debitNo, c.creditNo, ledger::Write::EditOnly, "CHANGED");
        const Outcome refused = ledger::saveLinked(t.db(), edit, "CLERK");
        EXPECT_FALSE(refused.ok);
        EXPECT_TRUE(refused.error.contains(c.refusal)) << refused.error.toStdString();
    }
    // Only the refused edits carry CHANGED, so 0 shows that not even the valid half of a bad pair
    // was written.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REMARKS = 'CHANGED'").toInt(), 0);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL'").toInt(), 2);
}

TEST(LinkedPair, TwoConnectionsNeverShareANumber)
{
    TestDatabase t;
    QSqlDatabase peer = t.openPeer("linked_pair_peer");
    // Makes the first save fail after its numbers are drawn, which leaves them held by a pair
    // without rows while the peer saves.
    refuseLedgerRowsOf(t, "ANCP08");
    ledger::LinkedPair held = notePair(0, 0, ledger::Write::AddOnly);
    EXPECT_FALSE(ledger::saveLinked(t.db(), held, "FIRST").ok) << "this workstation holds its numbers, unsaved";
    acceptLedgerRowsAgain(t);

    ledger::LinkedPair other = notePair(0, 0, ledger::Write::AddOnly);
    ASSERT_TRUE(ledger::saveLinked(peer, other, "SECOND").ok);
    EXPECT_NE(other.first.number, held.first.number);
    EXPECT_NE(other.second.number, held.second.number);
    ASSERT_TRUE(ledger::saveLinked(t.db(), held, "FIRST").ok);
    EXPECT_EQ(rows(t), 4);
    // Two users among the debit notes show that the late save of the held pair did not overwrite
    // the peer's row.
    EXPECT_EQ(t.scalar("SELECT COUNT(DISTINCT UPDATE_BY) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANDP08'").toInt(), 2);
}

TEST(LinkedPair, AnythingButTwoHalvesOfOneLinkedPairIsRefusedBeforeANumberIsDrawn)
{
    TestDatabase t;
    ledger::LinkedPair sameCode = notePair(0, 0, ledger::Write::AddOnly);
    // Each pair below breaks one rule: the halves need different codes, the codes must be
    // partners, a half has exactly one row, FindOrAdd is not accepted, and an edit needs numbers
    // that are already drawn.
    sameCode.second.rows.first().docCode = "ANDP08";
    ledger::LinkedPair foreign = notePair(0, 0, ledger::Write::AddOnly);
    foreign.second.rows.first().docCode = "FRDB01";
    ledger::LinkedPair twoRows = notePair(0, 0, ledger::Write::AddOnly);
    twoRows.first.rows.append(twoRows.first.rows.first());
    ledger::LinkedPair findOrAdd = notePair(0, 0, ledger::Write::FindOrAdd);
    ledger::LinkedPair editNew = notePair(0, 0, ledger::Write::EditOnly);
    // Taken by value because the elements of an initializer list are const, while saveLinked
    // writes into the pair it is given.
    for (ledger::LinkedPair pair : {sameCode, foreign, twoRows, findOrAdd, editNew})
        EXPECT_FALSE(ledger::saveLinked(t.db(), pair, "CLERK").ok);
    EXPECT_EQ(rows(t), 0);
    // Not even a counter row is created, so a refused pair uses up no number.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER").toInt(), 0);
}

// A new pair whose save was told the server lost, though the server made
// the commit: saved again under the numbers it drew, it is rewritten in
// place instead of refused as another's, and no second pair is drawn.
TEST(LinkedPair, APairToldLostThatWasStoredAllTheSameIsRewrittenWhenSavedAgain)
{
    TestDatabase t;
    ledger::LinkedPair pair = notePair(0, 0, ledger::Write::AddOnly);
    ASSERT_TRUE(ledger::saveLinked(t.db(), pair, "CLERK").ok);
    // As the save had been told: the server's answer to its commit never came.
    unsure_saves::remember(t.db(), "ANDP08", pair.first.number);
    // Each half is remembered by itself, since a number is known only together with its document
    // code.
    unsure_saves::remember(t.db(), "ANCP08", pair.second.number);

    ledger::LinkedPair again = notePair(pair.first.number, pair.second.number, ledger::Write::AddOnly, "TAXI TO PORT");
    const Outcome saved = ledger::saveLinked(t.db(), again, "CLERK");
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(again.first.number, pair.first.number);
    EXPECT_EQ(again.second.number, pair.second.number);
    EXPECT_EQ(rows(t), 2);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE REMARKS = 'TAXI TO PORT'").toInt(), 2);

    // Once saved, the numbers are sure: another pair under them is refused as before.
    ledger::LinkedPair other = notePair(pair.first.number, pair.second.number, ledger::Write::AddOnly);
    // The same numbers and write mode as the save that just succeeded. What differs is that the
    // numbers are no longer remembered as unsure, so the stored rows now count as another's.
    EXPECT_TRUE(ledger::saveLinked(t.db(), other, "CLERK").duplicateKey());
    EXPECT_EQ(rows(t), 2);
}
