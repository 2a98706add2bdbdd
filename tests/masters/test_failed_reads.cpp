#include "masters/frm_CSP_Country.h"
#include "masters/frm_CSP_Place.h"
#include "masters/frm_CSP_State.h"
#include "masters/frm_GSTMaintenance.h"
#include "masters/frm_LeadStatus.h"
#include "masters/frm_SearchGroupMeet.h"
#include "masters/gst_master.h"
#include "masters/status_config.h"
#include "masters/status_record.h"
#include "app/vb_grid.h"
#include "masters_fixture.h"
#include <QComboBox>
#include <QLabel>
#include <functional>
#include <memory>

namespace {

// Every master form reads its list and its record afresh; here the table
// behind the read is hidden at the moment of the read, so that the read fails.
class MasterFailedReads : public MastersFixture {
protected:
    void SetUp() override
    {
        addCountry(1, "KEEP");
        addState(1, 5, "KEEP");
        addPlace(1, 5, 7, "KEEP");
        setCounter("COUNTRY", 1);
        setCounter("STATE", 5);
        setCounter("PLACE", 7);
        StatusRecord status;
        status.name = "KEEP";
        status.order = "1";
        status.back = status.fore = {"0", "0", "0"};
        ASSERT_TRUE(saveStatus(t.db(), leadStatusConfig(), status, "U").outcome.ok);
        GstRecord gst;
        gst.gstFor = "HOTEL";
        ASSERT_TRUE(Gst_Save(t.db(), gst, "U").ok);
    }

    // The message shown names the table the database could not read.
    bool toldAbout(const QString &table) const
    {
        return messages.shown.size() == 1 && messages.last().contains(table, Qt::CaseInsensitive);
    }

    std::unique_ptr<QWidget> form;
};

struct MasterForm {
    const char *what;
    QString table;
    std::function<QWidget *(AppContext &)> open;
    const char *codeLabel = nullptr;  // the label naming the record shown
    const char *nameBox = nullptr;
    QString nameColumn;
};

const QList<MasterForm> &masterForms()
{
    static const QList<MasterForm> forms = {
        {"country", "M_TBL_CSP_COUNTRY", [](AppContext &c) { return new frm_CSP_Country(c); }, "lbl_Code",
         "txt_Name", "COUNTRY_NAME"},
        {"state", "M_TBL_CSP_STATE", [](AppContext &c) { return new frm_CSP_State(c); }, "lbl_Code", "txt_Name",
         "STATE_NAME"},
        {"place", "M_TBL_CSP_PLACE", [](AppContext &c) { return new frm_CSP_Place(c); }, "lbl_PlaceCode",
         "txt_Name", "PLACE_NAME"},
        {"lead status", "M_TBL_LEADSTATUS", [](AppContext &c) { return new frm_LeadStatus(c); }, "lbl_Code",
         "txt_Status", "LEAD_STATUS"},
        {"GST rate", "M_TBL_GSTMAINTENANCE", [](AppContext &c) { return new frm_GSTMaintenance(c); }},
    };
    return forms;
}

} // namespace

TEST_F(MasterFailedReads, AListThatCannotBeReadIsShownAsAnErrorNotAsAnEmptyList)
{
    for (const MasterForm &m : masterForms()) {
        SCOPED_TRACE(m.what);
        t.hideTable(m.table);
        messages.shown.clear();
        form.reset(m.open(context));
        EXPECT_FALSE(messages.shown.isEmpty());
        EXPECT_TRUE(messages.last().contains(m.table, Qt::CaseInsensitive)) << messages.last().toStdString();
        form.reset();
        t.restoreTable(m.table);
    }

    frm_SearchGroupMeet search(context, 0, {});
    t.hideTable("M_TBL_PARTYGROUP");
    messages.shown.clear();
    search.Load_Grid1();
    EXPECT_TRUE(toldAbout("M_TBL_PARTYGROUP"));
}

// A record whose read failed is dropped from the form: the form goes back to a
// new record, so that a save cannot write the blank fields over the stored one.
TEST_F(MasterFailedReads, ARecordThatCouldNotBeShownIsNeverSavedOver)
{
    for (const MasterForm &m : masterForms()) {
        if (!m.codeLabel)
            continue;
        SCOPED_TRACE(m.what);
        form.reset(m.open(context));
        showActive(form.get());
        auto *grid = child<VbGrid>(form.get(), "Grid1");
        auto *code = child<QLabel>(form.get(), m.codeLabel);
        auto *name = child<QLineEdit>(form.get(), m.nameBox);
        ASSERT_TRUE(grid && code && name);

        t.hideTable(m.table);
        messages.shown.clear();
        openRow(grid, 1);
        EXPECT_TRUE(toldAbout(m.table)) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(code->text().trimmed(), "0");

        // The table is back: the typed name goes in as a new record.
        t.restoreTable(m.table);
        typeInto(name, "OTHER");
        messages.answers = {MsgAnswer::Yes};
        press(form.get(), 3);
        EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM " + m.table).toInt(), 2) << messages.last().toStdString();
        EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM " + m.table + " WHERE " + m.nameColumn + " = 'KEEP'").toInt(), 1);
        form.reset();
    }
}

// A choice of another country reads its code, its states (and a place's
// places) before the form shows any of it: when a read fails, it is told and
// every box shows what it showed before, the country too; chosen again once
// the table is back, the country is shown with its own rows.
TEST_F(MasterFailedReads, AChoiceOfCountryWhoseReadFailedLeavesEveryBoxAsItWas)
{
    addCountry(2, "OTHER");
    addState(2, 6, "ELSEWHERE");
    addPlace(2, 6, 8, "FARAWAY");
    const struct {
        const char *what;
        std::function<QWidget *(AppContext &)> open;
        QString table;   // the read that fails
        std::string listed;  // what the grid lists for the other country
    } cases[] = {
        {"the states of a state's country", [](AppContext &c) { return new frm_CSP_State(c); }, "M_TBL_CSP_STATE",
         "ELSEWHERE"},
        {"the states of a place's country", [](AppContext &c) { return new frm_CSP_Place(c); }, "M_TBL_CSP_STATE",
         "FARAWAY"},
        {"the places of a place's country", [](AppContext &c) { return new frm_CSP_Place(c); }, "M_TBL_CSP_PLACE",
         "FARAWAY"},
    };
    // The boxes, the codes and the names the grid lists, in one line.
    const auto shown = [](QWidget *shownOn) {
        QStringList values;
        for (const QComboBox *box : shownOn->findChildren<QComboBox *>())
            values << box->objectName() + "=" + box->currentText();
        for (const QLabel *label : shownOn->findChildren<QLabel *>())
            if (label->objectName().endsWith("Code"))
                values << label->objectName() + "=" + label->text();
        const auto *grid = shownOn->findChild<VbGrid *>("Grid1");
        for (int row = 1; row < grid->rowCount(); ++row)
            values << grid->textMatrix(row, 2);
        return values.join(" | ").toStdString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        form.reset(c.open(context));
        showActive(form.get());
        auto *country = child<QComboBox>(form.get(), "Cmb_Country");
        const std::string before = shown(form.get());
        ASSERT_NE(before.find("| KEEP |"), std::string::npos) << before;

        t.hideTable(c.table);
        messages.shown.clear();
        country->setCurrentIndex(country->findText("OTHER"));
        EXPECT_TRUE(toldAbout(c.table)) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(shown(form.get()), before);

        t.restoreTable(c.table);
        messages.shown.clear();
        country->setCurrentIndex(country->findText("OTHER"));
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(child<QLabel>(form.get(), "lbl_CountryCode")->text(), " 2");
        EXPECT_NE(shown(form.get()).find("| " + c.listed + " |"), std::string::npos) << shown(form.get());
        form.reset();
    }
}

TEST_F(MasterFailedReads, AGstRateThatCouldNotBeShownLeavesTheFormEmpty)
{
    frm_GSTMaintenance gst(context);
    showActive(&gst);
    auto *grid = child<VbGrid>(&gst, "Grid1");
    t.hideTable("M_TBL_GSTMAINTENANCE");
    messages.shown.clear();
    openRow(grid, 1);
    EXPECT_TRUE(toldAbout("M_TBL_GSTMAINTENANCE"));
    EXPECT_EQ(child<QLineEdit>(&gst, "txt_GSTFor")->text(), "");
}

// The GST save looks for the row inside its transaction. On PostgreSQL a
// failed statement spoils the whole transaction; the form must still save
// once the table can be read again.
TEST_F(MasterFailedReads, ASaveWhoseLookUpFailedLeavesTheFormAbleToSaveAgain)
{
    frm_GSTMaintenance gst(context);
    showActive(&gst);
    typeInto(child<QLineEdit>(&gst, "txt_GSTFor"), "TRANSPORT");
    typeInto(child<QLineEdit>(&gst, "txt_IGST"), "5");
    t.hideTable("M_TBL_GSTMAINTENANCE");
    messages.shown.clear();
    press(&gst, 3);
    EXPECT_TRUE(toldAbout("M_TBL_GSTMAINTENANCE"));
    t.restoreTable("M_TBL_GSTMAINTENANCE");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE").toInt(), 1);

    press(&gst, 3);
    EXPECT_EQ(messages.last(), "UPDATION OF GST SUCCESSFULLY DONE ....");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE WHERE GST_FOR = 'TRANSPORT'").toInt(), 1);
}
