/*
 * Checks that the registration forms report a failed read instead of taking it for an empty
 * result. A case hides one table, makes a form read it, and expects a message that names the
 * table. Where a record was being loaded or saved, the case also checks that the form has fallen
 * back to a new record or that the stored data is unchanged. When the table is hidden matters:
 * hidden too early, an earlier read fails in place of the one under test.
 */
#include "app/vb_grid.h"
#include "itinerary_fixture.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_Itinerary_Import.h"
#include "registration/frm_LstPartyRegd.h"
#include "registration/frm_Party.h"
#include "registration/frm_RegdConsultant.h"
#include "registration/frm_SearchConsultant.h"
#include "registration/frm_SearchItinerary.h"
#include "registration/frm_Search_Party.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// The registration forms read parties, consultants and itineraries afresh;
// here the table behind a read is hidden at the moment of the read.
class RegistrationFailedReads : public ItineraryFixture {
protected:
    // Consultant 3 and login 5 point at each other, and itinerary 12 has one day line and one
    // note, so each read under test has something to find when its table is there.
    RegistrationFailedReads()
    {
        addParty(7, "SEA VIEW", 1, 1, 10, 100);
        t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, FULL_NAME, CONSULTANT_CODE) VALUES (5, 'ASHA', "
               "'ASHA', 3)");
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, MOBILE_NO, TC_ROLE, LOGIN_CODE) "
               "VALUES (3, 'KEEP', '98470', 'OPERATOR', 5)");
        addItinerary(12, "KERALA DELIGHT");
        addLine(12, 1, "DAY 1", "KOCHI");
        addNote(12, "ITN_INCL", "MEALS");
    }

    // Looks only at the last message, so clear the shown messages before the action if earlier
    // ones could match. Case is ignored because databases differ in how they spell a table name in
    // their errors.
    bool toldAbout(const QString &table) const
    {
        return !messages.shown.isEmpty() && messages.last().contains(table, Qt::CaseInsensitive);
    }
    static QString textOf(QWidget *form, const char *name)
    {
        QWidget *shown = form->findChild<QWidget *>(name);
        // Reading the text property works for labels and line edits alike. A name that is not
        // found gives "(no ...)", which fails the comparison and says why.
        return shown ? shown->property("text").toString().trimmed() : QString("(no %1)").arg(name);
    }
};

} // namespace

// A record whose read failed is dropped: the form goes back to a new record,
// so that a save cannot write its blank fields over the stored one.
TEST_F(RegistrationFailedReads, ARecordThatCouldNotBeShownIsDroppedFromTheForm)
{
    // The lambdas below capture this pointer by reference, so show works on whichever form the
    // loop has just stored in it.
    std::unique_ptr<QWidget> form;
    const struct {
        const char *what;
        QString table;
        const char *codeLabel;
        std::function<QWidget *()> open;  // before the table goes: the form's lists are read
        std::function<void()> show;
    } cases[] = {
        {"party", "M_TBL_PARTY", "lbl_PartyCode", [&] { return new frm_Party(context); },
         [&] { static_cast<frm_Party *>(form.get())->receivePartyCode("7"); }},
        {"tour consultant", "M_TBL_CONSULTANT", "lbl_Code", [&] { return new frm_RegdConsultant(context); },
         [&] { openRow(child<VbGrid>(form.get(), "Grid1"), 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        form.reset(c.open());
        // Hidden only after open has built the form, so that the failing read is that of the
        // record and not that of the lists.
        t.hideTable(c.table);
        messages.shown.clear();
        c.show();
        EXPECT_TRUE(toldAbout(c.table)) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(textOf(form.get(), c.codeLabel), "0");
        // The form is destroyed while its table is still hidden, so nothing of it is left when the
        // next round begins.
        form.reset();
        t.restoreTable(c.table);
    }
}

// The notes of an itinerary could not be read: once the header was shown
// with empty notes, and the next save blanked the stored ones.
TEST_F(RegistrationFailedReads, AnItineraryWhoseNotesCouldNotBeReadIsNotSavedOverThem)
{
    frm_Itinerary_Header form(context);
    form.show();
    t.hideTable("M_TBL_ITINERARY_NOTES");
    // The header of itinerary 12 can be read and only its notes cannot. The form must still drop
    // the whole record, so code and name are both blank afterwards.
    form.receiveItineraryCode("12");
    EXPECT_TRUE(toldAbout("M_TBL_ITINERARY_NOTES"));
    EXPECT_EQ(textOf(&form, "lbl_ItnCode"), "0");
    EXPECT_EQ(textOf(&form, "txt_ItnName"), "");

    t.restoreTable("M_TBL_ITINERARY_NOTES");
    messages.answers = {MsgAnswer::Yes};
    // With the record dropped, the save stops at the blank name even though the table is back and
    // a Yes is waiting. The stored note is therefore still there.
    press(&form, 3);
    EXPECT_EQ(messages.last(), "ITINERARY NAME CANNOT BE BLANK....");
    EXPECT_EQ(noteTexts(12), QStringList{"ITN_INCL=MEALS"});
}

TEST_F(RegistrationFailedReads, AConsultantIsNotSavedWhenHisLoginCouldNotBeChecked)
{
    frm_RegdConsultant form(context);
    form.show();
    typeInto(child<QLineEdit>(&form, "txt_Name"), "PRIYA");
    child<QLineEdit>(&form, "txt_Login")->setText("5");
    // Hidden after the form is open and filled in, so it is the save's own look at the login that
    // fails. The code 5 itself is valid.
    t.hideTable("MST_LOGINDETAILS");
    messages.shown.clear();
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.shown.size(), 1) << "no question is asked";
    EXPECT_TRUE(toldAbout("MST_LOGINDETAILS"));
    // The one row is the consultant from the fixture; PRIYA was not added.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CONSULTANT"), 1);
}

TEST_F(RegistrationFailedReads, SearchesAndListsShowTheDatabasesTextInsteadOfNothing)
{
    std::unique_ptr<QWidget> form;
    const struct {
        const char *what;
        QString table;
        std::function<void()> act;
    } cases[] = {
        {"party search", "M_TBL_PARTY",
         [&] {
             auto *search = new frm_Search_Party(context);
             // Handing the form over before the read lets the loop destroy it after the check,
             // while act keeps using the plain pointer.
             form.reset(search);
             child<QLineEdit>(search, "txt_PartyName")->setText("SEA VIEW");
             search->Load_Grid1();
         }},
        {"consultant search", "M_TBL_CONSULTANT",
         [&] {
             auto *search = new frm_SearchConsultant(context);
             form.reset(search);
             search->Load_Grid1();
         }},
        {"itinerary search", "M_TBL_ITINERARY_HEADER",
         [&] {
             auto *search = new frm_SearchItinerary(context);
             form.reset(search);
             search->Load_Grid1();
         }},
        {"list of parties", "M_TBL_PARTY",
         [&] {
             auto *list = new frm_LstPartyRegd(context);
             form.reset(list);
             list->Load_Grid1();
         }},
        {"party types of the party form", "M_TBL_PARTYTYPE", [&] { form = std::make_unique<frm_Party>(context); }},
        {"day lines of an itinerary", "M_TBL_ITINERARY_DETAILS",
         [&] {
             auto *header = new frm_Itinerary_Header(context);
             form.reset(header);
             header->receiveItineraryCode("12");
         }},
        {"source of an import", "M_TBL_ITINERARY_HEADER",
         [&] {
             // This dialog lives only inside the lambda. That is enough, because the message it
             // causes is kept by the fixture and checked after act returns.
             frm_Itinerary_Import import(context, nullptr);
             child<QLineEdit>(&import, "txt_ItnDocNO")->setText("12");
             child<QPushButton>(&import, "Cmd_Import")->click();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Hidden before act here, as these cases build the form and read in one go; for the party
        // types the read under test happens in the constructor itself.
        t.hideTable(c.table);
        messages.shown.clear();
        c.act();
        EXPECT_TRUE(toldAbout(c.table)) << messages.texts().join(" | ").toStdString();
        form.reset();
        // Several cases hide the same table, so it has to be back before the next round starts.
        t.restoreTable(c.table);
    }
}
