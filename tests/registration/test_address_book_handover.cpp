/*
 * Drives the address book forms through their widgets to check how a picked entry travels from the
 * search or the list to the entry form. The shared link object carries this: SrcAddressBook_Caller
 * says who asked, and takeReadiedForm() gives out an entry form that a list pick has filled but
 * not shown. A pick with caller 1 fills the entry form, while callers 0 and 2 leave it alone.
 * Further tests cover the list's group mode, its export and its columns, and the last one walks
 * the same hand-over through the main window's menu.
 */
#include "address_book_fixture.h"
#include "vanteo/mdi_vanteo.h"
#include "vanteo/registry_forms.h"
#include "masters/frm_SearchGroupMeet.h"
#include "registration/address_book_find.h"
#include "registration/frm_AddressBook.h"
#include "registration/frm_LstAddressBook.h"
#include "registration/frm_Search_AddressBook.h"
#include <QFile>
#include <QRadioButton>

namespace {

// Entry 17 is a HOTEL at KOCHI in group 1 and entry 18 an AGENT at ALAPPUZHA in group 2, so type,
// place, group or contact number alone tells them apart.
class AddressBookHandOverTest : public AddressBookFixture {
protected:
    AddressBookHandOverTest()
    {
        addEntry({17, "SEA VIEW", 1, 1, 1, 10, 100, "98470 11111", "RAVI", "sea@view.in"});
        addEntry({18, "BACKWATERS", 2, 2, 1, 10, 101, "94470 22222"});
    }
    // Return in the field is what starts the load; typing alone leaves the grid as it was.
    static void search(QWidget *form, const char *box, const QString &text)
    {
        QLineEdit *field = child<QLineEdit>(form, box);
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

TEST_F(AddressBookHandOverTest, TheEntryFormsSearchHandsThePickedEntryBack)
{
    frm_AddressBook entry(context, link);
    showActive(&entry);
    // This press opens the search and sets the caller number to 1, which makes the later pick fill
    // this form.
    press(&entry, 4);
    EXPECT_EQ(link.SrcAddressBook_Caller, 1);
    auto *found = topLevel<frm_Search_AddressBook>("frm_Search_AddressBook");
    ASSERT_NE(found, nullptr);
    // Closing may delete the search form, so its state after the pick is read through a QPointer,
    // which turns null on deletion where the plain pointer would dangle.
    QPointer<frm_Search_AddressBook> open(found);
    EXPECT_EQ(found->windowTitle(), "SEARCH ADDRESS BOOK");
    search(found, "txt_Desc", "%sea%");
    EXPECT_EQ(child<QLineEdit>(found, "txt_Desc")->text(), "%SEA%");
    auto *grid = child<VbGrid>(found, "Grid1");
    ASSERT_EQ(codes(grid), QStringList({"17"}));
    // Column 1 holds the running number and column 4 the business name. The list has the name in
    // column 5, because its column 3 shows the group.
    EXPECT_EQ(grid->item(1, 1)->text(), "1");
    EXPECT_EQ(grid->item(1, 4)->text(), "SEA VIEW");

    openRow(grid, 2);  // the blank last row
    EXPECT_TRUE(found->isVisible());
    openRow(grid, 1);
    EXPECT_FALSE(open && open->isVisible());
    // Codes and the group name appear in their labels with one leading blank, so the expected
    // texts carry it too.
    EXPECT_EQ(labelText(&entry, "lbl_Code"), " 17");
    EXPECT_EQ(child<QLineEdit>(&entry, "txt_BusinessName")->text(), "SEA VIEW");
    EXPECT_EQ(child<QLineEdit>(&entry, "txt_Email")->text(), "sea@view.in");
    EXPECT_EQ(child<QComboBox>(&entry, "Cmb_Type")->currentText(), "HOTEL");
    EXPECT_EQ(child<QComboBox>(&entry, "Cmb_State")->currentText(), "KERALA");
    EXPECT_EQ(child<QComboBox>(&entry, "Cmb_Place")->currentText(), "KOCHI");
    EXPECT_EQ(labelText(&entry, "lbl_PlaceCode"), " 100");
    EXPECT_EQ(labelText(&entry, "lbl_GroupName"), " WEDDING FAIR");
    // The pick does not reset the caller number, so a later list pick still counts as asked for by
    // the entry form.
    EXPECT_EQ(link.SrcAddressBook_Caller, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AddressBookHandOverTest, ASearchPickDoesWhatItsCallerNumberSays)
{
    struct Case {
        int caller;
        bool staysOpen;
    };
    // Caller 0 keeps the search open after a pick and caller 2 closes it; neither may ready an
    // entry form.
    for (const Case &c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.caller);
        link.SrcAddressBook_Caller = c.caller;
        frm_Search_AddressBook found(context, link);
        found.show();
        child<QRadioButton>(&found, "Option3")->click();
        // The search form opens on INDIA, GOA, PANAJI. Picking KERALA reloads the places and
        // selects the first, ALAPPUZHA, so the load below finds 18 and not 17, which is at KOCHI.
        pick(child<QComboBox>(&found, "Cmb_State"), "KERALA");
        found.Load_Grid1();
        auto *grid = child<VbGrid>(&found, "Grid1");
        ASSERT_EQ(codes(grid), QStringList({"18"}));
        openRow(grid, 1);
        EXPECT_EQ(found.isVisible(), c.staysOpen);
        EXPECT_EQ(link.takeReadiedForm(), nullptr);
    }
}

TEST_F(AddressBookHandOverTest, APastedControlCharacterInAPatternIsRefusedWithAMessage)
{
    frm_Search_AddressBook found(context, link);
    showActive(&found);
    QLineEdit *contact = child<QLineEdit>(&found, "txt_ContNO");
    // The text is set directly because a typed Tab key would move the focus instead of entering
    // the character. The refusal must keep the focus in the field and leave the grid without
    // entries.
    contact->setText("98470\t11111");
    QTest::keyClick(contact, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList({"THE CONTACT NO HOLDS A TAB, WHICH CANNOT BE SEARCHED FOR ...."}));
    EXPECT_EQ(QApplication::focusWidget(), contact);
    EXPECT_EQ(codes(child<VbGrid>(&found, "Grid1")), QStringList());
}

TEST_F(AddressBookHandOverTest, AListPickReadiesTheEntryFormWhileTheCallerIsOne)
{
    QWidget mainWindow;
    mainWindow.show();
    // The main window is the parent and deletes the list. Closing only hides it here, so the same
    // list and grid serve all three parts of the test.
    auto *list = new frm_LstAddressBook(context, link, &mainWindow);
    list->show();
    EXPECT_EQ(list->windowTitle(), "LIST ADDRESS BOOK DETAILS");
    search(list, "txt_ContNO", "%11111");
    auto *grid = child<VbGrid>(list, "Grid1");
    ASSERT_EQ(codes(grid), QStringList({"17"}));

    // Caller 0: a pick closes the list and nothing else.
    openRow(grid, 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(link.takeReadiedForm(), nullptr);

    link.SrcAddressBook_Caller = 1;
    list->show();
    openRow(grid, 2);  // the blank last row
    EXPECT_TRUE(list->isVisible());
    openRow(grid, 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(link.SrcAddressBook_Caller, 1);
    // Taking the readied form clears it from the link and passes ownership to the taker, hence the
    // unique_ptr; the second take below must give null.
    std::unique_ptr<frm_AddressBook> readied(link.takeReadiedForm());
    ASSERT_NE(readied, nullptr);
    EXPECT_FALSE(readied->isVisible());
    EXPECT_EQ(labelText(readied.get(), "lbl_Code"), " 17");
    EXPECT_EQ(child<QLineEdit>(readied.get(), "txt_BusinessName")->text(), "SEA VIEW");
    EXPECT_EQ(link.takeReadiedForm(), nullptr);

    // With the entry form in being, the pick goes to it.
    list->show();
    search(list, "txt_ContNO", "%22222");
    openRow(grid, 1);
    // The hidden form already held entry 17, and the pick overwrites it with 18 in place instead
    // of building a second form.
    EXPECT_EQ(labelText(readied.get(), "lbl_Code"), " 18");
    EXPECT_EQ(link.takeReadiedForm(), nullptr);
}

TEST_F(AddressBookHandOverTest, TheListLoadsByGroupAndShowsAPickedGroupsName)
{
    frm_LstAddressBook list(context, link);
    showActive(&list);
    auto *grid = child<VbGrid>(&list, "Grid1");
    // An unloaded grid has two rows, the captions and the blank last row, so n entries make n + 2
    // rows.
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 15);
    EXPECT_TRUE(child<QRadioButton>(&list, "Option1")->isChecked());

    child<QRadioButton>(&list, "Option4")->click();
    // The x is dropped on entry, so "2x" becomes group 2, whose only entry is 18.
    search(&list, "txt_GroupCode", "2x");
    EXPECT_EQ(child<QLineEdit>(&list, "txt_GroupCode")->text(), "2");
    EXPECT_EQ(labelText(&list, "lbl_GroupName"), " TRAVEL MEET");
    EXPECT_EQ(codes(grid), QStringList({"18"}));
    EXPECT_EQ(grid->item(1, 3)->text(), "TRAVEL MEET");

    // A code that names no group clears the name and leaves the grid.
    search(&list, "txt_GroupCode", "9");
    EXPECT_EQ(labelText(&list, "lbl_GroupName"), "");
    EXPECT_EQ(codes(grid), QStringList({"18"}));

    // A group picked in the group search while the description mode is on
    // shows its name and loads by the description.
    typeInto(child<QLineEdit>(&list, "txt_Desc"), "%BACKWATERS%");
    EXPECT_TRUE(child<QRadioButton>(&list, "Option1")->isChecked());
    QTest::mouseClick(child<QPushButton>(&list, "Cmd_SrcGroup"), Qt::LeftButton);
    auto *groups = topLevel<frm_SearchGroupMeet>("frm_SearchGroupMeet");
    ASSERT_NE(groups, nullptr);
    search(groups, "txt_GroupMeetName", "WEDDING%");
    openRow(child<VbGrid>(groups, "Grid1"), 1);
    EXPECT_EQ(child<QLineEdit>(&list, "txt_GroupCode")->text(), "1");
    EXPECT_EQ(labelText(&list, "lbl_GroupName"), " WEDDING FAIR");
    // Loading by the picked group 1 would show 17; 18 proves that the description "%BACKWATERS%"
    // was used.
    EXPECT_EQ(codes(grid), QStringList({"18"}));
}

TEST_F(AddressBookHandOverTest, TheExportWritesEveryRowOfTheGridAsQuotedTabSeparatedCells)
{
    frm_LstAddressBook list(context, link);
    child<QRadioButton>(&list, "Option3")->click();
    child<QPushButton>(&list, "Cmd_Show")->click();
    ASSERT_EQ(codes(child<VbGrid>(&list, "Grid1")), QStringList({"18", "17"}));

    // An empty answer stands for a cancelled file dialog, after which the export shows no message
    // at all.
    files.saveAnswer = "";
    child<QPushButton>(&list, "Cmd_ExpXls")->click();
    EXPECT_TRUE(messages.shown.isEmpty());

    files.saveAnswer = folder.filePath("book.xls");
    child<QPushButton>(&list, "Cmd_ExpXls")->click();
    EXPECT_EQ(files.titles.last(), "SELECT PATH TO SAVE SPREADSHEET");
    EXPECT_EQ(messages.last(), "Successfully Export to " + files.saveAnswer);
    QFile file(files.saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops only what follows the final line break. The grid's blank last row
    // still counts, since it is written as 15 quoted empty cells.
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);  // the headings, two entries, the blank last row
    for (const QString &line : lines) {
        const QStringList cells = line.split('\t');
        EXPECT_EQ(cells.size(), 15);
        EXPECT_EQ(cells.first(), "\"\"");
    }
    EXPECT_EQ(lines[2].split('\t')[2], "\"17\"");
}

TEST_F(AddressBookHandOverTest, TheListShowsEveryValueOfAnEntryTrimmedInItsOwnColumn)
{
    // The NULL e-mail must show as an empty cell, and the two NULL update columns as " - ".
    t.exec("UPDATE M_TBL_ADDRESSBOOK SET CONT_NAME = ' MEERA ', EMAIL_ADDRESS = NULL, UPDATE_BY = NULL, "
           "UPDATE_ON = NULL WHERE BUSINESS_CODE = 18");
    frm_LstAddressBook list(context, link);
    child<QRadioButton>(&list, "Option3")->click();
    child<QPushButton>(&list, "Cmd_Show")->click();
    auto *grid = child<VbGrid>(&list, "Grid1");
    ASSERT_EQ(grid->rowCount(), 4);  // the captions, two entries, the blank last row
    // Columns 0 to 12 of the first row. Columns 13 and 14 hold the stamps, and the created stamp
    // is checked by prefix and length because its end is not fixed here.
    const QStringList first = {"",           "1",     "18",      "TRAVEL MEET", "AGENT",
                               "BACKWATERS", "MEERA", "94470 22222", "",        "MG ROAD",
                               "ALAPPUZHA",  "KERALA", "INDIA"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(grid->textMatrix(1, c), first[c]) << c;
    EXPECT_TRUE(grid->textMatrix(1, 13).startsWith("OLD - ")) << grid->textMatrix(1, 13).toStdString();
    EXPECT_GT(grid->textMatrix(1, 13).size(), QString("OLD - ").size());
    EXPECT_EQ(grid->textMatrix(1, 14), " - ");
    EXPECT_EQ(grid->textMatrix(2, 1), "2");
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(grid->textMatrix(3, c), "") << c;

    // Every row as the collecting read makes it, after its running number.
    AddressBookFind find;
    find.by = AddressBookFindBy::BusinessType;
    find.pickers = {"%", "%", "%", "%"};
    const auto entries = AddressBook_List(t.db(), find);
    ASSERT_TRUE(entries.isFound());
    ASSERT_EQ(entries->size(), 2);
    for (int r = 0; r < 2; ++r) {
        const AddressBookRow &e = entries->at(r);
        const QStringList cells = {QString::number(r + 1), e.code, e.groupName, e.businessType, e.businessName,
                                   e.personName, e.contactNos, e.email, e.address, e.place, e.state, e.country,
                                   e.createdByOn, e.updateByOn};
        // The compared cells start at grid column 1, since column 0 stays empty, and entry r
        // stands in grid row r + 1, below the captions.
        for (int c = 0; c < cells.size(); ++c)
            EXPECT_EQ(grid->textMatrix(r + 1, c + 1), cells[c]) << r << ' ' << c;
    }
}

// The whole way through the program: the entry form's search sets the caller
// number, the list then readies the entry form, and "ADDRES BOO&K" shows it.
TEST_F(AddressBookHandOverTest, TheNextOpeningFromTheMenuShowsTheEntryTheListHandedOver)
{
    login.User_LoginID = 1;
    MDI_VANTEO window(context, formTable());
    for (const char *item : {"mnu_AddressBook", "mnu_Src_AddressBook", "mnu_LstAddressBook"})
        EXPECT_TRUE(window.menuItem(item)->isEnabled()) << item;
    window.openEntry("mnu_Src_AddressBook")->close();

    QWidget *entry = window.openEntry("mnu_AddressBook");
    ASSERT_NE(entry, nullptr);
    press(entry, 4);
    auto *found = topLevel<frm_Search_AddressBook>("frm_Search_AddressBook");
    ASSERT_NE(found, nullptr);
    found->close();
    entry->close();
    // Runs the deletions that closing has put off. An entry form still in being would receive the
    // list's pick directly, and nothing would be readied for the next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QWidget *list = window.openEntry("mnu_LstAddressBook");
    ASSERT_NE(list, nullptr);
    search(list, "txt_ContNO", "%22222");
    openRow(child<VbGrid>(list, "Grid1"), 1);

    // The menu must show the readied form with entry 18 instead of a new one, whose code would be
    // 0.
    QWidget *shown = window.openEntry("mnu_AddressBook");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(labelText(shown, "lbl_Code"), " 18");
    EXPECT_EQ(child<QLineEdit>(shown, "txt_BusinessName")->text(), "BACKWATERS");
    shown->close();

    // The menu's search sets the caller back to 0: a list pick then readies nothing.
    window.openEntry("mnu_Src_AddressBook")->close();
    list = window.openEntry("mnu_LstAddressBook");
    search(list, "txt_ContNO", "%22222");
    openRow(child<VbGrid>(list, "Grid1"), 1);
    // Clears away the closed forms first, so that the next opening cannot show the one still
    // holding entry 18.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *fresh = window.openEntry("mnu_AddressBook");
    EXPECT_EQ(labelText(fresh, "lbl_Code"), " 0");
    fresh->close();
    window.close();
}
