/*
 * Checks the party group search at two levels: the query by itself, its hits joined into one
 * string of names, and the search form, worked by keys and clicks. Both run on five groups stored
 * before each test. Their codes run against the order of their names, so a result sorted by name
 * cannot pass for one sorted by code.
 */
#include "masters/frm_SearchGroupMeet.h"
#include "masters/group_search.h"
#include "masters_fixture.h"
#include <QPushButton>

namespace {

class GroupSearch : public MastersFixture {
protected:
    void SetUp() override
    {
        for (const auto &[code, name] : QList<QPair<int, QString>>{{3, "ROTARY"}, {1, "ROTARY CLUB"}, {2, "LIONS"}, {4, "ZONE A"}, {5, "ZONE B"}})
            t.exec("INSERT INTO M_TBL_PARTYGROUP (GROUP_CODE, GROUP_NAME) VALUES (?, ?)", {code, name});
    }
    QString found(const QString &pattern)
    {
        QStringList names;
        for (const GroupRow &row : Group_Search(t.db(), pattern).value())
            names << row.name;
        return names.join(",");
    }
};

} // namespace

// The typed text is the whole pattern: nothing is added to it.
TEST_F(GroupSearch, LikeUsesOnlyTheWildcardsTyped)
{
    // ROT finds nothing because no % is added for the user, while ROTARY% finds both ROTARY and
    // ROTARY CLUB. Blanks around the pattern are dropped, and an underscore stands for exactly one
    // character.
    const QList<QPair<QString, QString>> cases = {
        {"%", "LIONS,ROTARY,ROTARY CLUB,ZONE A,ZONE B"},
        {"ROTARY", "ROTARY"},
        {"  ROTARY  ", "ROTARY"},
        {"ROTARY%", "ROTARY,ROTARY CLUB"},
        {"ZONE _", "ZONE A,ZONE B"},
        {"R_TARY", "ROTARY"},
        {"%CLUB", "ROTARY CLUB"},
        {"", ""},
        {"ROT", ""},
        {"' OR 1=1 --", ""},
    };
    for (const auto &[pattern, names] : cases)
        EXPECT_EQ(found(pattern), names) << pattern.toStdString();
}

TEST_F(GroupSearch, PickHandsTheCodeToTheCallerAndMenuOnlyBrowses)
{
    QStringList handed;
    frm_SearchGroupMeet browse(context, 0, [&](const QString &code) { handed << code; });
    browse.show();
    auto *grid = child<VbGrid>(&browse, "Grid1");
    EXPECT_EQ(grid->rowCount(), 2);  // no search on opening
    QTest::keyClicks(child<QLineEdit>(&browse, "txt_GroupMeetName"), "ROTARY%");
    QTest::keyClick(child<QLineEdit>(&browse, "txt_GroupMeetName"), Qt::Key_Return);
    // Two hits make four rows: the heading, ROTARY, ROTARY CLUB and the blank last row.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(1, 2)->text(), "ROTARY");
    EXPECT_EQ(grid->item(2, 3)->text(), "1");
    openRow(grid, 2);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(browse.isVisible());

    for (int caller : {1, 2}) {
        frm_SearchGroupMeet search(context, caller, [&](const QString &code) { handed << code; });
        search.show();
        auto *g = child<VbGrid>(&search, "Grid1");
        openRow(g, 1);  // not yet filled: nothing happens
        EXPECT_TRUE(search.isVisible());
        QTest::keyClicks(child<QLineEdit>(&search, "txt_GroupMeetName"), "%");
        QTest::mouseClick(child<QPushButton>(&search, "Cmd_Show"), Qt::LeftButton);
        // The five hits fill rows 1 to 5, which makes row 6 the blank one.
        openRow(g, 6);  // the blank last row
        EXPECT_TRUE(search.isVisible());
        // In name order row 2 is ROTARY, whose code is 3, hence a "3" from each caller below.
        g->setCurrentCell(2, 1);
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_FALSE(search.isVisible());
    }
    EXPECT_EQ(handed, QStringList({"3", "3"}));

    // Caller 9 closes on a pick as 1 and 2 do, but hands nothing over, so the list stays at two.
    frm_SearchGroupMeet other(context, 9, [&](const QString &code) { handed << code; });
    other.show();
    QTest::keyClicks(child<QLineEdit>(&other, "txt_GroupMeetName"), "LIONS");
    QTest::mouseClick(child<QPushButton>(&other, "Cmd_Show"), Qt::LeftButton);
    openRow(child<VbGrid>(&other, "Grid1"), 1);
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(handed.size(), 2);
}
