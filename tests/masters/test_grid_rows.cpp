#include "app/bound_grid_form.h"
#include "db/sql_reads.h"
#include "masters/lookup_master_form.h"
#include "masters/lookup_masters.h"
#include "masters_fixture.h"
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <functional>

// A master's grid shows exactly the rows its table holds, each once, after
// every add, write and delete, and "-" deletes the row the user picked.
namespace {

class GridRows : public MastersFixture {
protected:
    std::unique_ptr<BoundGridForm> open(const char *formName)
    {
        std::unique_ptr<BoundGridForm> form(makeLookupMasterForm(context, *lookupMaster(formName)));
        form->show();
        return form;
    }
    static int column(BoundGridForm *form, const QString &field) { return form->model()->record().indexOf(field); }
    static void click(BoundGridForm *form, const char *button) { form->findChild<QToolButton *>(button)->click(); }
    // Types into a cell as the user does: the first key opens the editor.
    static void typeInCell(BoundGridForm *form, int row, const QString &field, const QString &text)
    {
        QTableView *grid = form->grid();
        grid->setFocus();
        grid->setCurrentIndex(form->model()->index(row, column(form, field)));
        QTest::keyClick(grid, text.at(0).toLatin1());
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->insert(text.mid(1));
    }
    static void moveTo(BoundGridForm *form, int row)
    {
        form->grid()->setCurrentIndex(form->model()->index(row, form->grid()->currentIndex().column()));
    }
    static int rowOf(BoundGridForm *form, const QString &field, const QString &value)
    {
        for (int r = 0; r < form->model()->rowCount(); ++r)
            if (form->model()->index(r, column(form, field)).data().toString() == value)
                return r;
        return -1;
    }
    // Every row the grid shows, each as the texts of its cells, sorted.
    static QList<QStringList> gridRows(BoundGridForm *form)
    {
        QList<QStringList> rows;
        for (int r = 0; r < form->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < form->model()->columnCount(); ++c)
                cells << form->model()->index(r, c).data().toString();
            rows << cells;
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Every row the table holds, its columns in the grid's order, sorted.
    QList<QStringList> tableRows(BoundGridForm *form)
    {
        const QSqlRecord columns = form->model()->record();
        QStringList names;
        for (int c = 0; c < columns.count(); ++c)
            names << columns.fieldName(c);
        const int count = columns.count();
        auto read = sql::readList(t.db(), "SELECT " + names.join(", ") + " FROM " + lookupMaster(form->objectName())->table,
                                  {}, [count](const QSqlQuery &q) {
                                      QStringList cells;
                                      for (int c = 0; c < count; ++c)
                                          cells << q.value(c).toString();
                                      return cells;
                                  });
        EXPECT_TRUE(read.isFound()) << read.error().toStdString();
        QList<QStringList> rows = read.isFound() ? read.value() : QList<QStringList>();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static std::string text(const QList<QStringList> &rows)
    {
        QStringList lines;
        for (const QStringList &row : rows)
            lines << row.join(" | ");
        return lines.join("\n").toStdString();
    }
    void expectTheTable(BoundGridForm *form)
    {
        EXPECT_EQ(text(gridRows(form)), text(tableRows(form)));
        EXPECT_FALSE(form->model()->isDirty());
    }
};

} // namespace

// Rows added, left, added two at once, the one just added deleted, an older
// one deleted after an add: after each step the grid shows the table's rows,
// each once, and "-" takes the row picked, with the question a stored row asks.
TEST_F(GridRows, AfterEveryAddAndDeleteTheGridShowsTheTablesRowsEachOnce)
{
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'WALK IN')");
    auto form = open("frm_LeadType");
    expectTheTable(form.get());
    const auto added = [&] { return form->model()->rowCount() - 1; };

    SCOPED_TRACE("a row added and left");
    click(form.get(), "cmd_AddRow");
    typeInCell(form.get(), added(), "LEAD_TYPE", "PHONE");
    moveTo(form.get(), 0);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE WHERE LEAD_TYPE = 'PHONE'"), 1);
    expectTheTable(form.get());

    SCOPED_TRACE("two rows added, the second written as the third is asked for");
    click(form.get(), "cmd_AddRow");
    typeInCell(form.get(), added(), "LEAD_TYPE", "MAIL");
    click(form.get(), "cmd_AddRow");
    typeInCell(form.get(), added(), "LEAD_TYPE", "WEB");
    moveTo(form.get(), 0);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    expectTheTable(form.get());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE"), 4);

    SCOPED_TRACE("the row just added and written, deleted");
    click(form.get(), "cmd_AddRow");
    typeInCell(form.get(), added(), "LEAD_TYPE", "FAX");
    moveTo(form.get(), 0);
    moveTo(form.get(), rowOf(form.get(), "LEAD_TYPE", "FAX"));
    messages.answers = {MsgAnswer::Yes};
    click(form.get(), "cmd_DeleteRow");
    ASSERT_EQ(messages.shown.size(), 1) << "a stored row is deleted only after the question";
    EXPECT_EQ(messages.shown.last().buttons, MsgButtons::YesNo);
    messages.shown.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE WHERE LEAD_TYPE = 'FAX'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE"), 4);
    expectTheTable(form.get());

    SCOPED_TRACE("an older row deleted after an add");
    click(form.get(), "cmd_AddRow");
    typeInCell(form.get(), added(), "LEAD_TYPE", "AGENT");
    moveTo(form.get(), 0);
    moveTo(form.get(), rowOf(form.get(), "LEAD_TYPE", "WALK IN"));
    messages.answers = {MsgAnswer::Yes};
    click(form.get(), "cmd_DeleteRow");
    EXPECT_EQ(messages.shown.size(), 1);
    messages.shown.clear();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE WHERE LEAD_TYPE = 'WALK IN'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE WHERE LEAD_TYPE = 'AGENT'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE"), 4);
    expectTheTable(form.get());

    SCOPED_TRACE("the form opened again");
    form->close();
    form = open("frm_LeadType");
    expectTheTable(form.get());
}

// "+" pressed again and again, and a row added and left without a word
// typed into it: no row of nothing is stored.
TEST_F(GridRows, ARowLeftAsItWasAddedIsNotStored)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER')");
    auto form = open("frm_PartyType");
    click(form.get(), "cmd_AddRow");
    click(form.get(), "cmd_AddRow");
    click(form.get(), "cmd_AddRow");
    EXPECT_EQ(form->model()->rowCount(), 2) << "one new row at a time";
    moveTo(form.get(), 0);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE"), 1);
    expectTheTable(form.get());
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE"), 1);
}

// A character that cannot be stored, typed into a new row, is refused with a
// word as soon as the row is left; the row stays, marked unwritten, for the
// user to put right.
TEST_F(GridRows, ACharacterThatCannotBeStoredIsRefusedWhenItsRowIsLeft)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER')");
    auto form = open("frm_PartyType");
    click(form.get(), "cmd_AddRow");
    const int added = form->model()->rowCount() - 1;
    typeInCell(form.get(), added, "PARTY_TYPE", QString("HO") + QChar(0xFEFF) + "TEL");
    moveTo(form.get(), 0);
    ASSERT_EQ(messages.shown.size(), 1) << "refused without a word";
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Critical);
    EXPECT_EQ(form->grid()->currentIndex().row(), added) << "kept on the row to put it right";
    EXPECT_EQ(form->model()->headerData(added, Qt::Vertical).toString().toStdString(), "*");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE"), 1);

    typeInCell(form.get(), added, "PARTY_TYPE", "HOTEL");
    moveTo(form.get(), 0);
    EXPECT_EQ(messages.shown.size(), 1) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE WHERE PARTY_TYPE = 'HOTEL'"), 1);
    expectTheTable(form.get());
}


// A write that puts the rows in another order (a code changed): the cursor
// goes to the row the user went to, and "-" then deletes that row.
TEST_F(GridRows, TheRowGoneToStaysPickedWhenTheWriteReordersTheRows)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'AGENT'), "
           "(3, 'HOTEL')");
    auto form = open("frm_PartyType");
    typeInCell(form.get(), 0, "PARTYTYPE_CODE", "9");
    moveTo(form.get(), rowOf(form.get(), "PARTY_TYPE", "AGENT"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    expectTheTable(form.get());
    const int picked = form->grid()->currentIndex().row();
    EXPECT_EQ(form->model()->index(picked, column(form.get(), "PARTY_TYPE")).data().toString().toStdString(), "AGENT");
    messages.answers = {MsgAnswer::Yes};
    click(form.get(), "cmd_DeleteRow");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE WHERE PARTY_TYPE = 'AGENT'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE WHERE PARTY_TYPE = 'CUSTOMER' AND PARTYTYPE_CODE = 9"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_PARTYTYPE"), 2);
    expectTheTable(form.get());
}

// A row refused as the user leaves it, by a key or a click on another row:
// the cursor stays on it, and so does the highlight, so that what is typed
// next goes where the grid shows it will.
TEST_F(GridRows, ARefusedRowKeepsTheHighlightWithTheCursor)
{
    const std::function<void(BoundGridForm *)> leaves[] = {
        [](BoundGridForm *form) { QTest::keyClick(form->grid(), Qt::Key_Down); },
        [](BoundGridForm *form) {
            QTableView *grid = form->grid();
            const QRect cell = grid->visualRect(form->model()->index(2, grid->currentIndex().column()));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        },
    };
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'AGENT'), "
           "(3, 'HOTEL')");
    for (const auto &leave : leaves) {
        auto form = open("frm_PartyType");
        typeInCell(form.get(), 1, "PARTY_TYPE", QString("TRAVEL\tAGENT"));
        QTest::keyClick(form->grid()->indexWidget(form->grid()->currentIndex()), Qt::Key_Return);
        leave(form.get());
        ASSERT_EQ(messages.shown.size(), 1) << "refused with a word";
        messages.shown.clear();
        QCoreApplication::processEvents();
        const QModelIndex current = form->grid()->currentIndex();
        EXPECT_EQ(current.row(), 1);
        const QModelIndexList picked = form->grid()->selectionModel()->selectedIndexes();
        ASSERT_EQ(picked.size(), 1);
        EXPECT_EQ(picked.first().row(), current.row()) << "the highlight on another row than the cursor";
        form->model()->revertAll();
    }
}

// A row typed into while another workstation deletes it: its write changes
// nothing in the table, and the user is told so rather than finding the
// typing gone; the grid shows the rows as stored, and the form closes.
TEST_F(GridRows, ARowDeletedElsewhereWhileTypedIntoIsTold)
{
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'WALK IN'), (2, 'WEB')");
    auto form = open("frm_LeadType");
    const int walkIn = rowOf(form.get(), "LEAD_TYPE", "WALK IN");
    typeInCell(form.get(), walkIn, "LEAD_TYPE", "WALK IN SHOP");
    t.exec("DELETE FROM M_TBL_LEADTYPE WHERE LEADTYPE_CODE = 1");
    moveTo(form.get(), rowOf(form.get(), "LEAD_TYPE", "WEB"));
    ASSERT_EQ(messages.shown.size(), 1) << "the typing lost without a word";
    EXPECT_TRUE(messages.last().contains("DELETED")) << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_LEADTYPE"), 1);
    expectTheTable(form.get());
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(messages.shown.size(), 1);
}
