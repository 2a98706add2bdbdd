/*
 * Exercises the status masters for leads, hotels, CBPT and CBPT operations, which share one set of
 * functions steered by a StatusMasterConfig. checkStatus judges a record as typed, with numbers
 * still held as text; saveStatus draws a code when the record's code is 0 and otherwise changes
 * that row; readStatus and readStatuses bring records back for the form and the list. The store
 * tests each open their own TestDatabase, so counters and codes start afresh. Only the lead master
 * limits its lock flag to one row, and that rule is part of the save.
 */
#include "db/counters.h"
#include "masters/status_config.h"
#include "masters/status_record.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// Order and colour parts are strings, as they come from the text boxes, so that a test can also
// pass unreadable ones. The code is not set here, and the defaults pass the checks.
StatusRecord record(const QString &name, const QString &order = "1", std::array<QString, 3> back = {"0", "0", "0"},
                    std::array<QString, 3> fore = {"0", "0", "0"})
{
    StatusRecord r;
    r.name = name;
    r.order = order;
    r.back = back;
    r.fore = fore;
    return r;
}

// Code 0 makes the next save add a row; any other code addresses an existing one.
StatusRecord leadRecord(const QString &name, const QString &lock, qint64 code = 0)
{
    StatusRecord r = record(name);
    r.code = code;
    r.locks["LEAD_LOCK"] = lock;
    return r;
}

// Reads the last code given out under a counter's name, which shows whether a save has drawn.
qint64 counter(const TestDatabase &t, const QString &code)
{
    return t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = ?", {code}).toLongLong();
}

} // namespace

TEST(StatusChecks, BlankNameAndEveryNumberBoxAreCheckedBeforeAnythingIsDrawn)
{
    struct Case {
        StatusRecord r;
        QString message;  // empty: accepted
        QString field;
    };
    const StatusMasterConfig &lead = leadStatusConfig();
    // Each refused record has one wrong box, so message and field can belong only to that box.
    // "99999999999" consists of digits but does not fit a 32-bit whole number.
    const QList<Case> cases = {
        {record(""), "PLEASE ENTER LEAD STATUS TYPE ....", "txt_Status"},
        {record("   "), "PLEASE ENTER LEAD STATUS TYPE ....", "txt_Status"},
        {record("OPEN", ""), "PLEASE ENTER A WHOLE NUMBER IN LEAD SLNO ....", "txt_SlNO"},
        {record("OPEN", "-"), "PLEASE ENTER A WHOLE NUMBER IN LEAD SLNO ....", "txt_SlNO"},
        {record("OPEN", "99999999999"), "PLEASE ENTER A WHOLE NUMBER IN LEAD SLNO ....", "txt_SlNO"},
        {record("OPEN", "1", {"", "0", "0"}), "PLEASE ENTER A WHOLE NUMBER IN BACK COLOR R ....", "txt_R"},
        {record("OPEN", "1", {"0", "-", "0"}), "PLEASE ENTER A WHOLE NUMBER IN BACK COLOR G ....", "txt_G"},
        {record("OPEN", "1", {"0", "0", "0"}, {"0", "0", " "}), "PLEASE ENTER A WHOLE NUMBER IN FORE COLOR B ....",
         "txt_FB"},
        // No range is held here: only the picker keeps components within 0..255.
        {record("OPEN", "-3", {"300", "-1", "007"}, {"999", "0", "0"}), "", ""},
    };
    for (const Case &c : cases) {
        const auto issue = checkStatus(lead, c.r);
        // An accepted record ends here, because there is no issue to compare further down. The
        // message is read only when the expectation has failed, and then an issue exists.
        if (c.message.isEmpty()) {
            EXPECT_FALSE(issue.has_value()) << issue->message.toStdString();
            continue;
        }
        // This has to be an ASSERT: the lines after it dereference the issue.
        ASSERT_TRUE(issue.has_value()) << c.message.toStdString();
        EXPECT_EQ(issue->message, c.message);
        EXPECT_EQ(issue->field, c.field);
    }
    // The rules are shared, but the wording comes from the configuration; both CBPT masters use
    // the same text.
    EXPECT_EQ(checkStatus(hotelStatusConfig(), record(""))->message, "PLEASE ENTER HOTEL STATUS TYPE ....");
    EXPECT_EQ(checkStatus(cbptStatusConfig(), record(" "))->message, "PLEASE ENTER CBPT STATUS TYPE ....");
    EXPECT_EQ(checkStatus(cbptOpsStatusConfig(), record(""))->message, "PLEASE ENTER CBPT STATUS TYPE ....");
    EXPECT_EQ(checkStatus(hotelStatusConfig(), record("X", "-"))->message,
              "PLEASE ENTER A WHOLE NUMBER IN HOTEL SLNO ....");
}

TEST(StatusChecks, ConfirmationAndColourTexts)
{
    EXPECT_EQ(confirmText(leadStatusConfig(), "  OPEN "),
              " YOU ARE ABOUT TO UPDATUS LEAD STATUS \r\n STATUS : OPEN\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_TRUE(confirmText(cbptOpsStatusConfig(), "X").startsWith(" YOU ARE ABOUT TO UPDATUS CBPT STATUS \r\n STATUS : X\r\n"));
    // Each part is trimmed before joining, so blanks typed into a box do not reach the stored
    // colour text.
    EXPECT_EQ(rgbText({" 10", "20 ", "30"}), "10,20,30");
    EXPECT_EQ(rgbText({"0", "128", "255"}), "0,128,255");

    struct Case {
        std::array<QString, 3> parts;
        std::optional<QColor> colour;
    };
    // The list is lenient with values that the check lets through: each part is trimmed and
    // limited to 0 to 255, so {"999", " 0 ", "256"} paints as 255, 0, 255. One unreadable part is
    // enough to give no colour at all.
    const QList<Case> cases = {
        {{"10", "20", "30"}, QColor(10, 20, 30)},
        {{"999", " 0 ", "256"}, QColor(255, 0, 255)},  // above 255 counts as 255
        {{"-5", "0", "0"}, QColor(0, 0, 0)},           // below 0 as 0
        {{"", "0", "0"}, std::nullopt},                // unreadable: left unpainted
        {{"0", "x", "0"}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listColour(c.parts), c.colour) << rgbText(c.parts).toStdString();
}

TEST(StatusStore, NewStatusDrawsOnceAndASecondSaveChangesTheSameRow)
{
    TestDatabase t;
    const StatusMasterConfig &lead = leadStatusConfig();
    StatusRecord r = leadRecord("  FOLLOW UP ", "N");
    r.order = "5";
    r.back = {"10", "20", "30"};
    r.fore = {"255", "255", "0"};
    // The record's code is still 0, so this save inserts. The drawn code comes back in the result
    // and has to be copied into the record before it can be changed.
    const StatusSave first = saveStatus(t.db(), lead, r, "CLERK ONE");
    ASSERT_TRUE(first.outcome.ok) << first.outcome.error.toStdString();
    EXPECT_EQ(first.code, 1);
    EXPECT_EQ(counter(t, "LEADSTAT"), 1);
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 1").toString(), "FOLLOW UP");
    // Each colour is stored twice, as joined text and as single numbers, and both forms must come
    // from the same parts.
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR FROM M_TBL_LEADSTATUS").toString(), "10,20,30");
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR_F FROM M_TBL_LEADSTATUS").toString(), "255,255,0");
    EXPECT_EQ(t.scalar("SELECT L_GREEN FROM M_TBL_LEADSTATUS").toInt(), 20);
    EXPECT_EQ(t.scalar("SELECT L_F_BLUE FROM M_TBL_LEADSTATUS").toInt(), 0);
    EXPECT_EQ(t.scalar("SELECT LEAD_SLNO FROM M_TBL_LEADSTATUS").toInt(), 5);
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_LEADSTATUS").toString(), "CLERK ONE");
    const QString createdOn = t.scalar("SELECT CREATED_ON FROM M_TBL_LEADSTATUS").toString();
    EXPECT_FALSE(createdOn.isEmpty());

    // With the code set, the same record now addresses row 1. If this were left out, the next save
    // would add a second status.
    r.code = first.code;
    r.name = "FOLLOW-UP";
    r.back = {"1", "2", "3"};
    const StatusSave second = saveStatus(t.db(), lead, r, "CLERK TWO");
    ASSERT_TRUE(second.outcome.ok) << second.outcome.error.toStdString();
    EXPECT_EQ(second.code, 1);
    EXPECT_EQ(counter(t, "LEADSTAT"), 1) << "a second save draws nothing";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS").toInt(), 1);
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS").toString(), "FOLLOW-UP");
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR FROM M_TBL_LEADSTATUS").toString(), "1,2,3");
    // A change replaces the updating user and leaves the creating one alone.
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_LEADSTATUS").toString(), "CLERK ONE");
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_LEADSTATUS").toString(), "CLERK TWO");

    // Reading gives the numbers back as text, ready for the boxes. A code without a row is
    // reported as not found, a result of its own.
    const auto shown = readStatus(t.db(), lead, 1);
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->name, "FOLLOW-UP");
    EXPECT_EQ(shown->back, (std::array<QString, 3>{"1", "2", "3"}));
    EXPECT_EQ(shown->locks.value("LEAD_LOCK"), "N");
    EXPECT_TRUE(readStatus(t.db(), lead, 99).isNotFound());
}

TEST(StatusStore, LeadLockRuleLeavesOneLockStatus)
{
    TestDatabase t;
    const StatusMasterConfig &lead = leadStatusConfig();
    // A takes the lock, B takes it over from A, and C with "N" leaves B alone. This leaves N, Y, N
    // for codes 1 to 3.
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("A", "Y"), "U").outcome.ok);
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("B", "Y"), "U").outcome.ok);
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("C", "N"), "U").outcome.ok);
    const auto lockOf = [&](int code) {
        return t.scalar("SELECT LEAD_LOCK FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = ?", {code}).toString();
    };
    EXPECT_EQ(lockOf(1), "N");
    EXPECT_EQ(lockOf(2), "Y");
    EXPECT_EQ(lockOf(3), "N");

    // Saving the only lock status with "N" leaves the table without one.
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("B", "N", 2), "U").outcome.ok);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS WHERE LEAD_LOCK = 'Y'").toInt(), 0);
    // Re-saving an existing status with "Y" takes the lock from nobody else.
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("A", "Y", 1), "U").outcome.ok);
    EXPECT_EQ(lockOf(1), "Y");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS WHERE LEAD_LOCK = 'Y'").toInt(), 1);
}

TEST(StatusStore, AFailingLockRuleWritesNeitherTheRowNorTheOtherFlags)
{
    TestDatabase t;
    const StatusMasterConfig &lead = leadStatusConfig();
    // Row A must hold the lock before the trigger exists, so that saving B has something to take
    // away.
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("A", "Y"), "U").outcome.ok);
    // Refuse taking the lock off row A, so the lock statement fails after the row.
    if (t.onPostgres()) {
        // Only a change from 'Y' to 'N' is refused. Inserting B fires no update trigger, so the
        // row is written first and the save fails at the lock rule.
        t.exec("CREATE FUNCTION keep_lock() RETURNS trigger AS $$ BEGIN "
               "IF OLD.LEAD_LOCK = 'Y' AND NEW.LEAD_LOCK = 'N' THEN RAISE EXCEPTION 'lock kept'; END IF; "
               "RETURN NEW; END $$ LANGUAGE plpgsql");
        t.exec("CREATE TRIGGER keep_lock BEFORE UPDATE ON M_TBL_LEADSTATUS FOR EACH ROW EXECUTE FUNCTION keep_lock()");
    } else {
        // SQLite puts the condition into the trigger, and ABORT hands its text back as the
        // statement's error.
        t.exec("CREATE TRIGGER keep_lock BEFORE UPDATE OF LEAD_LOCK ON M_TBL_LEADSTATUS "
               "WHEN OLD.LEAD_LOCK = 'Y' AND NEW.LEAD_LOCK = 'N' BEGIN SELECT RAISE(ABORT, 'lock kept'); END");
    }
    const StatusSave saved = saveStatus(t.db(), lead, leadRecord("B", "Y"), "U");
    EXPECT_FALSE(saved.outcome.ok);
    EXPECT_TRUE(saved.outcome.error.contains("lock kept")) << saved.outcome.error.toStdString();
    // The draw is not undone with the row: the counter stays at 2, and the code is returned so
    // that a repeated save can use it instead of drawing another. This differs from a code already
    // in use, which is given back as 0.
    EXPECT_EQ(saved.code, 2) << "the drawn code stays with the form";
    EXPECT_EQ(counter(t, "LEADSTAT"), 2);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS").toInt(), 1) << "the new row went with the rule";
    EXPECT_EQ(t.scalar("SELECT LEAD_LOCK FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 1").toString(), "Y");
}

TEST(StatusStore, OtherMastersHaveNoLockRule)
{
    TestDatabase t;
    const StatusMasterConfig &hotel = hotelStatusConfig();
    StatusRecord a = record("CONFIRMED");
    a.locks["HOTEL_LOCK"] = "Y";
    StatusRecord b = record("CANCELLED");
    b.locks["HOTEL_LOCK"] = "Y";
    ASSERT_TRUE(saveStatus(t.db(), hotel, a, "U").outcome.ok);
    ASSERT_TRUE(saveStatus(t.db(), hotel, b, "U").outcome.ok);
    // Both hotel rows keep their flag, since saving the second one does not clear the first as it
    // would for leads.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_HOTELSTATUS WHERE HOTEL_LOCK = 'Y'").toInt(), 2);
    EXPECT_EQ(counter(t, "HOTLSTAT"), 2);

    const StatusMasterConfig &cbpt = cbptStatusConfig();
    StatusRecord c = record("PAID", "2", {"0", "128", "255"});
    // CBPT statuses carry several flags, and LCK_LEAD is set in both records to show that none is
    // exclusive.
    c.locks = {{"LCK_LEAD", "Y"}, {"LCK_QUOT", "Y"}, {"LCK_CBPT", "Y"}};  // the rest left empty
    StatusRecord d = record("CLOSED");
    d.locks = {{"LCK_LEAD", "Y"}, {"LCK_PAYMENT", "Y"}};
    ASSERT_TRUE(saveStatus(t.db(), cbpt, c, "U").outcome.ok);
    ASSERT_TRUE(saveStatus(t.db(), cbpt, d, "U").outcome.ok);
    const auto first = readStatus(t.db(), cbpt, 1);
    ASSERT_TRUE(first.isFound());
    EXPECT_EQ(first->locks.value("LCK_LEAD"), "Y") << "several statuses may carry the same flag";
    EXPECT_EQ(first->locks.value("LCK_QUOT"), "Y");
    EXPECT_EQ(first->locks.value("LCK_CBPT"), "Y");
    EXPECT_EQ(first->locks.value("LCK_MONEYRCPT"), "N") << "an empty flag is written as N";
    EXPECT_EQ(first->locks.value("LCK_ANCP03"), "N");
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR FROM M_TBL_CBPT_STATUS WHERE CBPTSTATUS_CODE = 1").toString(), "0,128,255");
    EXPECT_EQ(readStatus(t.db(), cbpt, 2)->locks.value("LCK_PAYMENT"), "Y");

    StatusRecord e = record("ON TOUR", "1", {"10", "20", "30"});
    ASSERT_TRUE(saveStatus(t.db(), cbptOpsStatusConfig(), e, "U").outcome.ok);
    // The operations master counts under its own name, so the two CBPT saves above leave its
    // counter untouched and the first code is 1.
    EXPECT_EQ(counter(t, "CBPTSTAT_OPS"), 1);
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR FROM M_TBL_CBPT_STATUS_OPS WHERE CBPTSTATUS_CODE_O = 1").toString(),
              "10,20,30");
}

TEST(StatusStore, SeedRowsWithCodeZeroAreListedButNeverRewritten)
{
    TestDatabase t;
    // The lead table starts empty, while the other three each start with one row of code 0, so
    // only those are walked through.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS").toInt(), 0);
    for (const StatusMasterConfig *config : {&hotelStatusConfig(), &cbptStatusConfig(), &cbptOpsStatusConfig()}) {
        const QList<StatusRecord> list = readStatuses(t.db(), *config).value();
        ASSERT_EQ(list.size(), 1) << config->table.toStdString();
        EXPECT_EQ(list[0].code, 0);
        const QString seedName = list[0].name;

        // Shown and saved: code 0 marks a new status, so a new one is added.
        StatusRecord shown = list[0];
        shown.name = "CHANGED";
        const StatusSave saved = saveStatus(t.db(), *config, shown, "U");
        ASSERT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
        EXPECT_EQ(saved.code, 1);
        EXPECT_EQ(readStatus(t.db(), *config, 0)->name, seedName);
        EXPECT_EQ(readStatus(t.db(), *config, 1)->name, "CHANGED");
    }
}

TEST(StatusStore, ANewStatusNeverOverwritesAnotherWhenTheCounterIsBehind)
{
    TestDatabase t;
    const StatusMasterConfig &lead = leadStatusConfig();
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("KEEP ME", "N"), "U").outcome.ok);
    // Sets the counter back to 0 while code 1 is in use, so the next draw clashes with an existing
    // row.
    ASSERT_TRUE(Save_Counter(t.db(), "LEADSTAT", 0).ok);
    const StatusSave saved = saveStatus(t.db(), lead, leadRecord("NEW ONE", "N"), "U");
    EXPECT_FALSE(saved.outcome.ok);
    // Told as the counter fault it is, in the program's words on every engine.
    EXPECT_EQ(saved.outcome.error,
              "CODE 1 IS ALREADY IN USE: THE COUNTER LEADSTAT STANDS BELOW THE CODES IN USE. NOTHING WAS SAVED ....");
    EXPECT_EQ(saved.code, 0) << "the code in use is given back, so that the next save draws afresh";
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 1").toString(), "KEEP ME");

    // The refused save has still moved the counter to 1, so this one draws 2 and succeeds.
    const StatusSave again = saveStatus(t.db(), lead, leadRecord("NEW ONE", "N"), "U");
    ASSERT_TRUE(again.outcome.ok) << again.outcome.error.toStdString();
    EXPECT_EQ(again.code, 2);
}

TEST(StatusList, OrderedByOrderNumberWithTheMastersColumns)
{
    TestDatabase t;
    const StatusMasterConfig &lead = leadStatusConfig();
    ASSERT_TRUE(saveStatus(t.db(), lead, leadRecord("LATE", "N"), "U").outcome.ok);
    StatusRecord early = leadRecord("EARLY", "Y");
    // The order is sorted as a number and may be negative: -2 comes before the 1 that the other
    // two records have.
    early.order = "-2";
    ASSERT_TRUE(saveStatus(t.db(), lead, early, "U").outcome.ok);
    // LATE and SAME share order 1, so the checks look only at the first row and do not rely on how
    // the two are arranged.
    StatusRecord same = leadRecord("SAME", "N");
    ASSERT_TRUE(saveStatus(t.db(), lead, same, "U").outcome.ok);
    const QList<StatusRecord> list = readStatuses(t.db(), lead).value();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, "EARLY");
    // The cells leave out the narrow first column, which has an empty caption: six cells stand
    // against seven captions. Cell 0 is therefore the order number, and cell 2 is the code, 2
    // because EARLY was saved second.
    const QStringList cells = listCells(lead, list[0]);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0], "-2");
    EXPECT_EQ(cells[2], "2");
    EXPECT_EQ(cells[3], "Y");
    EXPECT_TRUE(cells[4].startsWith("U - "));
    EXPECT_EQ(listCaptions(lead), (QStringList{"", "SLNO", "STATUS", "CODE", "LOCK", "CREATED BY - ON",
                                               "UPDATE BY - ON"}));
    EXPECT_EQ(listWidths(lead), (QList<int>{120, 800, 2500, 900, 800, 4000, 4000}));
    // Masters other than leads show no LOCK column, so captions and widths both shrink from seven
    // to six. The two lists must stay equally long, as a width belongs to the caption at the same
    // position.
    EXPECT_EQ(listCaptions(cbptStatusConfig()),
              (QStringList{"", "SLNO", "STATUS", "CODE", "CREATED BY - ON", "UPDATE BY - ON"}));
    EXPECT_EQ(listWidths(cbptOpsStatusConfig()), (QList<int>{120, 800, 2500, 900, 4000, 4000}));
}
