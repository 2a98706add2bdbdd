/*
 * Drives the form for the vehicle lines of a quotation, from the values it opens with to saving,
 * recalling and deleting. A test sets dates, count and rate through enter, presses a button and
 * compares labels, list, messages, host calls and stored rows. A saved line is one QGBL02 row plus
 * one QGBL03 row for each day from start to end. The number in lbl_QOVCode decides whether a save
 * adds a line (0) or rewrites one, so tests press New between lines. Refused and declined saves
 * are also checked for leaving the tables and the number counter untouched.
 */
#include "app/money.h"
#include "app/vb_grid.h"
#include "line_form_fixture.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include <QLocale>

namespace {

const QString kVehicle = "VEHICLE";

class VehicleFormTest : public LineFormFixture {
protected:
    // SEDAN goes in first but INNOVA is expected at the top of the list, so the order of insertion
    // cannot pass for the right one.
    VehicleFormTest()
    {
        addBrand(2, "SEDAN");
        addBrand(1, "INNOVA");
    }

    // The former form is destroyed only after the new one is built, so tests that reopen call
    // form.reset() first.
    frm_BQ_AddVehicle *open()
    {
        form = std::make_unique<frm_BQ_AddVehicle>(context, host);
        form->show();
        return form.get();
    }
    QDateEdit *start() { return child<QDateEdit>(form.get(), "txt_TourDt"); }
    QDateEdit *end() { return child<QDateEdit>(form.get(), "txt_EndDate"); }
    QComboBox *brand() { return child<QComboBox>(form.get(), "Cmb_VehBrand"); }
    VbGrid *list() { return child<VbGrid>(form.get(), "GridVeh"); }
    // The start is set before the end because a start past the end moves the end; set last, the
    // end keeps the value given. The rate is left as typed, without the Return that formats it.
    void enter(const QDate &from, const QDate &to, const QString &count, const QString &rate)
    {
        start()->setDate(from);
        end()->setDate(to);
        typeInto(box(form.get(), "txt_NoOfVeh"), count);
        typeInto(box(form.get(), "txt_VehRate"), rate);
    }
    // Writes a date as the form's questions do, in the system's short format, so the expected text
    // fits the machine the test runs on.
    QString shown(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

    std::unique_ptr<frm_BQ_AddVehicle> form;
};

TEST_F(VehicleFormTest, OpensOnANewLineAtTheJourneyStart)
{
    addItineraryDay(3, 7, 1, "COCHIN");
    open();
    EXPECT_EQ(form->objectName(), "frm_BQ_AddVehicle");
    EXPECT_EQ(form->windowTitle(), "ADD VEHICLE RATE");
    EXPECT_EQ(label(form.get(), "lbl_DocNO"), " 7");
    EXPECT_EQ(label(form.get(), "lbl_LeadNO"), " 15");
    EXPECT_EQ(label(form.get(), "lbl_ItineraryNO"), " 3");
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 0");
    EXPECT_EQ(start()->date(), QDate(2027, 1, 10));
    EXPECT_EQ(end()->date(), QDate(2027, 1, 10));
    // Both ends count, so a line that starts and ends on the same day has 1 day.
    EXPECT_EQ(label(form.get(), "lbl_Days"), " 1");
    EXPECT_EQ(box(form.get(), "txt_NoOfVeh")->text(), "0");
    EXPECT_EQ(box(form.get(), "txt_VehRate")->text(), "0.00");
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 0.00");
    EXPECT_EQ(brand()->currentText(), "INNOVA");
    EXPECT_EQ(label(form.get(), "lbl_VehBrandCode"), " 1");

    ASSERT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->textMatrix(1, 6), "0.00");
    EXPECT_EQ(list()->textMatrix(1, 7), "0");
    EXPECT_EQ(list()->textMatrix(1, 8), "0.00");
    // The filler row of an empty list recalls nothing, and the form stays on a new line.
    openRow(list(), 1);
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 0");

    auto *itinerary = child<VbGrid>(form.get(), "GridHotelItn");
    // Header, the one day of the itinerary and an empty row.
    EXPECT_EQ(itinerary->rowCount(), 3);
    EXPECT_EQ(itinerary->textMatrix(1, 3), "COCHIN");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(VehicleFormTest, SavesTheLineWithOneRowPerDayAndRewritesItInPlace)
{
    addItineraryDay(3, 7, 1, "COCHIN");
    open();
    enter(QDate(2027, 1, 1), QDate(2027, 1, 3), "3", "1500");
    QTest::keyClick(box(form.get(), "txt_VehRate"), Qt::Key_Return);  // leaving the box formats the rate
    EXPECT_EQ(box(form.get(), "txt_VehRate")->text(), "1500.00");
    // 1 to 3 January is three days counting both ends. The amount is 3 vehicles times 1500, so
    // 4500 and not 13500.
    EXPECT_EQ(label(form.get(), "lbl_Days"), " 3");
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 4500.00");  // the days do not enter the amount

    // The same entry is first declined and then saved, which shows that a No neither takes a
    // number nor clears the boxes.
    messages.answers = {MsgAnswer::No};
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), " YOU ARE TO ABOUT ADD VEHICLE CHARGE TO QUOTATION ...\r\n TOUR DT : " +
                                   shown(QDate(2027, 1, 1)) +
                                   "\r\n VEHICLE BRAND : INNOVA\r\n TOTL NOS : 3\r\n VEHICLE RATE : 1500.00\r\n"
                                   " TOTAL AMT : 4500.00\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER2"), 0);
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 0");

    save(form.get());
    EXPECT_EQ(messages.last(), "VEHICLE COST SUCCESSFULLY UPDATED ...");
    // The host reloads the vehicle list and the summary before it saves the transaction.
    EXPECT_EQ(host.calls, (QStringList{"Load_GridVeh", "Load_GridSummary", "Save_Transaction"}));
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 1");
    EXPECT_EQ(rows("QGBL02", kVehicle), 1);
    EXPECT_EQ(perDayDates(kVehicle, 1), (QList<QDate>{QDate(2027, 1, 1), QDate(2027, 1, 2), QDate(2027, 1, 3)}));
    EXPECT_EQ(lineValue(kVehicle, 1, "VEH_BRANDID").toInt(), 1);
    EXPECT_EQ(lineValue(kVehicle, 1, "NOOF_VEH").toInt(), 3);
    EXPECT_DOUBLE_EQ(lineValue(kVehicle, 1, "VEH_RATE").toDouble(), 1500);
    EXPECT_DOUBLE_EQ(lineValue(kVehicle, 1, "TOTL_VEHCOST").toDouble(), 4500);
    EXPECT_DOUBLE_EQ(lineValue(kVehicle, 1, "TOTAL_AMOUNT").toDouble(), 4500);
    EXPECT_EQ(lineValue(kVehicle, 1, "LEAD_NO").toInt(), 15);
    EXPECT_EQ(lineValue(kVehicle, 1, "CREATED_BY").toString(), "ANITA");
    // Each day row carries the whole 4500 and not a third of it, so adding up the day rows would
    // count the line three times.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03' AND TOTAL_AMOUNT = 4500"), 3);
    EXPECT_EQ(list()->textMatrix(1, 2), "1");
    EXPECT_EQ(list()->textMatrix(1, 5), "INNOVA");
    EXPECT_EQ(list()->textMatrix(1, 8), "4500.00");
    EXPECT_EQ(list()->rowCount(), 3);

    // The same line again, one day shorter: kept number and creation stamp.
    t.exec("UPDATE M_TBL_QUOTATION SET CREATED_ON = '2020-01-01 08:00:00', CREATED_BY = 'OLD'"
           " WHERE DOC_CODE = 'QGBL02'");
    // One day shorter, the line must also lose its row for 3 January; leaving it would give the
    // line a day outside its dates.
    end()->setDate(QDate(2027, 1, 2));
    save(form.get());
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 1");
    EXPECT_EQ(rows("QGBL02", kVehicle), 1);
    EXPECT_EQ(perDayDates(kVehicle, 1), (QList<QDate>{QDate(2027, 1, 1), QDate(2027, 1, 2)}));
    EXPECT_EQ(lineValue(kVehicle, 1, "CREATED_BY").toString(), "OLD");
    EXPECT_EQ(dialect::dateFrom(lineValue(kVehicle, 1, "CREATED_ON")), QDate(2020, 1, 1));
    // The rewrite took no second number from the counter.
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER2 WHERE CODE = '7'").toInt(), 1);

    // Neither save touched the itinerary grid.
    EXPECT_EQ(child<VbGrid>(form.get(), "GridHotelItn")->textMatrix(1, 3), "COCHIN");
}

TEST_F(VehicleFormTest, ANewLineStartsWhereTheLatestVehicleLineEnds)
{
    open();
    enter(QDate(2027, 1, 8), QDate(2027, 1, 14), "1", "100");
    save(form.get());
    press(form.get(), 2);
    // This line is saved last but ends on the 10th, before the first line's 14th, so the two
    // meanings of "latest" give different dates.
    enter(QDate(2027, 1, 5), QDate(2027, 1, 10), "1", "100");
    save(form.get());

    press(form.get(), 2);
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 0");
    // The latest end date counts, not the line saved last. Both dates of the new line start from
    // it.
    EXPECT_EQ(start()->date(), QDate(2027, 1, 14));
    EXPECT_EQ(end()->date(), QDate(2027, 1, 14));
    form.reset();
    // A form opened afresh offers the same date, so it comes from the stored lines and not from
    // what was last typed.
    open();
    EXPECT_EQ(start()->date(), QDate(2027, 1, 14));
    // Listed by first day.
    EXPECT_EQ(list()->textMatrix(1, 2), "2");
    EXPECT_EQ(list()->textMatrix(2, 2), "1");
}

TEST_F(VehicleFormTest, AStartPastTheEndMovesTheEndToTheNextDay)
{
    open();
    // The form opens with both dates on the 10th. A start on the 12th moves the end to the 13th,
    // which makes 2 days.
    start()->setDate(QDate(2027, 1, 12));
    EXPECT_EQ(end()->date(), QDate(2027, 1, 13));
    EXPECT_EQ(label(form.get(), "lbl_Days"), " 2");
    // A start equal to the end is not past it, so the end stays and the line has 1 day.
    start()->setDate(QDate(2027, 1, 13));
    EXPECT_EQ(end()->date(), QDate(2027, 1, 13));
    EXPECT_EQ(label(form.get(), "lbl_Days"), " 1");
}

TEST_F(VehicleFormTest, RefusesABrandNotInTheMasterAndCountsOrRatesThatAreNotNumbers)
{
    open();
    typeInto(box(form.get(), "txt_NoOfVeh"), "2");
    typeInto(box(form.get(), "txt_VehRate"), "700");
    // The total follows the typing: 2 times 700 appears before the rate box is left or formatted.
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 1400.00");

    // A count and a rate as typed, with the refusal expected for them. The limit applies to the
    // rate and to the total separately: 9999999999999 passes as a rate, but two vehicles at that
    // rate come to 19999999999998, and the message names the total. The last case has the largest
    // signed 64-bit count, which passes as a count and is also refused by its total.
    struct Case {
        const char *count;
        QString rate;
        QString message;
    };
    // A rate of 1e308 for two vehicles once overflowed to a stored total of 0.00.
    const QList<Case> cases{{"2-", "700", "PLEASE ENTER NOS OF VEHICLES PROPERLY ...."},
                            {"-", "700", "PLEASE ENTER NOS OF VEHICLES PROPERLY ...."},
                            {"2", "7-00", "PLEASE ENTER VEHICLE RATE PROPERLY ...."},
                            {"2", "1" + QString(308, '0'), Money::tooLargeMessage("VEHICLE RATE")},
                            {"2", "9999999999999", Money::tooLargeMessage("TOTAL AMOUNT")},
                            {"9223372036854775807", "700", Money::tooLargeMessage("TOTAL AMOUNT")}};
    for (const Case &c : cases) {
        typeInto(box(form.get(), "txt_NoOfVeh"), c.count);
        typeInto(box(form.get(), "txt_VehRate"), c.rate);
        save(form.get());
        EXPECT_EQ(messages.last(), c.message) << c.count << " " << c.rate.toStdString();
    }
    // Pasted, not typed: the box's filter never sees it.
    box(form.get(), "txt_VehRate")->setText("1e308");
    save(form.get());
    // The exponent form is refused as not being a number, while the same value written out in
    // digits above is refused as too large.
    EXPECT_EQ(messages.last(), "PLEASE ENTER VEHICLE RATE PROPERLY ....");

    typeInto(box(form.get(), "txt_NoOfVeh"), "2");
    typeInto(box(form.get(), "txt_VehRate"), "700");
    // The brand leaves the master while the form is open with its list already filled.
    t.exec("DELETE FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRANDID = 1");
    // Setting the index it already has would signal no change, so the selection moves away and
    // back to make the form look the brand up again.
    brand()->setCurrentIndex(1);
    brand()->setCurrentIndex(0);  // the removed brand is still listed
    // Code 0 stands for no brand, and the save is refused on it.
    EXPECT_EQ(label(form.get(), "lbl_VehBrandCode"), " 0");
    save(form.get());
    EXPECT_EQ(messages.last(), "PLEASE SELECT VEHICLE BRAND PROPERLY FROM THE LIST ....");

    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER2"), 0);
    EXPECT_TRUE(host.calls.isEmpty());
    // Messages with only an OK button mean that no case got as far as the Yes/No question.
    for (const ShownMessage &shown : messages.shown)
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
}

TEST_F(VehicleFormTest, AnEmptyBrandMasterStopsEverySave)
{
    // Removes the brands that the fixture's constructor added, before the form reads them.
    t.exec("DELETE FROM MST_VEHICLEBRANDTYPE");
    open();
    EXPECT_EQ(brand()->count(), 0);
    EXPECT_EQ(label(form.get(), "lbl_VehBrandCode"), " 0");
    // The list and the refusal say where brands are made.
    const QString where = "No vehicle brands yet: an administrator adds them in MASTER > VEHICLE BRAND.";
    EXPECT_EQ(brand()->placeholderText(), "None yet: see VEHICLE BRAND");
    EXPECT_EQ(brand()->toolTip(), where);
    // The hint is added because the list is empty; a refusal with brands still listed comes
    // without it.
    save(form.get());
    EXPECT_EQ(messages.texts(), QStringList{"PLEASE SELECT VEHICLE BRAND PROPERLY FROM THE LIST ....\n\n" + where});
}

TEST_F(VehicleFormTest, RecallsAndDeletesALine)
{
    open();
    // No line is recalled yet, so the deletion is refused before any question.
    press(form.get(), 4);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED, PLEASE SELECT RECORD PROPERLY FOR DELETION .....");

    enter(QDate(2027, 1, 1), QDate(2027, 1, 2), "2", "900");
    brand()->setCurrentText("SEDAN");
    typeInto(box(form.get(), "txt_Remarks"), "ac car");
    save(form.get());
    press(form.get(), 2);
    // This line keeps the brand that New went back to, INNOVA with number 1, and the last step of
    // the test depends on it.
    enter(QDate(2027, 1, 5), QDate(2027, 1, 5), "1", "300");
    save(form.get());
    ASSERT_EQ(rows("QGBL02", kVehicle), 2);

    press(form.get(), 2);
    // The list goes by first day, so row 1 is the line of 1 January. All its values must come from
    // the recall, as New was pressed before it.
    openRow(list(), 1);
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 1");
    EXPECT_EQ(start()->date(), QDate(2027, 1, 1));
    EXPECT_EQ(end()->date(), QDate(2027, 1, 2));
    EXPECT_EQ(brand()->currentText(), "SEDAN");
    EXPECT_EQ(label(form.get(), "lbl_VehBrandCode"), " 2");
    EXPECT_EQ(box(form.get(), "txt_NoOfVeh")->text(), "2");
    EXPECT_EQ(box(form.get(), "txt_VehRate")->text(), "900.00");
    // Typed in small letters, the remark comes back in capitals.
    EXPECT_EQ(box(form.get(), "txt_Remarks")->text(), "AC CAR");
    EXPECT_EQ(label(form.get(), "lbl_TotlAmount"), " 1800.00");

    host.calls.clear();
    // The deletion is declined first, and both lines must still be there.
    remove(form.get(), false);
    EXPECT_EQ(rows("QGBL02", kVehicle), 2);
    remove(form.get());
    EXPECT_EQ(messages.last(), "VEHICLE COST DELETED SUCCESSFULLY ...");
    // Neither count can be negative, so a sum of 0 means that the line and its day rows are both
    // gone.
    EXPECT_EQ(rows("QGBL02", kVehicle, 1) + rows("QGBL03", kVehicle, 1), 0);
    // The other line keeps the row of its single day.
    EXPECT_EQ(rows("QGBL03", kVehicle, 2), 1);
    EXPECT_EQ(host.calls, (QStringList{"Load_GridVeh", "Load_GridSummary", "Save_Transaction"}));
    EXPECT_EQ(label(form.get(), "lbl_QOVCode"), " 1");
    EXPECT_EQ(list()->textMatrix(1, 2), "2");
    EXPECT_EQ(list()->rowCount(), 3);

    // Deleting again finds nothing, and says so.
    remove(form.get());
    EXPECT_EQ(messages.last(), "NOTHING DELETED, THIS VEHICLE COST IS NO LONGER IN THE QUOTATION ...");

    // A line whose brand left the master is neither listed nor recalled.
    t.exec("DELETE FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRANDID = 1");
    form.reset();
    open();
    // Only the header and the filler row are left, since the remaining line was an INNOVA.
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->textMatrix(1, 2), "");
}

} // namespace
