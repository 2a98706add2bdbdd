#include "app/vb_grid.h"
#include "line_form_fixture.h"
#include "quotation/lines/frm_BQ_AddOthrCharges.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include "quotation/lines/frm_BusinessLeads_ModNotes.h"
#include <QAction>
#include <functional>
#include <memory>

namespace {

// The line dialogs recall a picked line afresh; here a table of the recall
// (a master it joins) is hidden at the moment of the read.
class LineFailedReads : public LineFormFixture {
protected:
    LineFailedReads()
    {
        addBrand(1, "INNOVA");
        addHead("1", "GUIDE");
    }
    bool toldAbout(const QString &table) const
    {
        for (const QString &text : messages.texts())
            if (text.contains(table, Qt::CaseInsensitive))
                return true;
        return false;
    }
};

} // namespace

// A line that could not be recalled once kept its number with blank fields:
// the next save wrote them over the stored line.
TEST_F(LineFailedReads, ALineThatCouldNotBeRecalledIsDroppedFromTheDialog)
{
    std::unique_ptr<QDialog> form;
    const struct {
        const char *what;
        QString table;  // joined by the recall only
        const char *lineLabel;
        const char *list;
        std::function<QDialog *()> open;
        std::function<void()> enter;
    } cases[] = {
        {"vehicle", "MST_VEHICLEBRANDTYPE", "lbl_QOVCode", "GridVeh",
         [&] { return new frm_BQ_AddVehicle(context, host); },
         [&] {
             typeInto(box(form.get(), "txt_NoOfVeh"), "3");
             typeInto(box(form.get(), "txt_VehRate"), "1500");
         }},
        {"other charge", "M_TBL_DOCUMENTACCOUNT_COMB", "lbl_QOCCode", "GridOthrChrg",
         [&] { return new frm_BQ_AddOthrCharges(context, host); },
         [&] {
             typeInto(box(form.get(), "txt_NoOfQty"), "2");
             typeInto(box(form.get(), "txt_OthrCharge"), "500");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        form.reset(c.open());
        form->show();
        c.enter();
        save(form.get());
        ASSERT_NE(label(form.get(), c.lineLabel), " 0") << messages.last().toStdString();

        t.hideTable(c.table);
        messages.shown.clear();
        openRow(child<VbGrid>(form.get(), c.list), 1);
        EXPECT_TRUE(toldAbout(c.table)) << messages.texts().join(" | ").toStdString();
        EXPECT_EQ(label(form.get(), c.lineLabel), " 0") << "a save now adds a line instead";
        t.restoreTable(c.table);
        form.reset();
    }
}

TEST_F(LineFailedReads, ANoteThatCouldNotBeReadCannotBeSaved)
{
    t.exec("INSERT INTO M_TBL_ITINERARY_NOTES_QUOTE (ITN_DOCNO, QUOT_NO, ITN_NOTE_CODE, ITN_NOTE) "
           "VALUES (3, 7, 'ITN_INCL', 'BREAKFAST')");
    t.hideTable("M_TBL_ITINERARY_NOTES_QUOTE");
    frm_BusinessLeads_ModNotes form(context, host, "ITN_INCL");
    EXPECT_TRUE(toldAbout("M_TBL_ITINERARY_NOTES_QUOTE"));
    EXPECT_FALSE(form.findChild<QAction *>("Toolbar1_2")->isEnabled());
    t.restoreTable("M_TBL_ITINERARY_NOTES_QUOTE");
}
