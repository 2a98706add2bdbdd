/*
 * Stores pairs of a party and a quotation in a test database and checks what is saved, read back,
 * refused, deleted and found again. Each test starts from the same three quotations and an empty
 * table of pairs, then saves through a key that the save itself updates: a fresh key draws a
 * number from the counter, and a key already saved addresses its own row. Tests that depend on a
 * particular number therefore set the counter first. Expected dates are built with the same date
 * helpers as the code under test, so no display format is fixed here.
 */
#include "../register_data.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "quotation/register/agent_combination.h"
#include "quotation/register/agent_combination_search.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// Quotations 1 (lead 200) and 2 (lead 202) on itinerary 5; quotation 3 whose
// itinerary header is missing.
class AgentCombinationTest : public ::testing::Test {
protected:
    AgentCombinationTest()
    {
        data.addQuotation(1, 200, QDate(2024, 5, 1));
        data.addQuotation(2, 202, QDate(2024, 5, 2));
        data.addQuotation(3, 200, QDate(2024, 5, 3), "QOFE", 6);
    }

    // The key is passed by reference because the save writes the drawn number back into it.
    // Passing the same key again re-pairs that row, while a new key asks for a new one. The user
    // is fixed to ANITA, so tests needing another user call AgentComb_Save themselves.
    Outcome save(MasterKey &key, qint64 party, qint64 quotation, const QDateTime &now = kNow)
    {
        return AgentComb_Save(t.db(), key, party, quotation, "ANITA", now);
    }
    // The condition is pasted into the SQL as it stands, so it has to be a complete one; the
    // default counts the whole table.
    qint64 rows(const QString &where = "1 = 1")
    {
        return t.scalar("SELECT COUNT(*) FROM M_TBL_QUOT_AGENT_COMB WHERE " + where).toLongLong();
    }
    // A column name cannot be bound as a parameter, so it is joined into the text; only the number
    // is bound.
    QVariant column(qint64 docNo, const QString &name)
    {
        return t.scalar("SELECT " + name + " FROM M_TBL_QUOT_AGENT_COMB WHERE DOC_NO = ?", {docNo});
    }
    // Deleting first leaves exactly one counter row whether or not there was one before. The
    // number given is the last one used: after setCounter(41) the next save draws 42.
    void setCounter(qint64 number)
    {
        t.exec("DELETE FROM MST_COUNTER WHERE CODE = 'QAC001'");
        t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('QAC001', ?)", {number});
    }

    // A fixed time lets stamps be compared exactly. It must be static to serve as the default
    // argument of save().
    static inline const QDateTime kNow{QDate(2024, 7, 1), QTime(10, 30)};
    // Declared before the data helper, which is built from it: members are initialised in order of
    // declaration.
    TestDatabase t;
    RegisterData data{t};
};

TEST_F(AgentCombinationTest, QuotationIsItsHeaderWithAnItinerary)
{
    data.addLine(9, 200, QDate(2024, 5, 1)); // a cost line without a header
    const ReadResult<CombinationQuotation> found = AgentComb_Quotation(t.db(), " 1 ");
    ASSERT_TRUE(found.isFound());
    const DateText &dates = DateText::workstation();
    EXPECT_EQ(found->leadNo, "200");
    EXPECT_EQ(found->itineraryName, "KERALA DELIGHT");
    EXPECT_EQ(found->startDate, dates.date("2024-06-01 00:00:00"));
    EXPECT_EQ(found->endDate, dates.date("2024-06-04 00:00:00"));
    EXPECT_EQ(found->duration, "3 N / 4 D");
    EXPECT_EQ(found->adults, "2");
    EXPECT_EQ(found->children, "1");
    // Quotation 3 has a header but no itinerary, and 9 has a line but no header; the other texts
    // are not numbers. Each must come back as not found rather than as a failed read.
    for (const char *missing : {"3", "9", "", "-", "12a"}) {
        SCOPED_TRACE(missing);
        EXPECT_TRUE(AgentComb_Quotation(t.db(), missing).isNotFound());
    }
}

TEST_F(AgentCombinationTest, ANewPairDrawsTheNextNumberAndIsShownWithItsStamps)
{
    setCounter(41);
    MasterKey key;
    ASSERT_TRUE(save(key, 10, 1).ok);
    EXPECT_EQ(key.code, 42);
    // The key now stands for the stored row, so a further save with it changes row 42 instead of
    // drawing 43.
    EXPECT_FALSE(key.isNew);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QAC001'").toLongLong(), 42);

    const ReadResult<AgentCombinationRecord> record = AgentComb_Read(t.db(), 42);
    ASSERT_TRUE(record.isFound());
    EXPECT_EQ(record->partyCode, 10);
    EXPECT_EQ(record->partyName, "SUNRISE TRAVELS");
    EXPECT_EQ(record->quotation.number, 1);
    EXPECT_EQ(record->quotation.leadNo, "200");
    // A new row gets the same user and time in both stamps, so the update stamp is filled before
    // any change is made.
    const QString stamp = "ANITA - " + DateText::workstation().dateTime(dialect::toStored(kNow));
    EXPECT_EQ(record->createdByOn, stamp);
    EXPECT_EQ(record->updateByOn, stamp);
}

TEST_F(AgentCombinationTest, APairIsStoredOnceWhateverItsNumber)
{
    MasterKey first;
    ASSERT_TRUE(save(first, 10, 1).ok);
    // The same quotation with a second party, the same party with a second quotation.
    MasterKey secondParty, secondQuotation;
    ASSERT_TRUE(save(secondParty, 11, 1).ok);
    ASSERT_TRUE(save(secondQuotation, 10, 2).ok);
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(AgentComb_PairStored(t.db(), 11, 1).value());
    // Party 11 and quotation 2 are each stored, but in different rows, so the check has to match
    // both columns in one row.
    EXPECT_FALSE(AgentComb_PairStored(t.db(), 11, 2).value());

    // Again under a new number, or the stored one saved unchanged.
    MasterKey again;
    const Outcome twice = save(again, 10, 1);
    EXPECT_FALSE(twice.ok);
    EXPECT_TRUE(twice.duplicateKey());
    EXPECT_EQ(twice.error, agent_comb::kAlreadyExists);
    // The row's own pair is not exempt from the check: saving it unchanged counts as a duplicate
    // too.
    const Outcome unchanged = save(first, 10, 1);
    EXPECT_EQ(unchanged.error, agent_comb::kAlreadyExists);
    EXPECT_EQ(rows(), 3);
}

TEST_F(AgentCombinationTest, RePairingKeepsTheNumberAndTheCreatedStamps)
{
    MasterKey key;
    ASSERT_TRUE(save(key, 10, 1).ok);
    const qint64 number = key.code;
    // A different user and a later time, so that a created stamp overwritten by mistake would
    // show.
    const QDateTime later = kNow.addDays(3);
    ASSERT_TRUE(AgentComb_Save(t.db(), key, 11, 2, "BIJU", later).ok);
    EXPECT_EQ(key.code, number);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(column(number, "PARTY_CODE").toLongLong(), 11);
    EXPECT_EQ(column(number, "QUOTATION_NO").toLongLong(), 2);
    EXPECT_EQ(column(number, "CREATED_BY").toString(), "ANITA");
    EXPECT_EQ(column(number, "CREATED_ON").toString(), dialect::toStored(kNow));
    EXPECT_EQ(column(number, "UPDATE_BY").toString(), "BIJU");
    EXPECT_EQ(column(number, "UPDATE_ON").toString(), dialect::toStored(later));
}

TEST_F(AgentCombinationTest, ACounterSetBackNeverOverwritesAStoredPair)
{
    data.addCombination(5, 11, 2, kNow);
    // The counter stands one below the stored row, so the first save draws 5, which is taken. The
    // second gets 6, so a failed attempt must not leave the next save drawing 5 again.
    setCounter(4);
    MasterKey key;
    const Outcome saved = save(key, 10, 1);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("IS ALREADY IN USE")) << saved.error.toStdString();
    EXPECT_EQ(key.code, 0); // the next save draws afresh
    EXPECT_EQ(column(5, "PARTY_CODE").toLongLong(), 11);
    ASSERT_TRUE(save(key, 10, 1).ok);
    EXPECT_EQ(key.code, 6);
}

TEST_F(AgentCombinationTest, APairStoredFromAnotherWorkstationMeanwhileIsRefused)
{
    // This workstation checked the pair and was asked to confirm; meanwhile
    // another stores the same pair.
    ASSERT_FALSE(AgentComb_PairStored(t.db(), 10, 1).value());
    // A second connection to the same database plays the other workstation.
    QSqlDatabase peer = t.openPeer("quotreg_peer");
    {
        MasterKey theirs;
        ASSERT_TRUE(AgentComb_Save(peer, theirs, 10, 1, "BIJU").ok);
    }
    MasterKey ours;
    // The earlier check answered that the pair was free, so the refusal has to come from the save
    // itself.
    const Outcome saved = save(ours, 10, 1);
    EXPECT_EQ(saved.error, agent_comb::kAlreadyExists);
    EXPECT_EQ(rows(), 1);
    // The surviving row is still the other user's, not one overwritten by ANITA.
    EXPECT_EQ(rows("UPDATE_BY = 'BIJU'"), 1);

    // Whatever check is passed by, the table itself holds each pair once.
    EXPECT_FALSE(sql::run(peer,
                          "INSERT INTO M_TBL_QUOT_AGENT_COMB (DOC_NO, PARTY_CODE, QUOTATION_NO) VALUES (99, 10, 1)")
                     .ok);
    peer.close();
}

TEST_F(AgentCombinationTest, DeletionRemovesTheRowOnly)
{
    // Both pairs share quotation 1, so a deletion that went by quotation instead of by number
    // would remove the kept row as well.
    MasterKey kept, deleted;
    ASSERT_TRUE(save(kept, 10, 1).ok);
    ASSERT_TRUE(save(deleted, 11, 1).ok);
    ASSERT_TRUE(AgentComb_Delete(t.db(), deleted.code).ok);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(AgentComb_Read(t.db(), deleted.code).isNotFound());
    EXPECT_TRUE(AgentComb_Read(t.db(), kept.code).isFound());
}

TEST_F(AgentCombinationTest, TheQuestionsListTheShownValues)
{
    // Most values carry a leading space and the quotation number does not, yet the question shows
    // exactly one space after every colon.
    const CombinationSummary shown{" SUNRISE TRAVELS", "1", " 200", " KERALA DELIGHT", " 01/06/2024", " 04/06/2024"};
    const QString values = "\r\n PARTY NAME : SUNRISE TRAVELS\r\n QUOTATION NO : 1\r\n LEAD NO : 200"
                           "\r\n ITINERARY : KERALA DELIGHT\r\n START DT : 01/06/2024\r\n END DT : 04/06/2024"
                           "\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ? ";
    EXPECT_EQ(AgentComb_Question(shown, false), " YOU ARE ABOUT COMBINE AGENT - QUOTATION " + values);
    EXPECT_EQ(AgentComb_Question(shown, true), " YOU ARE ABOUT DELETE AGENT - QUOTATION COMBINATION" + values);
}

// Combinations 4 and 5 are created on the first day, inside every range that is not reversed, so
// only their missing itinerary or quotation keeps them out of the results.
TEST_F(AgentCombinationTest, SearchByCreationDayAndParty)
{
    const QDate today(2024, 7, 1);
    data.addCombination(1, 10, 1, QDateTime(today, QTime(10, 0)));
    data.addCombination(2, 11, 2, QDateTime(today.addDays(1), QTime(23, 59)));
    data.addCombination(3, 10, 2, QDateTime(today.addDays(2), QTime(0, 0)));
    data.addCombination(4, 11, 3, QDateTime(today, QTime(11, 0))); // itinerary missing
    data.addCombination(5, 11, 77, QDateTime(today, QTime(12, 0))); // quotation missing

    struct Case {
        const char *what;
        QDate from, to;
        CombinationSearchOption option;
        QString party;
        QStringList expected;
    };
    using O = CombinationSearchOption;
    // An empty party box under the party option finds nothing; it does not widen the search to all
    // parties.
    const QList<Case> cases = {
        {"created today", today, today, O::All, "", {"1"}},
        {"23:59 on the to-date counts, the next day does not", today, today.addDays(1), O::All, "", {"2", "1"}},
        {"every day, highest number first", today, today.addDays(2), O::All, "", {"3", "2", "1"}},
        {"one party", today, today.addDays(2), O::PartyCode, " 10", {"3", "1"}},
        {"no party typed", today, today.addDays(2), O::PartyCode, "", {}},
        {"from after to", today.addDays(1), today, O::All, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CombinationSearchFilter filter{c.from, c.to, c.option, c.party};
        QStringList numbers;
        const Outcome read =
            AgentComb_Search(t.db(), filter, [&numbers](const QStringList &cells) { numbers << cells[0]; });
        // A search that finds nothing still succeeds, so the empty cases are checked for ok as
        // well.
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(numbers, c.expected);
    }

    QList<QStringList> rows;
    AgentComb_Search(t.db(), {today, today, O::All, {}}, [&rows](const QStringList &cells) { rows << cells; });
    ASSERT_EQ(rows.size(), 1);
    const DateText dates;
    // The tour dates appear here with their time of day, unlike in AgentComb_Quotation, which
    // gives the date alone.
    EXPECT_EQ(rows[0], (QStringList{"1", "SUNRISE TRAVELS", "1", "200", "KERALA DELIGHT",
                                    dates.dateTime("2024-06-01 00:00:00"), dates.dateTime("2024-06-04 00:00:00"), "2",
                                    "1", "ANITA - " + dates.dateTime("2024-07-01 10:00:00")}));
}

} // namespace
