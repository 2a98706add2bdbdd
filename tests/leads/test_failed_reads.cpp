#include "app/vb_grid.h"
#include "leads/frm_BusinessLead_Action.h"
#include "leads/frm_BusinessLead_Add.h"
#include "leads/frm_BusinessLeads.h"
#include "leads/lead_grid.h"
#include "leads/lead_list.h"
#include "leads/lead_listing_summary.h"
#include "leads/lead_record.h"
#include "leads/lead_search.h"
#include "leads_fixture.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// The lead forms read their masters, the party and the lead's owner afresh;
// here the table behind a read is hidden at the moment of the read.
class LeadFailedReads : public LeadsFixture {
protected:
    bool toldAbout(const QString &table) const
    {
        return !messages.shown.isEmpty() && messages.last().contains(table, Qt::CaseInsensitive);
    }
    qint64 leads() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'"); }
};

LeadEntry ashasLead(qint64 number)
{
    LeadEntry entry;
    entry.number = number;
    entry.docDate = QDate(2024, 3, 1);
    entry.consultantCode = "7";
    entry.partyCode = "10";
    entry.partyName = "SUNRISE TRAVELS";
    entry.relationType = "B2B";
    entry.leadTypeCode = entry.leadForCode = entry.statusCode = 1;
    entry.description = "TRIP";
    entry.pax = "2";
    entry.children = "0";
    entry.startDate = QDate(2024, 4, 1);
    entry.days = "3";
    return entry;
}

} // namespace

// An operator may save only his own leads. The check once took a failed read
// of the consultant for "no such consultant" and a failed read of the owner
// for "no owner", and let the save through.
TEST_F(LeadFailedReads, AConsultantOrOwnerThatCannotBeReadRefusesTheSave)
{
    addLead(40, 7, 1, QDate(2024, 3, 1));
    LeadAccess asha;
    asha.role = ConsultantRole::Operator;
    asha.ownCode = 7;
    ASSERT_TRUE(Lead_Check(t.db(), ashasLead(40), asha).ok());
    for (const QString &table : {QString("M_TBL_CONSULTANT"), QString("M_TBL_TRANSACTION")}) {
        SCOPED_TRACE(table.toStdString());
        t.hideTable(table);
        const LeadCheck check = Lead_Check(t.db(), ashasLead(40), asha);
        EXPECT_FALSE(check.ok());
        EXPECT_TRUE(check.message.contains(table, Qt::CaseInsensitive)) << check.message.toStdString();
        EXPECT_EQ(check.field, "txt_ConsCode");
        t.restoreTable(table);
    }
}

TEST_F(LeadFailedReads, TheEntryFormShowsTheDatabasesTextAndSavesNothing)
{
    login.User_ConsultantCode = 9;
    frm_BusinessLead_Add form(context, nullptr, {});
    form.show();
    typeInto(child<QLineEdit>(&form, "txt_ConsCode"), "9");
    typeInto(child<QLineEdit>(&form, "txt_Code"), "10");
    child<QPlainTextEdit>(&form, "txt_Desc")->setPlainText("KERALA TOUR");
    for (const QString &table : {QString("M_TBL_CONSULTANT"), QString("M_TBL_PARTY")}) {
        SCOPED_TRACE(table.toStdString());
        t.hideTable(table);
        messages.shown.clear();
        messages.answers = {MsgAnswer::Yes};
        tool(&form, 3)->trigger();
        EXPECT_EQ(messages.shown.size(), 1) << "no question is asked";
        EXPECT_TRUE(toldAbout(table)) << messages.last().toStdString();
        EXPECT_EQ(leads(), 0);
        t.restoreTable(table);
    }
}

// A save whose look-up of the party fails leaves the party the form shows as
// it was (it once blanked PARTY NAME until the next save filled it again); the
// save after it stores the lead with that party.
TEST_F(LeadFailedReads, ASaveWhosePartyCannotBeReadLeavesThePartyShown)
{
    login.User_ConsultantCode = 9;
    frm_BusinessLead_Add form(context, nullptr, {});
    form.show();
    typeInto(child<QLineEdit>(&form, "txt_ConsCode"), "9");
    QLineEdit *party = child<QLineEdit>(&form, "txt_Code");
    typeInto(party, "10");
    QTest::keyClick(party, Qt::Key_Return);
    child<QPlainTextEdit>(&form, "txt_Desc")->setPlainText("KERALA TOUR");
    ASSERT_EQ(label(&form, "lbl_PartyName"), " SUNRISE TRAVELS");

    t.hideTable("M_TBL_PARTY");
    messages.answers = {MsgAnswer::Yes};
    tool(&form, 3)->trigger();
    EXPECT_TRUE(toldAbout("M_TBL_PARTY")) << messages.last().toStdString();
    EXPECT_EQ(label(&form, "lbl_PartyName"), " SUNRISE TRAVELS");
    EXPECT_EQ(label(&form, "lbl_PartyType"), " B2B");
    EXPECT_EQ(leads(), 0);

    t.restoreTable("M_TBL_PARTY");
    messages.answers = {MsgAnswer::Yes};
    tool(&form, 3)->trigger();
    EXPECT_EQ(leads(), 1) << messages.last().toStdString();
    EXPECT_EQ(t.scalar("SELECT PARTY_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").toInt(), 10);
}

TEST_F(LeadFailedReads, ListsAndTheRoleThatCannotBeReadAreShownAsErrors)
{
    addLead(5, 9, 1, QDate(2024, 3, 1));
    login.User_ConsultantCode = 9;
    std::unique_ptr<QWidget> form;
    const struct {
        QString table;
        std::function<QWidget *()> open;
    } cases[] = {
        {"M_TBL_LEADTYPE", [&] { return new frm_BusinessLead_Add(context, nullptr, {}); }},
        {"M_TBL_LEADNATURE", [&] { return new frm_BusinessLead_Add(context, nullptr, {}); }},
        {"M_TBL_LEADSTATUS", [&] { return new frm_BusinessLead_Action(context, 5, nullptr, {}); }},
        {"M_TBL_CONSULTANT", [&] { return new frm_BusinessLead_Add(context, nullptr, {}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        t.hideTable(c.table);
        messages.shown.clear();
        form.reset(c.open());
        bool told = false;
        for (const QString &text : messages.texts())
            told = told || text.contains(c.table, Qt::CaseInsensitive);
        EXPECT_TRUE(told) << messages.texts().join(" | ").toStdString();
        form.reset();
        t.restoreTable(c.table);
    }

    // A role that could not be read grants nothing: the save stays off.
    t.hideTable("M_TBL_CONSULTANT");
    frm_BusinessLead_Add entry(context, nullptr, {});
    EXPECT_FALSE(tool(&entry, 3)->isEnabled());
}

// The lists once gave no rows when their read failed: "no leads" in the
// window. Each now answers the database's text.
TEST_F(LeadFailedReads, LeadListsThatCannotBeReadAnswerTheDatabasesText)
{
    addLead(5, 9, 1, QDate(2024, 3, 1));
    LeadAccess chief;
    chief.role = ConsultantRole::Admin;
    chief.ownCode = 9;
    LeadListFilter list;
    LeadSearchFilter search;
    LeadListingFilter listing;
    list.from = search.from = listing.from = QDate(2024, 3, 1);
    list.to = search.to = listing.to = QDate(2024, 3, 31);
    list.status = search.status = listing.status = "%";
    ASSERT_EQ(Lead_List(t.db(), chief, list).value().size(), 1);
    ASSERT_EQ(Lead_Summaries(t.db(), listing).value().status.size(), 1);

    const struct {
        QString table;
        std::function<QString()> read; // the error, empty when the read did not fail
    } cases[] = {
        {"M_TBL_TRANSACTION", [&] { return Lead_List(t.db(), chief, list).error(); }},
        {"M_TBL_TRANSACTION", [&] { return Lead_Search(t.db(), chief, search).error(); }},
        {"M_TBL_TRANSACTION", [&] { return Lead_Listing(t.db(), listing).error(); }},
        {"M_TBL_TRANSACTION", [&] { return Lead_Summaries(t.db(), listing).error(); }},
        {"M_TBL_LEADTYPE", [&] { return Lead_Summaries(t.db(), listing).error(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        t.hideTable(c.table);
        const QString error = c.read();
        EXPECT_TRUE(error.contains(c.table, Qt::CaseInsensitive)) << error.toStdString();
        t.restoreTable(c.table);
    }
}

TEST_F(LeadFailedReads, TheLeadBrowserShowsTheErrorAndNoList)
{
    addLead(5, 9, 1, QDate::currentDate());
    login.User_ConsultantCode = 9;
    frm_BusinessLeads browser(context);
    browser.show();
    t.hideTable("M_TBL_TRANSACTION");
    messages.shown.clear();
    child<QPushButton>(&browser, "Cmd_Show")->click();
    EXPECT_TRUE(toldAbout("M_TBL_TRANSACTION")) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(child<VbGrid>(&browser, "Grid1")->textMatrix(1, lead_grid::kLeadCodeColumn), "");
    t.restoreTable("M_TBL_TRANSACTION");
    child<QPushButton>(&browser, "Cmd_Show")->click();
    EXPECT_EQ(child<VbGrid>(&browser, "Grid1")->textMatrix(1, lead_grid::kLeadCodeColumn), "5");
}

// A lead that could not be read was once left on the form as a blank lead
// under its own number, which the next save wrote over the stored one.
TEST_F(LeadFailedReads, ALeadThatCouldNotBeShownIsDroppedFromTheEntryForm)
{
    addLead(5, 9, 1, QDate(2024, 3, 1), "KERALA TOUR");
    login.User_ConsultantCode = 9;
    frm_BusinessLead_Add form(context, nullptr, {});
    form.show();
    t.hideTable("M_TBL_LEADTYPE");
    messages.shown.clear();
    form.showLead(5);
    EXPECT_TRUE(toldAbout("M_TBL_LEADTYPE")) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0") << "the form holds a new lead, not lead 5";
    t.restoreTable("M_TBL_LEADTYPE");

    form.showLead(5);
    EXPECT_EQ(child<QPlainTextEdit>(&form, "txt_Desc")->toPlainText(), "KERALA TOUR");
}
