/*
 * Drives the hotel line dialog as a user would, by typing, keys and toolbar buttons, and checks
 * its labels, grid, messages, stored rows and calls back to the quotation. The fixture seeds the
 * masters before a dialog opens, because the dialog fills its lists on opening. Button 2 starts a
 * new line, 3 saves and 4 deletes; save and delete ask first and take their answer from a queue
 * set beforehand. A save stores a 'QGBL02' row for the line and a 'QGBL03' row for each night,
 * then tells the host to reload.
 */
#include "app/money.h"
#include "app/vb_grid.h"
#include "quotation/lines/frm_BQ_AddHotel.h"
#include "recording_host.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <memory>

namespace {

// Masters a hotel line points to: room types DELUXE (1) and SUITE (2), meal
// plans CP (1) and MAP (2), hotels 501 SEA VIEW (KERALA, KOCHI) and 502 HILL
// INN (KERALA, MUNNAR), and 503 NO PLACE whose place row is missing. The
// quotation is number 7 (RecordingHost), journey from 10 January 2027.
class HotelLineForm : public FormFixture {
protected:
    // The seeding order follows the references, from country down to hotel. Hotel 503 points to
    // place 999, which is not seeded, to stand for a hotel whose place cannot be found.
    HotelLineForm()
    {
        t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE'), (2, 'SUITE')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP'), (2, 'MAP')");
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL')");
        t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')");
        t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA')");
        t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
               "(1, 10, 100, 'KOCHI'), (1, 10, 101, 'MUNNAR')");
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, "
               "PLACE_CODE) VALUES (501, 'SEA VIEW', 1, 1, 10, 100), (502, 'HILL INN', 1, 1, 10, 101), "
               "(503, 'NO PLACE', 1, 1, 10, 999)");
        // Queues Yes for several questions in advance; a test that wants another answer replaces
        // the list before pressing.
        messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
    }

    // Seed or delete master rows before calling this if the lists should show the change from the
    // start.
    std::unique_ptr<frm_BQ_AddHotel> open()
    {
        auto form = std::make_unique<frm_BQ_AddHotel>(context, host);
        form->show();
        return form;
    }
    // The dialog puts a blank before a label's value, which is why the expected texts read " 7" or
    // " 0.00". A cleared label is wholly empty.
    static QString text(QWidget *form, const char *label) { return child<QLabel>(form, label)->text(); }
    static QLineEdit *box(QWidget *form, const char *name) { return child<QLineEdit>(form, name); }
    static QDateEdit *picker(QWidget *form, const char *name) { return child<QDateEdit>(form, name); }

    // Picks hotel 501 with Enter and prices 2 rooms at 1500.50 and 1 extra bed at 700.
    void fillLine(QWidget *form, const char *hotel = "501")
    {
        // Typing alone does not look up the hotel; the Enter that follows fills in its name and
        // place. One night then costs 2 x 1500.50 + 700 = 3701.00, the base of the totals below:
        // 7402.00 for two nights and 11103.00 for three.
        typeInto(box(form, "txt_HotelCode"), hotel);
        QTest::keyClick(box(form, "txt_HotelCode"), Qt::Key_Return);
        typeInto(box(form, "txt_RoomType2"), "SEA FACING");
        typeInto(box(form, "txt_NoOfRooms"), "2");
        typeInto(box(form, "txt_RoomRate"), "1500.50");
        typeInto(box(form, "txt_NoOfExtrBed"), "1");
        typeInto(box(form, "txt_ExtBedRate"), "700");
    }
    // Without a condition this counts line rows and night rows together. The condition is joined
    // after an AND, so one containing OR needs its own brackets.
    qint64 rows(const QString &where = "1 = 1")
    {
        return count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_NO = 7 AND " + where);
    }

    // Shared by the dialogs of a test; its call list keeps growing until the test clears it.
    RecordingHost host;
};

// A new line carries number 0 and the quotation's own identity, and proposes one night from the
// journey start: 10 to 11 January.
TEST_F(HotelLineForm, ANewLineStartsAtTheJourneyWithEverythingZero)
{
    auto form = open();
    EXPECT_EQ(form->windowTitle(), "ADD HOTELS DETAILS");
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 0");
    EXPECT_EQ(text(form.get(), "lbl_DocNO"), " 7");
    EXPECT_EQ(text(form.get(), "lbl_LeadNO"), " 15");
    EXPECT_EQ(text(form.get(), "lbl_ItineraryNO"), " 3");
    EXPECT_EQ(text(form.get(), "lbl_DocCode"), " QGBL01");
    EXPECT_EQ(picker(form.get(), "txt_TourDt")->date(), QDate(2027, 1, 10));
    EXPECT_EQ(picker(form.get(), "txt_ChkOtDt")->date(), QDate(2027, 1, 11));
    for (const char *label : {"lbl_Days", "lbl_Day_Room", "lbl_Day_RoomSngl", "lbl_Day_Ext", "lbl_Day_CWB", "lbl_Day_CNB"})
        EXPECT_EQ(text(form.get(), label), " 1") << label;
    for (const char *label : {"lbl_RoomTotal", "lbl_CNBTotal", "lbl_TotalAmt"})
        EXPECT_EQ(text(form.get(), label), " 0.00") << label;
    EXPECT_EQ(box(form.get(), "txt_RoomRate")->text(), "0.00");
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_RoomType")->currentText(), "DELUXE");
    EXPECT_EQ(text(form.get(), "lbl_RoomTypeCode"), " 1");
    EXPECT_EQ(text(form.get(), "lbl_MealTypeCode"), " 1");

    // Row 0 is the heading and the last row is an empty one, so a grid without lines has two rows.
    // Column 2 holds the line number, and its blank marks the empty row.
    auto *grid = child<VbGrid>(form.get(), "GridHotel");
    EXPECT_EQ(grid->columnCount(), 33);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->textMatrix(0, 14), "SNG ROOM ");
    EXPECT_EQ(grid->textMatrix(1, 10), "0.00");
    EXPECT_EQ(grid->textMatrix(1, 11), "0");
    EXPECT_EQ(grid->textMatrix(1, 2), "");
    emit grid->rowPicked(1);
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 0") << "the empty row recalls nothing";
}

// Follows the totals as fields change, without saving. The dates go first, since the nights
// multiply every group.
TEST_F(HotelLineForm, PricingFollowsEveryChange)
{
    auto form = open();
    // The window has to be active, as the later steps depend on fields really gaining and losing
    // the focus.
    showActive(form.get());
    child<QComboBox>(form.get(), "Cmb_MealType")->setCurrentText("MAP");
    EXPECT_EQ(text(form.get(), "lbl_MealTypeCode"), " 2");
    picker(form.get(), "txt_ChkOtDt")->setDate(QDate(2027, 1, 13));
    fillLine(form.get());
    // Three nights from 10 to 13 January: 2 x 1500.50 x 3 = 9003.00 and 1 x 700 x 3 = 2100.00,
    // together 11103.00.
    EXPECT_EQ(text(form.get(), "lbl_Days"), " 3");
    EXPECT_EQ(text(form.get(), "lbl_RoomTotal"), " 9003.00");
    EXPECT_EQ(text(form.get(), "lbl_ExtraBedTotal"), " 2100.00");
    EXPECT_EQ(text(form.get(), "lbl_TotalAmt"), " 11103.00");

    // A blank count keeps its group's total until the field is left.
    QLineEdit *rooms = box(form.get(), "txt_NoOfRooms");
    typeInto(rooms, "");
    EXPECT_EQ(text(form.get(), "lbl_RoomTotal"), " 9003.00");
    // Moving the focus away turns the blank into 0, and only then does the group's total fall to
    // zero.
    box(form.get(), "txt_RoomRate")->setFocus();
    EXPECT_EQ(rooms->text(), "0");
    EXPECT_EQ(text(form.get(), "lbl_RoomTotal"), " 0.00");
    EXPECT_EQ(text(form.get(), "lbl_TotalAmt"), " 2100.00");

    // A negative count is accepted and lowers the line: -9003.00 + 2100.00 = -6903.00.
    typeInto(rooms, "-2");
    EXPECT_EQ(text(form.get(), "lbl_TotalAmt"), " -6903.00");

    // A rate left reads with two decimals; a second point cannot be typed.
    QLineEdit *rate = box(form.get(), "txt_CWBRate");
    // The second point is dropped as it is typed and the digits after it are kept, hence 12.55.
    typeInto(rate, "12.5.5");
    EXPECT_EQ(rate->text(), "12.55");
    typeInto(rate, "1500");
    rooms->setFocus();
    EXPECT_EQ(rate->text(), "1500.00");

    // A check-out on or before the check-in moves to the day after it.
    picker(form.get(), "txt_ChkOtDt")->setDate(QDate(2027, 1, 5));
    // The check-in is still 10 January, so 5 January is replaced by the 11th and the nights fall
    // to 1.
    EXPECT_EQ(picker(form.get(), "txt_ChkOtDt")->date(), QDate(2027, 1, 11));
    EXPECT_EQ(text(form.get(), "lbl_Day_CNB"), " 1");
    // Moving the check-in past the check-out applies the same rule from the other side.
    picker(form.get(), "txt_TourDt")->setDate(QDate(2027, 1, 20));
    EXPECT_EQ(picker(form.get(), "txt_ChkOtDt")->date(), QDate(2027, 1, 21));
}

// Covers the three outcomes of the code field: Enter on a known code fills name and place and
// moves on, leaving by Tab changes nothing, and Enter on a code that cannot be resolved clears
// both labels.
TEST_F(HotelLineForm, HotelIsLookedUpByEnterOnly)
{
    auto form = open();
    showActive(form.get());
    QLineEdit *code = box(form.get(), "txt_HotelCode");
    typeInto(code, "501");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(text(form.get(), "lbl_HotelName"), " SEA VIEW");
    EXPECT_EQ(text(form.get(), "lbl_Destination"), " KERALA, KOCHI");
    // Pending events are handled first, so the check sees where the focus has settled.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(form.get(), "Cmb_RoomType"));

    typeInto(code, "502");
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(text(form.get(), "lbl_HotelName"), " SEA VIEW") << "leaving without Enter keeps the shown hotel";

    // 503 exists but lacks its place row, and 999 does not exist at all; both are treated as not
    // found, and neither raises a message.
    for (const char *missing : {"503", "999"}) {
        typeInto(code, missing);
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(text(form.get(), "lbl_HotelName"), "") << missing;
        EXPECT_EQ(text(form.get(), "lbl_Destination"), "") << missing;
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Follows one save from the question to the stored rows, then a second save of the same line and a
// new one after it.
TEST_F(HotelLineForm, SaveWritesTheLineItsNightsAndCallsTheQuotationBack)
{
    auto form = open();
    picker(form.get(), "txt_ChkOtDt")->setDate(QDate(2027, 1, 13));
    fillLine(form.get());
    press(form.get(), 3);

    ASSERT_EQ(messages.shown.size(), 2);
    // The dates in the question use the system's short format, so the expected text is built
    // through the same locale and holds on machines with other settings.
    EXPECT_EQ(messages.shown[0].text,
              QStringList({" YOU ARE ABOUT UPDATE HOTEL DETAILS ... ",
                           " CHK-IN  DT : " + QLocale::system().toString(QDate(2027, 1, 10), QLocale::ShortFormat),
                           " CHK-OT  DT : " + QLocale::system().toString(QDate(2027, 1, 13), QLocale::ShortFormat),
                           " HOTEL NAME : SEA VIEW", " PLACE : KERALA, KOCHI", " ROOM TYPE : DELUXE",
                           " ROOM TYPE-2 : SEA FACING", " MEAL TYPE : CP", " TOTAL AMOUNT : 11103.00",
                           " ARE YOU SURE WANT TO PROCEED (Y/N) ?"})
                  .join("\r\n"));
    EXPECT_TRUE(messages.shown[1].text.startsWith(" UPDATION OF HOTEL DETAILS SUCCESSFULLY DONE ... \r\n"));
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 1");
    // The order counts: the hotel grid is reloaded before the summary, and the quotation is saved
    // last.
    EXPECT_EQ(host.calls, QStringList({"Load_HotelGrid", "Load_GridSummary", "Save_Transaction"}));

    EXPECT_EQ(rows("DOC_CODE = 'QGBL02' AND ACC_CODE = 1 AND ACCOUNT_DESC = 'HOTEL' AND HOTEL_CODE = 501 "
                   "AND HOTEL_NAME = 'SEA VIEW' AND HOTEL_PLACE = 'KERALA, KOCHI' AND ROOMTYPE_CODE = 1 "
                   "AND ROOM_TYPE = 'SEA FACING' AND MEALPLAN_CODE = 1 AND NOOF_ROOM = 2 AND ROOM_RATE = 1500.5 "
                   "AND DAYS_ROOM = 3 AND TOTL_ROOMCOST = 9003 AND TOTL_EXTRABEDCOST = 2100 AND DAYS_CNB = 3 "
                   "AND TOTAL_AMOUNT = 11103 AND LEAD_NO = 15 AND ITINERARY_NO = 3 AND CREATED_BY = 'ANITA'"),
              1);
    // Each of the three nights carries the total of the whole stay, not a third of it.
    EXPECT_EQ(rows("DOC_CODE = 'QGBL03' AND ACC_CODE = 1 AND TOTAL_AMOUNT = 11103"), 3);

    // Heading, the saved line and the empty last row make three. Column 1 is the position in the
    // list and column 2 the line number; they agree here only because there is one line.
    auto *grid = child<VbGrid>(form.get(), "GridHotel");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->textMatrix(1, 1), "1");
    EXPECT_EQ(grid->textMatrix(1, 2), "1");
    EXPECT_EQ(grid->textMatrix(1, 5), "SEA VIEW");
    EXPECT_EQ(grid->textMatrix(1, 7), "DELUXE");
    EXPECT_EQ(grid->textMatrix(1, 10), "1500.50");
    EXPECT_EQ(grid->textMatrix(1, 30), "11103.00");
    EXPECT_TRUE(grid->textMatrix(1, 32).startsWith("ANITA - "));
    EXPECT_EQ(grid->textMatrix(2, 2), "");

    // Saving again rewrites the same line; New then proposes the latest check-out.
    typeInto(box(form.get(), "txt_NoOfRooms"), "3");
    press(form.get(), 3);
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 1");
    EXPECT_EQ(rows("DOC_CODE = 'QGBL02'"), 1);
    // Three rooms now: 3 x 1500.50 x 3 = 13504.50, and with the extra bed's 2100.00 that makes
    // 15604.50.
    EXPECT_EQ(rows("DOC_CODE = 'QGBL02' AND NOOF_ROOM = 3 AND TOTAL_AMOUNT = 15604.5"), 1);
    press(form.get(), 2);
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 0");
    // The stay just saved ends on the 13th, so the next one is proposed from that day, for one
    // night.
    EXPECT_EQ(picker(form.get(), "txt_TourDt")->date(), QDate(2027, 1, 13));
    EXPECT_EQ(picker(form.get(), "txt_ChkOtDt")->date(), QDate(2027, 1, 14));
}

// An empty master's list says where its entries are made, and so does the
// refusal it causes: the dialog is modal, and closing it to add them would
// lose what was typed. Filled again, the list shows its entries alone.
TEST_F(HotelLineForm, AnEmptyMastersListAndItsRefusalSayWhereItsEntriesAreMade)
{
    struct Case {
        const char *table, *list, *entry, *entries, *refusal, *refill;
        // Points to the loader of the case's own list, so one loop can refill either master and
        // reload only the list it concerns.
        void (frm_BQ_AddHotel::*load)();
    };
    const Case cases[] = {
        {"M_TBL_HOTELROOMTYPE", "Cmb_RoomType", "ROOM TYPE", "room types",
         "CANNOT PROCEED, PLEASE SELECT ROOM TYPE PROPERLY ...",
         "INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')", &frm_BQ_AddHotel::Load_RoomType},
        {"M_TBL_MEALPLAN", "Cmb_MealType", "MEAL PLAN", "meal plans", "PLEASE SELECT MEAL TYPE FROM LIST ....",
         "INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP')", &frm_BQ_AddHotel::Load_MealPlan},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // Emptied before the dialog opens, so that the list is already empty when it is first
        // filled.
        t.exec(QString("DELETE FROM %1").arg(c.table));
        auto form = open();
        const QString where =
            QString("No %1 yet: an administrator adds them in MASTER > HOTELS > %2.").arg(c.entries, c.entry);
        auto *list = child<QComboBox>(form.get(), c.list);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->placeholderText(), QString("None yet: see ") + c.entry);
        EXPECT_EQ(list->toolTip(), where);
        // The rest of the line is filled in so that the earlier checks pass and the empty list is
        // the one that refuses.
        fillLine(form.get());
        messages.shown.clear();
        press(form.get(), 3);
        // The refusal is followed by a blank line and the same sentence that the list shows as its
        // tool tip, so the two must be changed together.
        EXPECT_EQ(messages.texts(), QStringList{c.refusal + ("\n\n" + where)});
        EXPECT_EQ(rows(), 0);

        // The dialog stays open while the master is filled again; reloading the list must clear
        // both hints.
        t.exec(c.refill);
        (form.get()->*c.load)();
        EXPECT_EQ(list->placeholderText(), "");
        EXPECT_EQ(list->toolTip(), "");
    }
}

// Removes one obstacle at a time and expects the next check to speak, which fixes their order:
// hotel, meal type, second room type, then the counts. Refusals must leave the table, the counter
// and the host untouched.
TEST_F(HotelLineForm, ChecksRefuseInOrderAndWriteNothing)
{
    // With no meal plans and no hotel chosen, two checks would fail on the first save, which shows
    // that just the first one is reported.
    t.exec("DELETE FROM M_TBL_MEALPLAN");
    auto form = open();
    press(form.get(), 3);
    EXPECT_EQ(messages.texts(), QStringList{"CANNOT PROCEED, PLEASE ENTER HOTEL NAME ...."})
        << "only the first failing check speaks";

    fillLine(form.get());
    messages.shown.clear();
    press(form.get(), 3);
    EXPECT_EQ(messages.texts(), QStringList{"PLEASE SELECT MEAL TYPE FROM LIST ....\n\nNo meal plans yet: an "
                                            "administrator adds them in MASTER > HOTELS > MEAL PLAN."});

    t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP')");
    form->Load_MealPlan();
    // Blanks alone count as an empty room type.
    typeInto(box(form.get(), "txt_RoomType2"), "  ");
    messages.shown.clear();
    press(form.get(), 3);
    EXPECT_EQ(messages.texts(), QStringList{"PLEASE ENTER ROOM TYPE-2..."});

    // A count that does not read as a number is refused, not saved with a stale total.
    typeInto(box(form.get(), "txt_RoomType2"), "SEA FACING");
    // A lone minus can be typed, and it keeps the group's old total on screen, so saving has to
    // refuse it.
    typeInto(box(form.get(), "txt_NoOfCWB"), "-");
    messages.shown.clear();
    press(form.get(), 3);
    EXPECT_EQ(messages.texts(), QStringList{"CANNOT PROCEED, PLEASE ENTER A VALID NUMBER ...."});
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER2").toLongLong(), 0);
}

// A rate typed with more than two decimals is stored rounded; the totals are
// reckoned from the rate as stored, so the stored figures always add up.
TEST_F(HotelLineForm, StoredTotalsFollowTheStoredFigures)
{
    // Two nights are used, so that an error in the rounded rate would be multiplied and show up in
    // the totals.
    auto form = open();
    picker(form.get(), "txt_ChkOtDt")->setDate(QDate(2027, 1, 12));
    fillLine(form.get());
    typeInto(box(form.get(), "txt_NoOfRooms"), "3");
    typeInto(box(form.get(), "txt_RoomRate"), "1500.555");
    typeInto(box(form.get(), "txt_NoOfCWB"), "1");
    typeInto(box(form.get(), "txt_CWBRate"), "333.3349");
    // 1500.555 is taken as 1500.56 and 333.3349 as 333.33. The room total is 9003.36, the CWB
    // total is 333.33 x 1 x 2 = 666.66, and the extra bed adds 1400.00.
    EXPECT_EQ(text(form.get(), "lbl_RoomTotal"), " 9003.36") << "1500.56 x 3 x 2, not 9003.33";
    EXPECT_EQ(text(form.get(), "lbl_CWBTotal"), " 666.66");
    press(form.get(), 3);
    ASSERT_EQ(text(form.get(), "lbl_QOH"), " 1") << messages.texts().join(" | ").toStdString();

    QSqlQuery query(t.db());
    ASSERT_TRUE(query.exec("SELECT DOC_CODE, NOOF_ROOM, ROOM_RATE, DAYS_ROOM, TOTL_ROOMCOST, NOOF_EXTBED, "
                           "EXTRBED_RATE, DAYS_EXTBED, TOTL_EXTRABEDCOST, NOOF_CWB, CWB_RATE, DAYS_CWB, TOTL_CWBCOST, "
                           "TOTAL_AMOUNT FROM M_TBL_QUOTATION WHERE DOC_NO = 7"));
    int rowsRead = 0;
    while (query.next()) {
        ++rowsRead;
        const auto money = [&query](int column) { return Money::fromValue(query.value(column)).value(); };
        SCOPED_TRACE(query.value(0).toString().toStdString());
        EXPECT_EQ(money(2).plainText(), "1500.56");
        EXPECT_EQ(money(10).plainText(), "333.33");
        Money sum;
        // Each group takes four columns of the query: count, rate, nights and total, starting at
        // 1, 5 and 9; the line's total is column 13. Changing the column list means changing these
        // numbers too.
        for (int group : {1, 5, 9}) {
            const Money total = money(group + 3);
            EXPECT_EQ(money(group + 1).times(query.value(group).toLongLong())->times(query.value(group + 2).toLongLong()),
                      total)
                << "count x stored rate x nights";
            sum = *sum.plus(total);
        }
        // 9003.36 + 1400.00 + 666.66 = 11070.02. The two groups left out of the query have no
        // count, so they add nothing.
        EXPECT_EQ(money(13), sum);
        EXPECT_EQ(money(13).plainText(), "11070.02");
    }
    EXPECT_EQ(rowsRead, 3) << "the line and its two nights";
}

// Figures beyond what the amount columns hold are refused, naming the
// figure, before any number is drawn or anything written.
TEST_F(HotelLineForm, FiguresTooLargeToStoreAreRefused)
{
    auto form = open();
    // Leaves one extra bed at 700 for one night on the line, which the last case needs.
    fillLine(form.get());
    const struct {
        const char *count;
        QString rate;
        QString message;
    } cases[] = {
        {"2", "1" + QString(308, '0'), Money::tooLargeMessage("ROOM RATE")},
        {"2", QString(20, '9'), Money::tooLargeMessage("ROOM RATE")},
        {"99999999", "999999999", Money::tooLargeMessage("ROOM TOTAL")},
        {"9223372036854775807", "2", Money::tooLargeMessage("ROOM TOTAL")},
        {"1", "9999999999999", Money::tooLargeMessage("TOTAL AMOUNT")},  // with the extra bed's 700
    };
    for (const auto &c : cases) {
        typeInto(box(form.get(), "txt_NoOfRooms"), c.count);
        typeInto(box(form.get(), "txt_RoomRate"), c.rate);
        messages.shown.clear();
        // The figures are checked from the part to the whole: the rate, then the group's total,
        // then the line's total. In the last case 9999999999999 still passes as a rate and as a
        // room total, and only the extra 700 takes the line over the limit.
        press(form.get(), 3);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.count << " x " << c.rate.toStdString();
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER2").toLongLong(), 0);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(HotelLineForm, AnsweringNoDrawsNoNumberAndWritesNothing)
{
    // Replaces the queued Yes answers, so the first question is refused.
    messages.answers = {MsgAnswer::No};
    auto form = open();
    fillLine(form.get());
    press(form.get(), 3);
    // Only the question was shown; a message of success would make it two.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 0");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER2").toLongLong(), 0);
}

// A code typed over the shown hotel without Enter is looked up at save, so a
// line never pairs one hotel's code with another's name and place.
TEST_F(HotelLineForm, ACodeChangedWithoutEnterIsLookedUpAtSave)
{
    auto form = open();
    fillLine(form.get());
    // The labels still show SEA VIEW at this point, so saving without a lookup would store 502
    // under that name.
    typeInto(box(form.get(), "txt_HotelCode"), "502");
    press(form.get(), 3);
    EXPECT_EQ(rows("DOC_CODE = 'QGBL02' AND HOTEL_CODE = 502 AND HOTEL_NAME = 'HILL INN' "
                   "AND HOTEL_PLACE = 'KERALA, MUNNAR'"),
              1);

    // A code that is not found clears the name, so the save is refused with the same message as
    // when no hotel was entered.
    typeInto(box(form.get(), "txt_HotelCode"), "999");
    messages.shown.clear();
    press(form.get(), 3);
    EXPECT_EQ(messages.texts(), QStringList{"CANNOT PROCEED, PLEASE ENTER HOTEL NAME ...."});
    EXPECT_EQ(rows("HOTEL_CODE = 999"), 0);
}

// Stores two lines out of date order plus one that the grid must leave out, then recalls the first
// and compares each field with what was typed.
TEST_F(HotelLineForm, ARecalledLineFillsTheFormAsSaved)
{
    auto form = open();
    picker(form.get(), "txt_ChkOtDt")->setDate(QDate(2027, 1, 13));
    fillLine(form.get());
    child<QComboBox>(form.get(), "Cmb_RoomType")->setCurrentText("SUITE");
    child<QComboBox>(form.get(), "Cmb_MealType")->setCurrentText("MAP");
    child<QPlainTextEdit>(form.get(), "txt_Remarks")->setPlainText("LATE ARRIVAL");
    press(form.get(), 3);
    // Another line on an earlier date, then one whose meal plan has left its master.
    press(form.get(), 2);
    // The second line starts before the first, so order by date and order by number differ.
    picker(form.get(), "txt_TourDt")->setDate(QDate(2027, 1, 5));
    fillLine(form.get(), "502");
    press(form.get(), 3);
    // The stored name now differs from the master's SEA VIEW, which shows later whether a recall
    // reads the line or the master.
    t.exec("UPDATE M_TBL_QUOTATION SET HOTEL_NAME = 'STORED NAME' WHERE ACC_CODE = 1");
    // Meal plan 77 has no master row. The date, 1 January, would put this line first in the grid
    // if it were listed.
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, ROOMTYPE_CODE, MEALPLAN_CODE, "
           "TOUR_DATE) VALUES ('QGBL02', 7, 9, 'HOTEL', 1, 77, '2027-01-01 00:00:00')");

    press(form.get(), 2);
    form->Load_HotelGrid();
    auto *grid = child<VbGrid>(form.get(), "GridHotel");
    // The heading, two lines and the empty last row make four.
    ASSERT_EQ(grid->rowCount(), 4) << "two lines, the one without a meal plan left out";
    EXPECT_EQ(grid->textMatrix(1, 2), "2") << "check-in order";
    EXPECT_EQ(grid->textMatrix(2, 2), "1");
    EXPECT_EQ(grid->textMatrix(2, 1), "2");

    openRow(grid, 2);
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 1");
    EXPECT_EQ(picker(form.get(), "txt_TourDt")->date(), QDate(2027, 1, 10));
    EXPECT_EQ(picker(form.get(), "txt_ChkOtDt")->date(), QDate(2027, 1, 13));
    EXPECT_EQ(box(form.get(), "txt_HotelCode")->text(), "501");
    EXPECT_EQ(text(form.get(), "lbl_HotelName"), " STORED NAME") << "the name stored on the line";
    EXPECT_EQ(text(form.get(), "lbl_Days"), " 3");
    EXPECT_EQ(box(form.get(), "txt_RoomRate")->text(), "1500.50");
    EXPECT_EQ(text(form.get(), "lbl_TotalAmt"), " 11103.00");
    EXPECT_EQ(text(form.get(), "lbl_RoomTypeCode"), " 2");
    EXPECT_EQ(text(form.get(), "lbl_MealTypeCode"), " 2");
    EXPECT_EQ(child<QPlainTextEdit>(form.get(), "txt_Remarks")->toPlainText(), "LATE ARRIVAL");

    // The recalled line keeps its stored name when saved again unchanged.
    press(form.get(), 3);
    // The hotel code was not changed since the recall, so the save must not look it up again; a
    // lookup would bring back SEA VIEW.
    EXPECT_EQ(rows("DOC_CODE = 'QGBL02' AND ACC_CODE = 1 AND HOTEL_NAME = 'STORED NAME'"), 1);

}

// Goes through deletion in three states: a line not yet saved, a stored line, and a line that is
// already gone.
TEST_F(HotelLineForm, DeleteRemovesTheLineWithItsNightsAndSaysWhenItWasGone)
{
    auto form = open();
    press(form.get(), 4);
    EXPECT_EQ(messages.texts(), QStringList{"PLEASE SELECT THE RECORD PROPERLY ...."});

    // Two nights, so the question must show 2 x 3701.00 = 7402.00.
    picker(form.get(), "txt_ChkOtDt")->setDate(QDate(2027, 1, 12));
    fillLine(form.get());
    press(form.get(), 3);
    // The save has left its own calls and messages behind; both lists are cleared so that the
    // checks see the deletion alone.
    host.calls.clear();
    messages.shown.clear();
    press(form.get(), 4);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_TRUE(messages.shown[0].text.startsWith("YOU ARE ABOUT TO DELETE HOTEL DETAILS ...\r\n"));
    EXPECT_TRUE(messages.shown[0].text.endsWith("\r\n TOTAL AMOUNT : 7402.00\r\n ARE YOU SURE WANT TO DELETE (Y/N) ?"));
    EXPECT_EQ(messages.last(), "DELETION OF HOTEL SUCCESSFULLY DONE ...");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(host.calls, QStringList({"Load_HotelGrid", "Load_GridSummary", "Save_Transaction"}));
    // The number stays in the dialog after the deletion, which is what makes the second delete and
    // the save below possible.
    EXPECT_EQ(text(form.get(), "lbl_QOH"), " 1") << "the dialog still shows the deleted line";

    host.calls.clear();
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 4);
    EXPECT_EQ(messages.last(), "THIS HOTEL LINE NO LONGER EXISTS, NOTHING WAS DELETED ....");
    // Nothing changed in the database, so the quotation is not asked to reload or save.
    EXPECT_TRUE(host.calls.isEmpty());

    // Saving the deleted line writes it back under its number.
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    // The number is used again and not drawn anew, and the two nights return with the line.
    EXPECT_EQ(rows("DOC_CODE = 'QGBL02' AND ACC_CODE = 1"), 1);
    EXPECT_EQ(rows("DOC_CODE = 'QGBL03' AND ACC_CODE = 1"), 2);
}

// The meaning of Enter depends on the field: in the remarks it is text, in a single-line field it
// moves to the next one.
TEST_F(HotelLineForm, KeysOfTheDialog)
{
    auto form = open();
    showActive(form.get());
    auto *remarks = child<QPlainTextEdit>(form.get(), "txt_Remarks");
    remarks->setFocus();
    QTest::keyClicks(remarks, "A");
    QTest::keyClick(remarks, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), remarks) << "Enter starts a new line in the remarks";
    EXPECT_EQ(remarks->toPlainText(), "A\n");

    QLineEdit *rooms = box(form.get(), "txt_NoOfRooms");
    rooms->setFocus();
    QTest::keyClick(rooms, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box(form.get(), "txt_RoomRate"));

    // F4 acts even on a new line (the button's own check answers); Esc closes without asking.
    QTest::keyClick(rooms, Qt::Key_F4);
    // F4 does the same as the delete button, which asks for a record because the line has no
    // number yet.
    EXPECT_EQ(messages.last(), "PLEASE SELECT THE RECORD PROPERLY ....");
    QTest::keyClick(box(form.get(), "txt_RoomRate"), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // The one message is the answer to F4, so closing with Esc asked nothing, although remarks had
    // been typed.
    EXPECT_EQ(messages.shown.size(), 1);
}

} // namespace
