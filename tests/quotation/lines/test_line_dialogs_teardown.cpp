#include "quotation/lines/frm_BQ_AddHotel.h"
#include "quotation/lines/frm_BQ_AddOthrCharges.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include "quotation/lines/frm_BusinessLead_ModItinerary.h"
#include "recording_host.h"
#include "support/form_fixture.h"
#include "support/teardown_sweep.h"
#include "support/text_fits.h"
#include "app/modal_dialog.h"
#include <QDateEdit>
#include <QSignalSpy>

namespace {

class LineDialogsTeardown : public FormFixture {
protected:
    RecordingHost host;
};

} // namespace

// Leaving a figure box recalculates the line; a dialog being destroyed with
// the focus in such a box does not: its fields no longer hear the focus go.
TEST_F(LineDialogsTeardown, TheFocusLeavingABoxOfADialogBeingDestroyedRunsNothing)
{
    auto *dialog = new frm_BQ_AddHotel(context, host);
    showActive(dialog);
    QLineEdit *rooms = child<QLineEdit>(dialog, "txt_NoOfRooms");
    QSignalSpy left(rooms, &QLineEdit::editingFinished);
    typeInto(rooms, "2");
    child<QLineEdit>(dialog, "txt_RoomRate")->setFocus();
    EXPECT_EQ(left.count(), 1) << "a live dialog hears the box left";

    typeInto(rooms, "3");
    delete dialog;
    EXPECT_EQ(left.count(), 1) << "nothing heard while the dialog was destroyed";

    // A date half typed is taken when its box leaves or hides; not while the
    // dialog goes.
    dialog = new frm_BQ_AddHotel(context, host);
    showActive(dialog);
    auto *start = child<QDateEdit>(dialog, "txt_TourDt");
    QSignalSpy taken(start, &QDateEdit::dateChanged);
    start->setFocus();
    QTest::keyClicks(start, "1");
    ASSERT_EQ(taken.count(), 0) << "\"1\" is not a day yet";
    delete dialog;
    EXPECT_EQ(taken.count(), 0);
}

// Each line dialog goes with the focus in any of its boxes, a figure typed
// there; the sanitizer build reports a handler that ran on the half-destroyed
// dialog.
TEST_F(LineDialogsTeardown, EachGoesWithTheFocusInAnyOfItsBoxes)
{
    const std::function<QWidget *()> dialogs[] = {
        [this] { return new frm_BQ_AddHotel(context, host); },
        [this] { return new frm_BQ_AddVehicle(context, host); },
        [this] { return new frm_BQ_AddOthrCharges(context, host); },
        [this] { return new frm_BusinessLead_ModItinerary(context, host); },
    };
    int boxes = 0;
    for (const auto &make : dialogs)
        boxes += destroyWithFocusInEachBox([&] {
            QWidget *dialog = make();
            showActive(dialog);
            return dialog;
        });
    EXPECT_GT(boxes, 15);
}

// Each dialog shows its buttons, captions and lists whole, as the program
// opens it, with entries longer than the boxes were laid out for.
TEST_F(LineDialogsTeardown, EveryTextFitsItsBox)
{
    t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'TEMPO TRAVELLER'), "
           "(2, 'INNOVA CRYSTA 7 SEATER')");
    t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'SUPER DELUXE SEA FACING')");
    t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'MAP BREAKFAST AND DINNER')");
    const std::function<QWidget *()> dialogs[] = {
        [this] { return new frm_BQ_AddHotel(context, host, &host.widget); },
        [this] { return new frm_BQ_AddVehicle(context, host, &host.widget); },
        [this] { return new frm_BQ_AddOthrCharges(context, host, &host.widget); },
        [this] { return new frm_BusinessLead_ModItinerary(context, host, &host.widget); },
    };
    for (const auto &make : dialogs) {
        QPointer<QWidget> dialog = make();
        SCOPED_TRACE(dialog->objectName().toStdString());
        showModalDialog(dialog);
        QApplication::processEvents();
        EXPECT_EQ(textsCutShort(dialog), QStringList());
        EXPECT_EQ(captionsShowingAmpersand(dialog), QStringList());
        EXPECT_EQ(fieldsOverlapping(dialog).join("; ").toStdString(), "");
        dialog->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
