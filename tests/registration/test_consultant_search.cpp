/*
 * Tests the two consultant search dialogs: how the typed text selects names, and what happens when
 * a row is picked. A search is typed into the box and started with Return, the grid is read back,
 * and a row is opened to trigger the pick. The number passed as caller decides whether the code
 * reaches the callback and whether the dialog closes. Both tables are filled with different names
 * and codes, so reading the wrong one shows at once.
 */
#include "registration/frm_SearchConsultant.h"
#include "registration/frm_SearchConsultant_OP.h"
#include "registration_fixture.h"

namespace {

class ConsultantSearchTest : public RegistrationFixture {
protected:
    ConsultantSearchTest()
    {
        // The position in this list gives the code: tour consultants get 1 to 5, operation
        // consultants 11 to 15. RAVI appears twice, as codes 1 and 5, to show that equal names are
        // both listed.
        const QStringList names = {"RAVI", "RAVI KUMAR", "O'NEIL", "ANU", "RAVI"};
        for (int i = 0; i < names.size(); ++i) {
            // The operation consultants carry other names, so each search shows it reads its own table.
            t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, CREATED_BY, CREATED_ON) "
                   "VALUES (?, ?, 'ASHA', '2024-03-04 00:00:00')",
                   {i + 1, names[i]});
            t.exec("INSERT INTO M_TBL_CONSULTANT_OP (CONSULTANT_CODE, CONSULTANT_NAME, CREATED_BY, CREATED_ON) "
                   "VALUES (?, ?, 'ASHA', '2024-03-04 00:00:00')",
                   {i + 11, "OPS " + names[i]});
        }
    }
    // Reads the name column from row 1 down, including the blank last row, which is why the
    // expected lists end with an empty string. A cell without an item also counts as empty.
    static QStringList listedNames(VbGrid *grid)
    {
        QStringList names;
        for (int row = 1; row < grid->rowCount(); ++row)
            names << (grid->item(row, 2) ? grid->item(row, 2)->text() : QString());
        return names;
    }
    static void search(QDialog *form, const QString &text)
    {
        auto *box = form->findChild<QLineEdit *>("txt_Name");
        box->setFocus();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace

TEST_F(ConsultantSearchTest, TheTypedTextIsTheWholePattern)
{
    frm_SearchConsultant form(context, 1, [](const QString &) {});
    form.show();
    auto *grid = child<VbGrid>(&form, "Grid1");
    EXPECT_EQ(grid->rowCount(), 2);  // header and one blank row before any search
    // % stands for any run of characters; without it the whole name has to match, so "RAVI" does
    // not find RAVI KUMAR. Outer blanks are dropped, and an empty text finds nothing rather than
    // everything. "OPS %" finds nothing because those names are only in the other table.
    const struct {
        const char *typed;
        QStringList listed;
    } cases[] = {
        {"%", {"ANU", "O'NEIL", "RAVI", "RAVI", "RAVI KUMAR", ""}},
        {"  RAVI  ", {"RAVI", "RAVI", ""}},
        {"RAVI%", {"RAVI", "RAVI", "RAVI KUMAR", ""}},
        {"%KUM%", {"RAVI KUMAR", ""}},
        {"O'NEIL", {"O'NEIL", ""}},
        {"", {""}},
        {"   ", {""}},
        {"OPS %", {""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        search(&form, c.typed);
        EXPECT_EQ(listedNames(grid), c.listed);
    }
    search(&form, "ANU");
    EXPECT_EQ(grid->item(1, 1)->text(), "1");
    // ANU is fourth in the list of names, hence code 4; column 1 is merely the line number.
    EXPECT_EQ(grid->item(1, 3)->text(), "4");
    EXPECT_TRUE(grid->item(1, 4)->text().startsWith("ASHA - ")) << grid->item(1, 4)->text().toStdString();
    // The rows were inserted without an updater or an update time, so only the separator is left.
    EXPECT_EQ(grid->item(1, 5)->text(), " - ");

    // Lower-case letters typed in the box appear as capitals.
    auto *box = child<QLineEdit>(&form, "txt_Name");
    box->clear();
    QTest::keyClicks(box, "anu%");
    EXPECT_EQ(box->text(), "ANU%");
}

TEST_F(ConsultantSearchTest, APickGoesOnlyToTheFormThatAsked)
{
    struct Case {
        int caller;
        bool handedBack;
        bool closes;
    };
    // Caller 0 gets nothing and the dialog stays open, callers 1, 4 and 5 get the code and it
    // closes, and caller 9 gets nothing though it closes.
    for (const Case &c : {Case{0, false, false}, Case{1, true, true}, Case{4, true, true}, Case{5, true, true},
                          Case{9, false, true}}) {
        SCOPED_TRACE(c.caller);
        QStringList picked;
        QWidget asker;
        asker.show();
        auto *form = frm_SearchConsultant::open(context, &asker, c.caller, [&](const QString &code) { picked << code; });
        // Turns null if the dialog deletes itself on closing, so the checks below can tell whether
        // it still exists.
        QPointer<QDialog> alive(form);
        search(form, "RAVI%");
        auto *grid = child<VbGrid>(form, "Grid1");
        openRow(grid, grid->rowCount() - 1);  // the blank last row
        EXPECT_TRUE(alive && form->isVisible());
        // The two RAVI rows come first, so row 3 is RAVI KUMAR with code 2.
        openRow(grid, 3);
        // A deleteLater waits for the event loop, which does not run here, so pending deletions
        // are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(picked, c.handedBack ? QStringList{"2"} : QStringList{});
        EXPECT_EQ(!alive || !alive->isVisible(), c.closes);
        // A dialog that is still there must go before picked does, since its callback refers to
        // that variable.
        if (alive)
            delete alive.data();
    }
}

TEST_F(ConsultantSearchTest, TheOperationsTwinReadsItsOwnTableAndCallers)
{
    QString picked;
    auto *form = frm_SearchConsultant_OP::open(context, nullptr, 2, [&](const QString &code) { picked = code; });
    QPointer<QDialog> alive(form);
    EXPECT_EQ(form->objectName(), "frm_SearchConsultant_OP");
    EXPECT_EQ(form->windowTitle(), "SEARCH CONSULTANT OPERATION");
    search(form, "OPS RAVI%");
    auto *grid = child<VbGrid>(form, "Grid1");
    EXPECT_EQ(listedNames(grid), (QStringList{"OPS RAVI", "OPS RAVI", "OPS RAVI KUMAR", ""}));
    openRow(grid, 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Row 3 is again RAVI KUMAR, this time with the operations code 1 + 11 = 12.
    EXPECT_EQ(picked, "12");
    EXPECT_TRUE(!alive || !alive->isVisible());
    delete alive.data();

    // Caller 3 is no opener of this search: the pick closes it and hands nothing back.
    picked.clear();
    auto *other = frm_SearchConsultant_OP::open(context, nullptr, 3, [&](const QString &code) { picked = code; });
    QPointer<QDialog> otherAlive(other);
    search(other, "OPS ANU");
    openRow(child<VbGrid>(other, "Grid1"), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picked.isEmpty());
    EXPECT_TRUE(!otherAlive || !otherAlive->isVisible());
    delete otherAlive.data();
}
