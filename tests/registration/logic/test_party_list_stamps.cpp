/*
 * Checks the creation and update texts of the party list against a reference written in Qt. The
 * test stores parties whose stamps take different forms, reads them through PartyList_Rows and
 * compares each row with what legacyStamp makes of the same stored value. The reference uses the
 * system locale, so the expected texts follow the machine that runs the test.
 */
#include "db/dialect.h"
#include "registration/party_list.h"
#include "support/database_fixture.h"
#include <gtest/gtest.h>

namespace {

QString legacyStamp(const QVariant &value)
{
    if (value.isNull())
        return {};
    // A text that gives no valid date-time is shown as it was stored, without outer spaces: "NOT A
    // DATE " becomes "NOT A DATE".
    const QDateTime stamp = dialect::dateTimeFrom(value);
    return stamp.isValid() ? QLocale::system().toString(stamp, QLocale::ShortFormat) : value.toString().trimmed();
}

class PartyListStamps : public DatabaseFixture {};

// Each party's "by - on" texts, read back from the engine, are the ones the
// list wrote when it parsed every stamp to a date-time of its own.
TEST_F(PartyListStamps, EveryStoredFormShowsAsBefore)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL')");
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES (1, 10, 100, 'KOCHI')");
    struct Stamps {
        const char *createdOn; // within the listed days
        QVariant updateOn;
    };
    const QList<Stamps> parties = {
        {"2024-03-05 00:00:00", QString("2024-03-06 00:00:00")}, // midnights keep their time
        {"2024-03-05 14:07:09", QString("2024-03-06")},          // the day alone
        {"2024-03-06 09:30:00", QString("2024-03-06 23:59:59")},
        {"2024-03-07 00:00:01", QString("2024-02-30 10:00:00")}, // no such day
        {"2024-03-07 12:00:00", QString("NOT A DATE ")},
        {"2024-03-08 18:45:00", QString("")},
        {"2024-03-08 08:05:00", QVariant()}, // NULL
    };
    // Codes run from 1 in list order. The user names are stored with a stray space to show that
    // the list trims them.
    for (int i = 0; i < parties.size(); ++i)
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE, "
               "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, 1, 1, 10, 100, 'ANNA ', ?, ' BEN', ?)",
               {i + 1, QString("PARTY %1").arg(i + 1), QString(parties[i].createdOn), parties[i].updateOn});

    // Both end days count in full: the stamp at midnight on the 5th and the one at 18:45 on the
    // 8th are both expected.
    const auto rows = PartyList_Rows(t.db(), {QDate(2024, 3, 5), QDate(2024, 3, 8)});
    ASSERT_TRUE(rows.isFound()) << rows.error().toStdString();
    ASSERT_EQ(rows.value().size(), parties.size());
    for (const PartyListRow &row : rows.value()) {
        // The code leads back to the stored stamps, so the comparison does not depend on the order
        // of the rows.
        const Stamps &stored = parties.at(row.code.toInt() - 1);
        EXPECT_EQ(row.createdByOn, "ANNA - " + legacyStamp(QString(stored.createdOn))) << stored.createdOn;
        // For a NULL stamp the reference is empty, and the text ends after the dash: "BEN - ".
        EXPECT_EQ(row.updateByOn, "BEN - " + legacyStamp(stored.updateOn)) << stored.updateOn.toString().toStdString();
    }
}

} // namespace
