/*
 * Drives the single window service search form the way a user would: services are saved through
 * the posting functions, the form is built on the fixture's context, and its widgets are found by
 * object name, set or clicked, then read back. Results are checked as the text and background
 * colour of grid cells. Saved services are numbered in the order they are stored, so the sequence
 * of storeService calls decides which document a later step cancels or expects.
 */
#include "app/vb_colour.h"
#include "db/ledger.h"
#include "misc_advice_form_fixture.h"
#include "postings/misc_advice/frm_Search_SWS_ANDPANCP08.h"
#include "postings/misc_advice/sws_record.h"
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

namespace {

class SwsSearchFormTest : public MiscAdviceFormFixture {
protected:
    // A service dated today.
    void storeService(const QString &type, const QString &code, const QString &customer, const QString &vendor)
    {
        // The save takes the result of the check, so the check must run first on the same entry. A
        // failed assertion here ends only this helper, not the test that called it.
        SwsEntry entry;
        entry.docDate = entry.tourDate = QDate::currentDate();
        entry.customerCode = customer;
        entry.vendorCode = vendor;
        entry.serviceType = type;
        entry.serviceCode = code;
        entry.details = "DETAILS";
        entry.customerAmount = "1500";
        entry.vendorAmount = "1200";
        const SwsCheck check = Sws_Check(t.db(), entry);
        ASSERT_TRUE(check.ok());
        ASSERT_TRUE(Sws_SaveNew(t.db(), entry, check, "ANITA").ok);
    }
    static VbGrid *grid(QWidget *form) { return child<VbGrid>(form, "Grid1"); }
    // Row 0 holds the captions, so services start at row 1. The item is dereferenced directly,
    // which is why tests assert the row count before reading cells.
    static QString cell(QWidget *form, int row, int col) { return grid(form)->item(row, col)->text(); }
};

} // namespace

TEST_F(SwsSearchFormTest, ItOpensOnTodayWithTheFirstTypeAndStatusAndAnEmptyGrid)
{
    storeService("TAXI", "TX1", "7", "8");
    frm_Search_SWS_ANDPANCP08 form(context);
    EXPECT_EQ(form.windowTitle(), "SEARCH SINGLE WINDOW SERVICES");
    EXPECT_EQ(child<QDateEdit>(&form, "txt_FrmDate")->date(), QDate::currentDate());
    EXPECT_EQ(child<QDateEdit>(&form, "txt_ToDate")->date(), QDate::currentDate());
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_SrcBy")->currentText(), "DOCUMNT DT");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_ServFor")->currentText(), "GUIDE");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_Status")->currentText(), "APPRV");
    EXPECT_TRUE(child<QRadioButton>(&form, "Option1")->isChecked());
    // Two rows are the captions and the blank line, whose amount columns read 0.00, although a
    // service is already stored.
    ASSERT_EQ(grid(&form)->rowCount(), 2);
    EXPECT_EQ(grid(&form)->columnCount(), 16);
    EXPECT_EQ(cell(&form, 0, 3), "ANDP08 NO");
    EXPECT_EQ(cell(&form, 1, 10), "0.00");
    EXPECT_EQ(cell(&form, 1, 13), "0.00");
}

TEST_F(SwsSearchFormTest, ShowListsTheServicesOfTheFiltersColouredByStatus)
{
    storeService("TAXI", "TX1", "7", "8");
    storeService("GUIDE", "GD1", "7", "8");
    storeService("TAXI", "TX1", "8", "7");
    // Cancels the third service stored. Under TAXI and APPRV only number 1 is left: 2 differs by
    // type, 3 by status.
    ASSERT_TRUE(ledger::cancel(t.db(), "ANDP08", 3, "WRONG CUSTOMER", "BOSS").ok);
    frm_Search_SWS_ANDPANCP08 form(context);
    child<QComboBox>(&form, "Cmb_ServFor")->setCurrentText("TAXI");
    child<QPushButton>(&form, "Cmd_Show")->click();
    ASSERT_EQ(grid(&form)->rowCount(), 3) << "captions, one service, the blank line";
    EXPECT_EQ(cell(&form, 1, 1), "1");
    EXPECT_EQ(cell(&form, 1, 2), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(cell(&form, 1, 3), "1");
    EXPECT_EQ(cell(&form, 1, 4), "1");
    EXPECT_EQ(cell(&form, 1, 7), "RAVI TRAVELS");
    EXPECT_EQ(cell(&form, 1, 8), "TAXI");
    EXPECT_EQ(cell(&form, 1, 10), "1500.00");
    EXPECT_EQ(cell(&form, 1, 12), "SEA VIEW HOTEL");
    EXPECT_EQ(cell(&form, 1, 13), "1200.00");
    EXPECT_EQ(grid(&form)->item(1, 5)->background().color(), vbColour(kApprovedColour));

    // The type filter still stands at TAXI, so changing the status alone swaps service 1 for
    // service 3.
    child<QComboBox>(&form, "Cmb_Status")->setCurrentText("CNCL");
    child<QPushButton>(&form, "Cmd_Show")->click();
    ASSERT_EQ(grid(&form)->rowCount(), 3);
    EXPECT_EQ(cell(&form, 1, 3), "3");
    EXPECT_EQ(grid(&form)->item(1, 5)->background().color(), vbColour(kCancelledColour));
}

TEST_F(SwsSearchFormTest, TheCodeBoxesChooseTheirOptionAndThePartySearchFillsThem)
{
    frm_Search_SWS_ANDPANCP08 form(context);
    // Qt gives keyboard focus only within an active window, and the option buttons checked below
    // follow that focus.
    showActive(&form);
    child<QLineEdit>(&form, "txt_VenCode")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(&form, "Option3")->isChecked());
    child<QLineEdit>(&form, "txt_PartyCode")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(&form, "Option2")->isChecked());

    pickParty(&form, "Cmd_SrcParty", "7");
    EXPECT_EQ(box(&form, "txt_PartyCode"), "7");
    EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
    pickParty(&form, "Cmd_SrcVendor", "8");
    EXPECT_EQ(box(&form, "txt_VenCode"), "8");
    EXPECT_EQ(label(&form, "lbl_VenName"), " SEA VIEW HOTEL");

    // A typed code replaces the name left by the earlier pick of 8.
    enterInto(&form, "txt_VenCode", "9");
    EXPECT_EQ(label(&form, "lbl_VenName"), " LOST TYPE");
    EXPECT_TRUE(form.isVisible()) << "Enter does not close or move on";
}
