/*
 * Checks the lead listing form: a detail grid, four grids of counts, and the export of the detail.
 * The constructor stores seven leads, some made to fall outside a filter or a join, and opens the
 * form on May 2024. A test then sets filters, calls show() and compares the grids; until Show is
 * pressed they keep their empty layout, which the export test relies on.
 */
#include "app/vb_grid.h"
#include "leads/frm_LstBLFC01.h"
#include "leads/lead_listing.h"
#include "leads/lead_listing_summary.h"
#include "leads_fixture.h"
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Column 0 is the fixed one, followed by the serial number and the lead date, so the lead number
// is in column 3.
constexpr int kCodeColumn = 3;

class LeadListingTest : public LeadsFixture {
protected:
    LeadListingTest()
    {
        // Lead 5 lies in June, outside the range set below. Lead 6 names consultant 99, who has no
        // master row, and lead 7 a party without a party type; both drop out of the detail grid
        // but still enter counts. Lead 2 has a blank description and party 11.
        addLead(1, 7, 1, QDate(2024, 5, 1), "ASHA OLD");
        addLead(2, 7, 2, QDate(2024, 5, 3), "", 11);
        addLead(3, 8, 1, QDate(2024, 5, 3), "BINU");
        addLead(4, 9, 3, QDate(2024, 5, 31), "CHIEF");
        addLead(5, 7, 1, QDate(2024, 6, 1), "LATER");
        addLead(6, 99, 1, QDate(2024, 5, 2), "NO CONSULTANT");
        addLead(7, 8, 1, QDate(2024, 5, 2), "NO PARTY TYPE", 12);
        // Makes lead 2 the one GROUP and HOTEL ONLY lead, so those counts are 1.
        t.exec("UPDATE M_TBL_TRANSACTION SET LEADTYPE_CODE = 2, LEADREQ_CODE = 2 WHERE DOC_NO = 2");
        t.exec("UPDATE M_TBL_TRANSACTION SET UPDATE_BY = 'RAVI', UPDATE_ON = '2024-05-04 09:15:00' WHERE DOC_NO = 2");
        form = std::make_unique<frm_LstBLFC01>(context);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        setDates(QDate(2024, 5, 1), QDate(2024, 5, 31));
    }
    void setDates(const QDate &from, const QDate &to)
    {
        child<QDateEdit>(form.get(), "txt_FrmDate")->setDate(from);
        child<QDateEdit>(form.get(), "txt_ToDate")->setDate(to);
    }
    VbGrid *grid(int n) { return child<VbGrid>(form.get(), QString("Grid%1").arg(n).toLatin1()); }
    void show() { child<QPushButton>(form.get(), "Cmd_Show")->click(); }
    void choose(int option) { child<QRadioButton>(form.get(), QString("Option%1").arg(option).toLatin1())->setChecked(true); }
    // Starts at row 1 to skip the captions and runs to the end, so expected lists finish with an
    // empty text for the blank last row.
    QStringList column(int n, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid(n)->rowCount(); ++r)
            cells << grid(n)->textMatrix(r, col);
        return cells;
    }
    // Leaves out the fixed column, so index 0 of the result is grid column 1.
    QStringList rowOf(int n, int row)
    {
        QStringList cells;
        for (int c = 1; c < grid(n)->columnCount(); ++c)
            cells << grid(n)->textMatrix(row, c);
        return cells;
    }

    std::unique_ptr<frm_LstBLFC01> form;
};

TEST_F(LeadListingTest, ListsEveryConsultantsLeadsAndCountsThem)
{
    login.User_ConsultantCode = 7; // no role rule: an operator sees everyone's leads
    // The newest date comes first and the higher number first within a day: lead 4 of 31 May, then
    // 3 and 2 of 3 May, then 1.
    show();
    // Both end days count; a lead missing a master row is not listed.
    EXPECT_EQ(column(1, kCodeColumn), (QStringList{"4", "3", "2", "1", ""}));
    EXPECT_EQ(grid(1)->columnCount(), 26);
    // Row 3 holds lead 2; its serial number is the row's place in the list, not the lead's number.
    EXPECT_EQ(grid(1)->textMatrix(3, 1), "3");
    EXPECT_FALSE(grid(1)->textMatrix(3, 4).isEmpty()); // LST UPDATE
    EXPECT_TRUE(grid(1)->textMatrix(4, 4).isEmpty());
    EXPECT_EQ(grid(1)->textMatrix(3, 8), "RAHUL MENON");
    EXPECT_EQ(grid(1)->textMatrix(3, 12), "HOTEL ONLY");
    EXPECT_TRUE(grid(1)->textMatrix(3, 25).startsWith("RAVI - "));
    EXPECT_EQ(grid(1)->item(1, 1)->background().color(), QColor(200, 200, 255));
    // A blank description gives 255 twips.
    EXPECT_EQ(grid(1)->rowHeight(3), 17);

    // Per consultant and status: the unknown consultant is left out.
    EXPECT_EQ(grid(2)->rowCount(), 6);
    EXPECT_EQ(rowOf(2, 1), (QStringList{"ASHA", "FOLLOW UP", "1"}));
    EXPECT_EQ(rowOf(2, 2), (QStringList{"ASHA", "OPEN", "1"}));
    // Leads 3 and 7: the missing party type keeps lead 7 out of the detail grid but not out of
    // this count.
    EXPECT_EQ(rowOf(2, 3), (QStringList{"BINU", "OPEN", "2"}));
    EXPECT_EQ(rowOf(2, 4), (QStringList{"CHIEF", "BOOKED", "1"}));
    EXPECT_EQ(rowOf(2, 5), (QStringList{"", "", ""}));
    // Per lead type, per relation and request, per status: every lead of the range.
    EXPECT_EQ(column(3, 1), (QStringList{"FIT", "GROUP", ""}));
    // Leads 1, 3, 4, 6 and 7 are FIT and lead 2 is GROUP, six in the range against four in the
    // detail grid.
    EXPECT_EQ(column(3, 2), (QStringList{"5", "1", ""}));
    EXPECT_EQ(rowOf(4, 1), (QStringList{"B2B", "PACKAGE", "5"}));
    EXPECT_EQ(rowOf(4, 2), (QStringList{"B2C", "HOTEL ONLY", "1"}));
    EXPECT_EQ(column(5, 1), (QStringList{"BOOKED", "FOLLOW UP", "OPEN", ""}));
    // The four OPEN leads are 1, 3, 6 and 7.
    EXPECT_EQ(column(5, 2), (QStringList{"1", "1", "4", ""}));
    // Status colours on the data cells only.
    EXPECT_EQ(grid(5)->item(3, 1)->background().color(), QColor(255, 200, 200));
    EXPECT_EQ(grid(5)->item(3, 2)->foreground().color(), QColor(0, 0, 128));
    EXPECT_NE(grid(5)->item(3, 0)->background().color(), QColor(255, 200, 200));
    // The rows of this grid share one background, unlike the status grid.
    EXPECT_EQ(grid(3)->item(1, 1)->background().color(), grid(3)->item(2, 1)->background().color());
}

TEST_F(LeadListingTest, OnlyTheChosenFilterApplies)
{
    // Each case fills the status, consultant and party together, so a filter that is not chosen
    // but still applied would change the result.
    struct Case {
        const char *what;
        int option;
        QString status, consultant, party;
        QStringList leads, statusCounts;
    };
    const QList<Case> cases = {
        {"one status", 1, "OPEN", "7", "11", {"3", "1", ""}, {"OPEN", ""}},
        {"consultant, whatever the status", 2, "BOOKED", "7", "11", {"2", "1", ""}, {"FOLLOW UP", "OPEN", ""}},
        {"party, whatever the status", 3, "BOOKED", "7", "11", {"2", ""}, {"FOLLOW UP", ""}},
        {"empty party box lists nothing", 3, "%", "7", "", {""}, {""}},
        {"not a number lists nothing", 2, "%", "-", "", {""}, {""}},
    };
    for (const Case &c : cases) {
        child<QComboBox>(form.get(), "Cmb_LeadStatus")->setCurrentText(c.status);
        child<QLineEdit>(form.get(), "txt_ConsCode")->setText(c.consultant);
        child<QLineEdit>(form.get(), "txt_PartyCode")->setText(c.party);
        // Chosen after the boxes are filled, because entering a box can select its option and the
        // case's own must win.
        choose(c.option);
        show();
        EXPECT_EQ(column(1, kCodeColumn), c.leads) << c.what;
        EXPECT_EQ(column(5, 1), c.statusCounts) << c.what;
    }
    // An empty result keeps every grid's empty layout.
    EXPECT_EQ(rowOf(1, 1).mid(11, 5), (QStringList{"0", "0", "", "", "0"}));
    EXPECT_EQ(rowOf(3, 1), (QStringList{"", "0"}));
    EXPECT_EQ(rowOf(4, 1), (QStringList{"", "", "0"}));
    EXPECT_EQ(rowOf(5, 1), (QStringList{"", "0"}));
}

TEST_F(LeadListingTest, DateBoundsAndFocusChooseTheOption)
{
    // A range of a single day still finds that day's leads, 3 and 2; a range that ends before it
    // starts finds none.
    setDates(QDate(2024, 5, 3), QDate(2024, 5, 3));
    show();
    EXPECT_EQ(column(1, kCodeColumn), (QStringList{"3", "2", ""}));
    setDates(QDate(2024, 5, 4), QDate(2024, 5, 3));
    show();
    EXPECT_EQ(column(1, kCodeColumn), QStringList{""});
    EXPECT_EQ(grid(2)->rowCount(), 2);

    // Entering a box selects its option; letters are refused in the code boxes.
    auto *party = child<QLineEdit>(form.get(), "txt_PartyCode");
    // The letter is dropped and the digits stay, so 1a1 becomes 11.
    typeInto(party, "1a1");
    EXPECT_EQ(party->text(), "11");
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option3")->isChecked());
    auto *consultant = child<QLineEdit>(form.get(), "txt_ConsCode");
    typeInto(consultant, "8");
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option2")->isChecked());
    QTest::keyClick(consultant, Qt::Key_Return);
    EXPECT_EQ(label(form.get(), "lbl_ConsName"), " BINU");
}

TEST_F(LeadListingTest, ExportWritesTheDetailGridOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("leads.xls");
    // Cancelled: nothing written.
    files.saveAnswer = "";
    child<QPushButton>(form.get(), "Cmd_ExpXls")->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(messages.shown.isEmpty());

    files.saveAnswer = path;
    // Show has not been pressed in this test, so the grid exported holds its captions and one
    // blank row.
    child<QPushButton>(form.get(), "Cmd_ExpXls")->click();
    EXPECT_EQ(files.titles.last(), "SELECT PATH TO SAVE SPREADSHEET");
    EXPECT_EQ(messages.last(), "Successfully Export to " + path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // caption row, blank row, nothing after the last CRLF
    EXPECT_TRUE(lines[0].startsWith("\"\"\t\"SLNO\"\t\"LEAD DT\""));
    // 26 columns, the fixed one included, are parted by 25 tabs.
    EXPECT_EQ(lines[1].count('\t'), 25);
    EXPECT_TRUE(lines[1].contains("\"0\""));
}

} // namespace
