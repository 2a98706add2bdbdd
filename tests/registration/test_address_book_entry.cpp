/*
 * Drives the address book entry form through its widgets and checks the rows, the number counter,
 * the messages and the focus that result. A typical test builds the form, fills the required
 * fields, spoils or changes something and then saves with a prepared answer to the question. The
 * number of an entry comes from the ADDBOOK counter, and the tests watch that it is drawn only for
 * an entry that is really stored. The last tests call the store functions directly, without a
 * form.
 */
#include "address_book_fixture.h"
#include "registration/address_book_store.h"
#include "registration/frm_AddressBook.h"
#include "registration/frm_Search_AddressBook.h"
#include "masters/frm_SearchGroupMeet.h"
#include "support/refused_rows.h"
#include <QPlainTextEdit>
#include <memory>

namespace {

class AddressBookEntryTest : public AddressBookFixture {
protected:
    // Replaces the form of an earlier call, so a test can start again with fresh pickers that are
    // read from the tables as they now stand.
    frm_AddressBook *makeForm()
    {
        form = std::make_unique<frm_AddressBook>(context, link);
        showActive(form.get());
        return form.get();
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QComboBox *list(const char *name) { return child<QComboBox>(form.get(), name); }
    QString label(const char *name) { return labelText(form.get(), name); }
    // Fills just enough for a save to pass. Type and country are left at what the form chose by
    // itself. The state has to be picked before the place, because the list of places depends on
    // it.
    void fillRequired()
    {
        typeInto(box("txt_GroupCode"), "1");
        typeInto(box("txt_BusinessName"), "sea view");
        typeInto(box("txt_ContNOs"), "98470 11111");
        pick(list("Cmb_State"), "KERALA");
        pick(list("Cmb_Place"), "KOCHI");
    }
    // The answer must be waiting before the button is pressed, since the question is asked and
    // answered while the press is still being handled.
    void save(bool answerYes = true)
    {
        messages.answers = {answerYes ? MsgAnswer::Yes : MsgAnswer::No};
        press(form.get(), 3);
    }
    qint64 entries() { return count("SELECT COUNT(*) FROM M_TBL_ADDRESSBOOK"); }

    std::unique_ptr<frm_AddressBook> form;
};

} // namespace

TEST_F(AddressBookEntryTest, ANewEntryIsNumberedStoredTrimmedShownAgainAndRewrittenInPlace)
{
    makeForm();
    EXPECT_EQ(form->windowTitle(), "MAINTAIN ADDRESS BOOK");
    // A zero stands for an entry that has no number yet.
    EXPECT_EQ(label("lbl_Code"), " 0");
    EXPECT_EQ(QApplication::focusWidget(), box("txt_GroupCode"));

    // The code box drops the letter as it is typed, so just the digit remains.
    typeInto(box("txt_GroupCode"), "1a");
    EXPECT_EQ(box("txt_GroupCode")->text(), "1");
    QTest::keyClick(box("txt_GroupCode"), Qt::Key_Return);
    EXPECT_EQ(label("lbl_GroupName"), " WEDDING FAIR");
    typeInto(box("txt_BusinessName"), "  sea view ");
    // Typing changes the case at once, but the outer spaces stay in the box until the entry is
    // saved.
    EXPECT_EQ(box("txt_BusinessName")->text(), "  SEA VIEW ");
    pick(list("Cmb_Type"), "HOTEL");
    pick(list("Cmb_State"), "KERALA");
    pick(list("Cmb_Place"), "KOCHI");
    typeInto(box("txt_PersonName"), "ravi");
    typeInto(box("txt_ContNOs"), " 98470 11111 ");
    typeInto(box("txt_Email"), " Sea@View.in ");
    typeInto(box("txt_Address"), " MG Road ");
    // Just the outer spaces are to be trimmed here: the line break at the end must survive in the
    // stored text.
    child<QPlainTextEdit>(form.get(), "txt_Remarks")->setPlainText("  first line\nsecond line\n ");

    // A save whose row is refused after the number was drawn shows no number;
    // the next save stores the entry under it.
    refuseRowsInto(t, "M_TBL_ADDRESSBOOK");
    save();
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label("lbl_Code"), " 0");
    acceptRowsIntoAgain(t, "M_TBL_ADDRESSBOOK");
    // Forgets the messages of the refused save, so that the list below holds those of the second
    // one alone.
    messages.shown.clear();

    save();
    EXPECT_EQ(messages.texts(),
              QStringList({" YOU ARE GOING TO UPDATE ADDRESS BOOK ...\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?",
                           "UPDATION OF ADDRESSBOOK SUCCESSFULLY DONE ...."}));
    // Two saves were tried and the counter stands at 1, so the refused one used up no number.
    EXPECT_EQ(counter("ADDBOOK").toLongLong(), 1);
    EXPECT_EQ(label("lbl_Code"), " 1");
    QSqlQuery row(t.db());
    ASSERT_TRUE(row.exec("SELECT GROUP_CODE, BUSINESS_TYPECODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE, BUSINESS_NAME, "
                         "CONT_NAME, MOBILE_NOS, EMAIL_ADDRESS, ADDRESS, REMARKS, CREATED_BY, UPDATE_BY "
                         "FROM M_TBL_ADDRESSBOOK WHERE BUSINESS_CODE = 1"));
    ASSERT_TRUE(row.next());
    // The values stand in the order of the SELECT above. The e-mail and the address keep their
    // mixed case, while the two names are stored in capitals.
    const QList<QVariant> stored = {1, 1, 1, 10, 100, "SEA VIEW", "RAVI", "98470 11111", "Sea@View.in", "MG Road",
                                    "first line\nsecond line\n", "ANITA", "ANITA"};
    // Both sides are compared as text, so the number type that the driver returns for a column
    // does not matter.
    for (int i = 0; i < stored.size(); ++i)
        EXPECT_EQ(row.value(i).toString(), stored[i].toString()) << i;

    // Shown again as stored, with its stamps.
    EXPECT_EQ(box("txt_BusinessName")->text(), "SEA VIEW");
    EXPECT_EQ(list("Cmb_Place")->currentText(), "KOCHI");
    EXPECT_EQ(label("lbl_PlaceCode"), " 100");
    EXPECT_EQ(child<QPlainTextEdit>(form.get(), "txt_Remarks")->toPlainText(), "first line\nsecond line\n");
    EXPECT_TRUE(label("lbl_CreatedByOn").startsWith(" ANITA "));

    // A second save rewrites the same row and keeps its creation stamps.
    t.exec("UPDATE M_TBL_ADDRESSBOOK SET CREATED_BY = 'OLD', CREATED_ON = '2024-01-05 10:30:00', "
           "UPDATE_BY = 'OLD', UPDATE_ON = '2024-01-05 10:30:00'");
    // The row now carries OLD in both user columns, which shows below which of the stamps the save
    // replaces.
    typeInto(box("txt_PersonName"), "meera");
    save();
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(counter("ADDBOOK").toLongLong(), 1);
    EXPECT_EQ(t.scalar("SELECT CONT_NAME FROM M_TBL_ADDRESSBOOK").toString(), "MEERA");
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_ADDRESSBOOK").toString(), "OLD");
    EXPECT_TRUE(t.scalar("SELECT CREATED_ON FROM M_TBL_ADDRESSBOOK").toString().startsWith("2024-01-05"));
    EXPECT_EQ(t.scalar("SELECT UPDATE_BY FROM M_TBL_ADDRESSBOOK").toString(), "ANITA");

    // New Record clears the entry but keeps the pickers and their codes.
    press(form.get(), 2);
    EXPECT_EQ(label("lbl_Code"), " 0");
    EXPECT_EQ(box("txt_GroupCode")->text(), "");
    EXPECT_EQ(box("txt_PersonName")->text(), "");
    EXPECT_EQ(list("Cmb_Place")->currentText(), "KOCHI");
    EXPECT_EQ(label("lbl_PlaceCode"), " 100");
}

TEST_F(AddressBookEntryTest, EveryCheckStopsTheSaveWithItsMessageAndFocusAndDrawsNoNumber)
{
    // Each case spoils one thing in a form that is otherwise ready to save, so the message can
    // come from that check alone.
    struct Case {
        const char *what;
        std::function<void()> arrange;
        QString message;
        const char *focus;
    };
    // The group code of twenty nines passes the digits filter but does not fit a signed 64-bit
    // number, whose largest value has 19 digits. It must end in the same message as a missing
    // group instead of wrapping round to some other code.
    const QList<Case> cases = {
        {"country without states", [this] { pick(list("Cmb_Country"), "NEPAL"); },
         "CANNOT PROCEED PLEASE SELECT STATE  PROPERLY ....", "Cmb_State"},
        {"state without places",
         [this] {
             t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 12, 'ASSAM')");
             // The new state was stored after the form had read its lists. Going to another
             // country and back makes the form read the states again, so that ASSAM can be picked.
             pick(list("Cmb_Country"), "NEPAL");
             pick(list("Cmb_Country"), "INDIA");
             pick(list("Cmb_State"), "ASSAM");
         },
         "CANNOT PROCEED PLEASE SELECT PLACE  PROPERLY ....", "Cmb_Place"},
        {"blank business name", [this] { typeInto(box("txt_BusinessName"), "   "); },
         "PLEASE ENTER BUSINESS NAME .....", "txt_BusinessName"},
        {"blank contact numbers", [this] { typeInto(box("txt_ContNOs"), "  "); },
         "CONTACT NUMBERS CANNOT BE BLANK .....", "txt_ContNOs"},
        {"no such group", [this] { typeInto(box("txt_GroupCode"), "9"); },
         "PLEASE ENTER GROUP / MEET CODE PROPERLY ....", "txt_GroupCode"},
        {"blank group", [this] { typeInto(box("txt_GroupCode"), ""); },
         "PLEASE ENTER GROUP / MEET CODE PROPERLY ....", "txt_GroupCode"},
        {"a lone minus", [this] { typeInto(box("txt_GroupCode"), "-"); },
         "PLEASE ENTER GROUP / MEET CODE PROPERLY ....", "txt_GroupCode"},
        {"a group code beyond any number",
         [this] { typeInto(box("txt_GroupCode"), "99999999999999999999"); },
         "PLEASE ENTER GROUP / MEET CODE PROPERLY ....", "txt_GroupCode"},
        {"a pasted tab in the e-mail", [this] { box("txt_Email")->setText("a\tb@x.in"); },
         "EMAIL ADDRESS HOLDS A TAB, WHICH CANNOT BE STORED ....", "txt_Email"},
        {"a NUL in the remarks",
         [this] {
             // The NUL is added as a QChar because a zero inside a plain literal would end the
             // text there.
             child<QPlainTextEdit>(form.get(), "txt_Remarks")->setPlainText(QString("one") + QChar(0) + "two");
         },
         "REMARKS HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ....", "txt_Remarks"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeForm();
        fillRequired();
        messages.shown.clear();
        c.arrange();
        save();
        // A single message means that the check came before the question: Yes was waiting as the
        // answer but was never asked for.
        EXPECT_EQ(messages.texts(), QStringList({c.message}));
        EXPECT_EQ(messages.shown.value(0).icon, MsgIcon::Information);
        EXPECT_EQ(QApplication::focusWidget(), form->findChild<QWidget *>(c.focus));
        EXPECT_EQ(entries(), 0);
        EXPECT_EQ(label("lbl_Code"), " 0");
        // The counter has no row at all yet, so no earlier case of this loop has drawn a number
        // either.
        EXPECT_FALSE(counter("ADDBOOK").isValid());
    }
}

TEST_F(AddressBookEntryTest, EmptyTypeOrCountryMastersCountAsNothingChosen)
{
    t.exec("DELETE FROM M_TBL_CSP_COUNTRY");
    makeForm();
    fillRequired();
    messages.shown.clear();
    save();
    EXPECT_EQ(messages.texts(), QStringList({"CANNOT PROCEED PLEASE SELECT COUNTRY PROPERLY ...."}));

    // The countries are still missing as well, so the message about the business shows that the
    // type is checked before the country.
    t.exec("DELETE FROM M_TBL_PARTYTYPE");
    makeForm();
    fillRequired();
    messages.shown.clear();
    save();
    EXPECT_EQ(messages.texts(), QStringList({"CANNOT PROCEED PLEASE SELECT BUSINESS PROPERLY ...."}));
    EXPECT_EQ(entries(), 0);
}

TEST_F(AddressBookEntryTest, AnsweringNoWritesNothingAndDrawsNoNumber)
{
    makeForm();
    fillRequired();
    save(false);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(label("lbl_Code"), " 0");
    // The number is drawn after the question has been answered with Yes, so a No leaves no gap in
    // the numbering.
    EXPECT_FALSE(counter("ADDBOOK").isValid());
}

TEST_F(AddressBookEntryTest, TheGroupIsCheckedAsTypedEvenWithoutEnter)
{
    makeForm();
    fillRequired();
    QTest::keyClick(box("txt_GroupCode"), Qt::Key_Return);
    EXPECT_EQ(label("lbl_GroupName"), " WEDDING FAIR");
    // The code changes without Return, so the name on the form still belongs to group 1 when the
    // save begins. The save has to go by the text in the box.
    typeInto(box("txt_GroupCode"), "2");
    save();
    EXPECT_EQ(t.scalar("SELECT GROUP_CODE FROM M_TBL_ADDRESSBOOK").toLongLong(), 2);
    EXPECT_EQ(label("lbl_GroupName"), " TRAVEL MEET");
}

TEST_F(AddressBookEntryTest, TheGroupSearchAnswersTheEntryForm)
{
    makeForm();
    QTest::mouseClick(child<QPushButton>(form.get(), "Cmd_SrcGroupName"), Qt::LeftButton);
    auto *search = topLevel<frm_SearchGroupMeet>("frm_SearchGroupMeet");
    ASSERT_NE(search, nullptr);
    QLineEdit *name = child<QLineEdit>(search, "txt_GroupMeetName");
    // The percent sign is the wildcard of the search and matches whatever follows TRAVEL.
    typeInto(name, "TRAVEL%");
    QTest::keyClick(name, Qt::Key_Return);
    // Opening the row sends its code back to the entry form, which then looks up the name just as
    // Return in the box does.
    openRow(child<VbGrid>(search, "Grid1"), 1);
    EXPECT_EQ(box("txt_GroupCode")->text(), "2");
    EXPECT_EQ(label("lbl_GroupName"), " TRAVEL MEET");
}

TEST_F(AddressBookEntryTest, AnEntryThatCouldNotBeShownIsNeverSavedOver)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        // Tells a read that failed, which is reported to the user, from an entry whose masters do
        // not fit, which leaves the form empty without a message.
        bool errorShown;
    };
    // The renamed table is not put back, so that case has to be the last.
    const QList<Case> cases = {
        {"its group was removed", [this] { t.exec("DELETE FROM M_TBL_PARTYGROUP WHERE GROUP_CODE = 2"); },
         false},
        {"its place lies in another state",
         [this] { t.exec("UPDATE M_TBL_ADDRESSBOOK SET STATE_CODE = 11 WHERE BUSINESS_CODE = 7"); },
         false},
        {"the read failed",
         [this] { t.exec("ALTER TABLE M_TBL_CSP_PLACE RENAME TO M_TBL_CSP_PLACE_GONE"); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round stores entry 7 anew, so the one from the round before has to go first.
        t.exec("DELETE FROM M_TBL_ADDRESSBOOK");
        addEntry({7, "SEA VIEW", 2});
        // The two columns get texts of their own, so that a save from the emptied form would show
        // as a loss.
        t.exec("UPDATE M_TBL_ADDRESSBOOK SET EMAIL_ADDRESS = 'sea@view.in', REMARKS = 'KEEP'");
        c.arrange();
        makeForm();
        messages.shown.clear();
        form->receiveCode("7");
        // The number is shown although the fields stay empty. The form therefore knows which entry
        // it failed to show and can refuse to save over it.
        EXPECT_EQ(label("lbl_Code"), " 7");
        EXPECT_EQ(box("txt_BusinessName")->text(), "");
        EXPECT_EQ(messages.shown.size(), c.errorShown ? 1 : 0);

        // Even with every field filled in again, the entry is not written over.
        typeInto(box("txt_GroupCode"), "1");
        typeInto(box("txt_BusinessName"), "OTHER");
        typeInto(box("txt_ContNOs"), "1");
        messages.shown.clear();
        save();
        EXPECT_EQ(messages.last(), "ADDRESS BOOK ENTRY 7 COULD NOT BE SHOWN, SO IT CANNOT BE SAVED ....");
        EXPECT_EQ(t.scalar("SELECT BUSINESS_NAME FROM M_TBL_ADDRESSBOOK").toString(), "SEA VIEW");
        EXPECT_EQ(t.scalar("SELECT EMAIL_ADDRESS FROM M_TBL_ADDRESSBOOK").toString(), "sea@view.in");
        EXPECT_EQ(t.scalar("SELECT REMARKS FROM M_TBL_ADDRESSBOOK").toString(), "KEEP");

        // A new entry may be saved again.
        press(form.get(), 2);
        // Without the table of places no place can be picked, so the new entry is tried just in
        // the cases where the tables are still whole.
        if (!c.errorShown) {
            fillRequired();
            save();
            // The untouched entry 7 and the new one.
            EXPECT_EQ(entries(), 2);
        }
        // Closes the form before the next round changes the tables beneath it.
        form.reset();
    }
}

TEST_F(AddressBookEntryTest, TwoWorkstationsSavingNewEntriesGetNumbersOfTheirOwn)
{
    // A second connection to the same database stands for the other workstation.
    QSqlDatabase peer = t.openPeer("addressbook_peer");
    AddressBookRecord record;
    record.groupCode = 1;
    record.typeCode = 1;
    record.countryCode = 1;
    record.stateCode = 10;
    record.placeCode = 100;
    record.contactNos = "1";
    QList<qint64> numbers;
    for (int i = 0; i < 4; ++i) {
        // A fresh key in each round marks the record as new; the save writes the number it drew
        // into it.
        MasterKey key;
        record.businessName = QString("ENTRY %1").arg(i);
        // The two connections take turns: rounds 0 and 2 use the first, rounds 1 and 3 the peer.
        // Numbers without gap or repeat show that both draw from one counter.
        const Outcome saved = AddressBook_Save(i % 2 ? peer : t.db(), key, record, "ANITA");
        ASSERT_TRUE(saved) << saved.error.toStdString();
        numbers << key.code;
    }
    EXPECT_EQ(numbers, QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT BUSINESS_CODE) FROM M_TBL_ADDRESSBOOK"), 4);
}

TEST_F(AddressBookEntryTest, ASaveRefusesAChoiceWhoseMasterRowWasRemovedMeanwhile)
{
    makeForm();
    fillRequired();
    // The form read its places earlier and still shows KOCHI, so just a check against the table at
    // the time of saving can notice the loss.
    t.exec("DELETE FROM M_TBL_CSP_PLACE WHERE PLACE_CODE = 100");
    save();
    EXPECT_EQ(messages.last(), "CANNOT PROCEED PLEASE SELECT PLACE  PROPERLY ....");
    EXPECT_EQ(entries(), 0);
}

TEST(AddressBookChecks, TextsBeyondTheirColumnOrWithControlCharactersAreRefused)
{
    AddressBookRecord valid;
    valid.typeCode = valid.countryCode = valid.stateCode = valid.placeCode = 1;
    valid.businessName = "SEA VIEW";
    valid.contactNos = "1";
    // Shows that the record passes before it is spoilt, so a refusal below comes from the changed
    // text.
    EXPECT_TRUE(AddressBook_Check(valid, true).ok());

    struct Case {
        // Points to the text field that the case replaces, which lets one loop serve different
        // fields.
        QString AddressBookRecord::*member;
        QString text;
        QString message;
    };
    // An empty message means that the text is accepted. Length is measured after trimming: 800
    // letters between two spaces make 802 characters and still pass. Line breaks and tabs are
    // allowed in the remarks, while the address refuses a line break.
    const QList<Case> cases = {
        {&AddressBookRecord::businessName, QString(201, 'A'), "BUSINESS NAME CANNOT BE LONGER THAN 200 CHARACTERS ...."},
        {&AddressBookRecord::remarks, QString(801, 'A'), "REMARKS CANNOT BE LONGER THAN 800 CHARACTERS ...."},
        {&AddressBookRecord::remarks, " " + QString(800, 'A') + " ", ""},
        {&AddressBookRecord::remarks, "one\r\ntwo\n", ""},
        {&AddressBookRecord::remarks, "one\ttwo", ""},
        {&AddressBookRecord::address, "one\ntwo", "CONTACT ADDRESS HOLDS A LINE BREAK, WHICH CANNOT BE STORED ...."},
        {&AddressBookRecord::personName, QString("A") + QChar(0x7f), "CONTACT PERSON HOLDS A CONTROL CHARACTER (U+007F), WHICH CANNOT BE STORED ...."},
        {&AddressBookRecord::website, "www.\x01x.in", "WEBSITE ADDRESS HOLDS A CONTROL CHARACTER (U+0001), WHICH CANNOT BE STORED ...."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Works on a copy, so the fault of one case does not carry over into the next.
        AddressBookRecord record = valid;
        record.*c.member = c.text;
        EXPECT_EQ(AddressBook_Check(record, true).message, c.message);
    }
}
