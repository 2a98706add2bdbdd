/*
 * Runs AddressBook_Search and AddressBook_List against five entries that the fixture's constructor
 * stores before each test. Helpers build one AddressBookFind per mode, a table of cases sends it
 * through the reads, and found() reduces a result to its codes so that content and order are
 * compared together. The other tests first change stored data or a table name by SQL, then read.
 */
#include "address_book_fixture.h"
#include "registration/address_book_find.h"

namespace {

// Entries of every kind the search and the list must tell apart:
// 1 SEA VIEW      HOTEL INDIA KERALA KOCHI      group 1
// 2 BACKWATERS    AGENT INDIA KERALA ALAPPUZHA  group 2
// 3 GOA BEACH     HOTEL INDIA GOA    PANAJI     group 1
// 4 LOST          its place lies in another state: never found
// 5 ORPHAN        HOTEL INDIA KERALA KOCHI, its group removed: found by the search only
class AddressBookFindTest : public AddressBookFixture {
protected:
    // The values run code, name, group, type, country, state, place, contact number. Entry 4 pairs
    // state 11 with place 100, which belongs to state 10; entry 5 names group 9, which has no row.
    AddressBookFindTest()
    {
        addEntry({1, "SEA VIEW", 1, 1, 1, 10, 100, "98470 11111"});
        addEntry({2, "BACKWATERS", 2, 2, 1, 10, 101, "94470 22222"});
        addEntry({3, "GOA BEACH", 1, 1, 1, 11, 110, "90000 33333"});
        addEntry({4, "LOST", 1, 1, 1, 11, 100, "91111 44444"});
        addEntry({5, "ORPHAN", 9, 1, 1, 10, 100, "92222 55555"});
    }
    // A failed read is recorded as a test failure and then gives an empty list, just like a read
    // that found nothing. Without that check a broken query would pass the cases that expect no
    // codes.
    QStringList found(const ReadResult<QList<AddressBookRow>> &rows)
    {
        EXPECT_FALSE(rows.isFailed()) << rows.error().toStdString();
        QStringList codes;
        if (rows.isFound())
            for (const AddressBookRow &row : rows.value())
                codes << row.code;
        return codes;
    }
};

AddressBookFind byText(AddressBookFindBy by, const QString &pattern)
{
    AddressBookFind find;
    find.by = by;
    find.pattern = pattern;
    return find;
}

AddressBookFind byPickers(const QString &type, const QString &country, const QString &state, const QString &place)
{
    AddressBookFind find;
    find.by = AddressBookFindBy::BusinessType;
    // Filled by position: all four are strings, so a swapped pair would still compile.
    find.pickers = {type, country, state, place};
    return find;
}

AddressBookFind byGroup(const QString &code)
{
    AddressBookFind find;
    find.by = AddressBookFindBy::Group;
    find.groupCode = code;
    return find;
}

} // namespace

TEST_F(AddressBookFindTest, EachModeFindsWhatItsPatternOrPickersSayInTypeAndPlaceOrder)
{
    using By = AddressBookFindBy;
    struct Case {
        const char *what;
        AddressBookFind find;
        QStringList search, list;
    };
    // The searched text runs country, state, place, business name, type, and the list adds the
    // group name at the end, so a full text without wildcards fits only one of the reads. The
    // order 2, 3, 5, 1 is AGENT before HOTEL, then GOA before KERALA, then ORPHAN before SEA VIEW
    // at the same place.
    const QList<Case> cases = {
        {"every description", byText(By::Description, "%"), {"2", "3", "5", "1"}, {"2", "3", "1"}},
        {"an empty description", byText(By::Description, ""), {}, {}},
        {"the whole text, exactly", byText(By::Description, "INDIA KERALA KOCHI SEA VIEW HOTEL"), {"1"}, {}},
        {"the list's text ends with the group",
         byText(By::Description, "INDIA KERALA KOCHI SEA VIEW HOTEL WEDDING FAIR"), {}, {"1"}},
        {"a word anywhere, in any case", byText(By::Description, " %kochi% "), {"5", "1"}, {"1"}},
        {"the group's name", byText(By::Description, "%WEDDING%"), {}, {"3", "1"}},
        {"an underscore stands for one character", byText(By::Description, "%SEA_VIEW%"), {"1"}, {"1"}},
        {"a typed backslash is an ordinary character", byText(By::Description, "%\\"), {}, {}},
        {"a contact number, exactly", byText(By::ContactNo, "98470 11111"), {"1"}, {"1"}},
        {"the end of a contact number", byText(By::ContactNo, "%22222"), {"2"}, {"2"}},
        {"an empty contact number", byText(By::ContactNo, ""), {}, {}},
        {"every type in one place", byPickers("%", "INDIA", "KERALA", "KOCHI"), {"5", "1"}, {"1"}},
        {"one type anywhere", byPickers("AGENT", "%", "%", "%"), {"2"}, {"2"}},
        {"everything", byPickers("%", "%", "%", "%"), {"2", "3", "5", "1"}, {"2", "3", "1"}},
        {"a country without states", byPickers("%", "NEPAL", "", ""), {}, {}},
        {"a group", byGroup(" 1 "), {}, {"3", "1"}},
        {"another group", byGroup("2"), {}, {"2"}},
        {"an empty group code", byGroup(""), {}, {}},
        {"a lone minus", byGroup("-"), {}, {}},
        {"a code beyond any number", byGroup("99999999999999999999"), {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Group cases go through the list alone, so their empty search column is compared with
        // nothing.
        if (c.find.by != By::Group)
            EXPECT_EQ(found(AddressBook_Search(t.db(), c.find)), c.search);
        EXPECT_EQ(found(AddressBook_List(t.db(), c.find)), c.list);
    }
}

TEST_F(AddressBookFindTest, NamesStoredWithTrailingBlanksOrAnotherCaseMatchThePickedNames)
{
    // The exact description below has single blanks between its words, so it matches only if these
    // names are trimmed before they are joined.
    t.exec("UPDATE M_TBL_PARTYTYPE SET PARTY_TYPE = 'Hotel  ' WHERE PARTYTYPE_CODE = 1");
    t.exec("UPDATE M_TBL_CSP_STATE SET STATE_NAME = 'KERALA ' WHERE STATE_CODE = 10");
    EXPECT_EQ(found(AddressBook_List(t.db(), byPickers("HOTEL", "INDIA", "KERALA", "%"))), QStringList({"1"}));
    EXPECT_EQ(found(AddressBook_List(t.db(), byText(AddressBookFindBy::Description, "INDIA KERALA KOCHI SEA VIEW HOTEL WEDDING FAIR"))),
              QStringList({"1"}));
}

TEST_F(AddressBookFindTest, ARowShowsEveryValueTrimmedWithItsStamps)
{
    // With both update columns NULL the stamp shrinks to its bare separator, " - ".
    t.exec("UPDATE M_TBL_ADDRESSBOOK SET CONT_NAME = ' MEERA ', UPDATE_BY = NULL, UPDATE_ON = NULL "
           "WHERE BUSINESS_CODE = 2");
    const auto rows = AddressBook_List(t.db(), byText(AddressBookFindBy::ContactNo, "%22222"));
    ASSERT_TRUE(rows.isFound());
    ASSERT_EQ(rows->size(), 1);
    const AddressBookRow &row = rows->first();
    EXPECT_EQ(row.groupName, "TRAVEL MEET");
    EXPECT_EQ(row.businessType, "AGENT");
    EXPECT_EQ(row.personName, "MEERA");
    EXPECT_EQ(row.address, "MG ROAD");
    EXPECT_EQ(row.place, "ALAPPUZHA");
    EXPECT_EQ(row.state, "KERALA");
    EXPECT_EQ(row.country, "INDIA");
    EXPECT_TRUE(row.createdByOn.startsWith("OLD - ")) << row.createdByOn.toStdString();
    EXPECT_NE(row.createdByOn, "OLD - ");
    EXPECT_EQ(row.updateByOn, " - ");
}

TEST_F(AddressBookFindTest, AFailedQueryIsReportedAsAFailure)
{
    // Without the group table the list's query cannot run, and that must not look like an empty
    // address book.
    t.exec("ALTER TABLE M_TBL_PARTYGROUP RENAME TO M_TBL_PARTYGROUP_GONE");
    const auto rows = AddressBook_List(t.db(), byText(AddressBookFindBy::Description, "%"));
    EXPECT_TRUE(rows.isFailed());
    EXPECT_FALSE(rows.error().isEmpty());
}
