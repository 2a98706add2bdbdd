/*
 * Checks the move of a booking to another bill-to party. The move starts from a snapshot of the
 * booking, and takes along the receipt rows that still carry the old party, as one unit: a refused
 * update or a party changed since the snapshot leaves everything as it was. Receipts are pairs of
 * rows, FRDB01 and FRCR01 under one number, so the tests compare the parties of all of them at
 * once. The last test runs the move against a cancellation on a second connection and checks the
 * order in which rows are locked.
 */
#include "booking/followup/party_change.h"
#include "db/ledger.h"
#include "db/transaction.h"
#include "followup_logic_fixture.h"
#include "support/lock_wait.h"
#include <memory>

namespace {

class PartyChangeTest : public FollowupLogicFixture {
protected:
    // Reads the snapshot a move starts from. A helper that returns a value cannot use ASSERT, so a
    // failed read is recorded and an empty booking handed back.
    BookingForPartyChange shown(qint64 number = 500)
    {
        const auto read = readBookingForPartyChange(t.db(), QString::number(number));
        EXPECT_TRUE(read.isFound());
        return read.isFound() ? read.value() : BookingForPartyChange{};
    }
    // "code/number=party" of every receipt row, in order.
    QStringList receiptParties()
    {
        QStringList parties;
        QSqlQuery q(t.db());
        q.exec("SELECT DOC_CODE, DOC_NO, PARTY_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01') "
               "ORDER BY DOC_NO, DOC_CODE");
        while (q.next())
            parties << QString("%1/%2=%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return parties;
    }
    // The parties as the fixture stores them. Receipts 70 and 71 belong to party 10, the booking's
    // old party; 72 belongs to party 12 and must stay there in every test.
    const QStringList before = {"FRCR01/70=10", "FRDB01/70=10", "FRCR01/71=10", "FRDB01/71=10",
                                "FRCR01/72=12", "FRDB01/72=12"};
};

TEST_F(PartyChangeTest, ACancelledBookingIsNotShownAndTheGridListsApprovedReceiptsOnly)
{
    EXPECT_TRUE(readBookingForPartyChange(t.db(), "501").isNotFound());
    const BookingForPartyChange b = shown();
    EXPECT_EQ(b.oldParty, 10);
    EXPECT_EQ(b.oldPartyName.toStdString(), "SUNRISE TRAVELS");
    const GridRows receipts = readApprovedReceipts(t.db(), 500).value();
    // Receipt 71 is left out because it is not approved, although the move itself takes it along.
    ASSERT_EQ(receipts.size(), 2);  // 72 then 70, newest first; whatever their party
    EXPECT_EQ(receipts[0][3].toStdString(), "72");
    EXPECT_EQ(receipts[1][3].toStdString(), "70");
    EXPECT_EQ(receipts[1][4].toStdString(), "1500.00");
    EXPECT_EQ(receipts[1][5].toStdString(), "CASH COUNTER");
}

TEST_F(PartyChangeTest, MovesTheBookingAndItsOldPartyReceiptPairsCancelledToo)
{
    // Starts as true, so that false afterwards proves the call sets it.
    bool elsewhere = true;
    ASSERT_TRUE(changeBillToParty(t.db(), shown(), 11, "ANITA", elsewhere));
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(booking(500, "PARTY_CODE").toLongLong(), 11);
    EXPECT_EQ(text(booking(500, "UPDATE_BY")).toStdString(), "ANITA");
    EXPECT_FALSE(booking(500, "UPDATE_ON").isNull());
    // Booking 501 has the same old party, but only the booking asked for moves.
    EXPECT_EQ(booking(501, "PARTY_CODE").toLongLong(), 10);
    EXPECT_EQ(receiptParties(), (QStringList{"FRCR01/70=11", "FRDB01/70=11", "FRCR01/71=11", "FRDB01/71=11",
                                             "FRCR01/72=12", "FRDB01/72=12"}));
}

TEST_F(PartyChangeTest, AFailureOfTheReceiptUpdateMovesNothing)
{
    // The booking's own row can still be updated; only the receipt rows are refused. Its old party
    // below therefore shows that the move was undone as a whole.
    refuseUpdates("FRCR01");
    bool elsewhere = false;
    const Outcome changed = changeBillToParty(t.db(), shown(), 11, "ANITA", elsewhere);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(changed.error.contains("update refused")) << changed.error.toStdString();
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(booking(500, "PARTY_CODE").toLongLong(), 10);
    EXPECT_EQ(receiptParties(), before);
}

TEST_F(PartyChangeTest, ABookingWhosePartyChangedElsewhereIsLeftAlone)
{
    // Read before the party is changed underneath, so the snapshot says 10 while the table says
    // 12.
    const BookingForPartyChange b = shown();
    t.exec("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 12 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 500");
    bool elsewhere = false;
    const Outcome changed = changeBillToParty(t.db(), b, 11, "ANITA", elsewhere);
    EXPECT_FALSE(changed);
    // The flag tells this case from other failures: the refused update above fails with it false.
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(changed.error.toStdString(), partyChangedElsewhereText(500).toStdString());
    EXPECT_EQ(booking(500, "PARTY_CODE").toLongLong(), 12);
    EXPECT_EQ(receiptParties(), before);
}

// Receipt 70 is being cancelled on another workstation (its first row held,
// its second row first in the table) when the booking moves to another
// party: the move waits for the cancellation without holding any row of the
// receipt, so the cancellation commits, and the move then takes both of its
// rows, cancelled, to the new party.
TEST_F(PartyChangeTest, AMoveMeetingAReceiptBeingCancelledWaitsForItHoldingNoneOfItsRows)
{
    // On PostgreSQL an update writes a new version of the row, normally behind the others, so a
    // plain scan would now meet FRCR01 before FRDB01.
    t.exec("UPDATE M_TBL_TRANSACTION SET REMARKS = 'REWRITTEN' WHERE DOC_CODE = 'FRDB01' AND DOC_NO = 70");
    const BookingForPartyChange b = shown();
    std::unique_ptr<Station> move;
    {
        // The inner block ends the transaction and the query before the connection closes, and the
        // outer one ends the connection object before removeDatabase, which Qt requires to be
        // unused.
        QSqlDatabase canceller = openTestConnection("receipt_canceller", t.location(), t.onPostgres());
        {
            Transaction cancel(canceller);
            ASSERT_TRUE(cancel.started()) << cancel.error().toStdString();
            ASSERT_TRUE(ledger::holdDocument(canceller, "FRDB01", 70).isFound());
            // The snapshot is captured by value, and the move works on the connection it is given,
            // apart from the canceller's.
            move = std::make_unique<Station>(t, "party_mover", [b](QSqlDatabase db) {
                bool elsewhere = false;
                return changeBillToParty(db, b, 11, "ANITA", elsewhere);
            });
            // Without this wait the cancellation could commit before the move reached the lock,
            // and the test would pass without the two ever meeting.
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), move->process())) << "the move waits for the cancellation";
            // If the move held FRCR01 here, the update below would wait for the move while the
            // move waits for the canceller: a deadlock.
            EXPECT_TRUE(rowsFree(t, "M_TBL_TRANSACTION", "FRCR01", 70)) << "and holds no row of the receipt meanwhile";
            QSqlQuery mark(canceller);
            ASSERT_TRUE(mark.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE IN ('FRDB01', "
                                  "'FRCR01') AND DOC_NO = 70"));
            ASSERT_TRUE(cancel.commit().ok);
        }
        canceller.close();
    }
    QSqlDatabase::removeDatabase("receipt_canceller");
    // Only after the commit above can the move go on, so its outcome is collected here and not
    // inside the block.
    const Outcome moved = move->finish();
    ASSERT_TRUE(moved.ok) << moved.error.toStdString();
    EXPECT_EQ(receiptParties(), (QStringList{"FRCR01/70=11", "FRDB01/70=11", "FRCR01/71=11", "FRDB01/71=11",
                                             "FRCR01/72=12", "FRDB01/72=12"}));
}

} // namespace
