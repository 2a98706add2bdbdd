/*
 * Drives a save of the itinerary header form into a number already taken and checks that the
 * stored itinerary and its note survive, that the form goes back to number 0, and that a second
 * save of the same entries goes through under the next number.
 */
#include "itinerary_fixture.h"
#include "registration/frm_Itinerary_Header.h"
#include <QLabel>

// A counter set back below the numbers in use must never let a new itinerary
// overwrite a stored one.
TEST_F(ItineraryFixture, ANewItineraryUnderANumberInUseIsRefusedAndTheOldOneKept)
{
    addItinerary(5, "OLD ONE");
    addNote(5, "ITN_EXCL", "OLD NOTE");
    // The next number drawn after 4 is 5, which the stored itinerary already holds.
    setCounter("ITNHD", 4);
    frm_Itinerary_Header form(context);
    form.show();
    child<QLineEdit>(&form, "txt_ItnName")->setText("NEW ONE");
    child<QLineEdit>(&form, "txt_States")->setText("GOA");
    child<QLineEdit>(&form, "txt_Desc")->setText("BEACHES");
    child<QLineEdit>(&form, "txt_Places")->setText("PANAJI");
    child<QLineEdit>(&form, "txt_Nights")->setText("2");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_TRUE(messages.last().contains("ITINERARY NO 5 IS ALREADY IN USE")) << messages.last().toStdString();
    EXPECT_EQ(child<QLabel>(&form, "lbl_ItnCode")->text(), " 0") << "the form lets go of the number";
    EXPECT_EQ(t.scalar("SELECT ITN_NAME FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 5").toString(), "OLD ONE");
    EXPECT_EQ(noteTexts(5), QStringList{"ITN_EXCL=OLD NOTE"});

    // Nothing is retyped: the form kept its entries, and the draw has moved past 5, so this save
    // takes 6.
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(child<QLabel>(&form, "lbl_ItnCode")->text(), " 6");
    EXPECT_EQ(t.scalar("SELECT ITN_NAME FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 6").toString(), "NEW ONE");
    EXPECT_EQ(t.scalar("SELECT ITN_NAME FROM M_TBL_ITINERARY_HEADER WHERE ITN_DOCNO = 5").toString(), "OLD ONE");
}
