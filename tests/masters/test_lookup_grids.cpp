/*
 * Works the lookup masters' grid forms as a user does and reads the tables back by SQL to see what
 * was really written. An edit stays in the form's model until the cursor leaves the row, the form
 * closes or submitPending is called, so the tests type first, set off one of these, and then look
 * at the messages and the table. A refused row stays dirty in the model, and a test that goes on
 * has to mend or revert it first. The bank and tax tests rely on rows that a new database already
 * holds.
 */
#include "app/bound_grid_form.h"
#include "app/money.h"
#include "masters/lookup_master_form.h"
#include "masters/lookup_masters.h"
#include "masters_fixture.h"
#include <QSqlField>
#include <QTableView>
#include <QToolButton>
#include <QHeaderView>
#include <QSqlError>

namespace {

class LookupGrids : public MastersFixture {
protected:
    // The caller owns the form, which is destroyed with the returned pointer. The result of
    // lookupMaster is dereferenced at once, so the name must be one that it knows.
    std::unique_ptr<BoundGridForm> open(const QString &formName)
    {
        std::unique_ptr<BoundGridForm> form(makeLookupMasterForm(context, *lookupMaster(formName)));
        form->show();
        return form;
    }
    // Columns are looked up by field name, so the tests do not depend on their order in the model.
    // An unknown field gives -1.
    static int column(BoundGridForm *form, const QString &field) { return form->model()->record().indexOf(field); }
    // Types into a cell as the user does: the first key opens the editor.
    static void typeInCell(BoundGridForm *form, int row, int col, const QString &text)
    {
        QTableView *grid = form->grid();
        grid->setFocus();
        // The cell has to be current before the key is sent, because the key opens the editor on
        // the current cell and the editor is then fetched by that same index.
        grid->setCurrentIndex(form->model()->index(row, col));
        // The grid gets the first character and the editor the rest: for "1x" the grid gets the 1
        // and the editor the x. The text must therefore not be empty.
        QTest::keyClick(grid, text.at(0).toLatin1());
        QWidget *editor = grid->indexWidget(grid->currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
    }
    // Keeps the column and changes only the row. Leaving the row is what makes the form try to
    // write it, so this doubles as the tests' way to save.
    static void moveTo(BoundGridForm *form, int row)
    {
        form->grid()->setCurrentIndex(form->model()->index(row, form->grid()->currentIndex().column()));
    }
    static QString cell(BoundGridForm *form, int row, const QString &field)
    {
        return form->model()->data(form->model()->index(row, column(form, field))).toString();
    }
    // Compares the text shown, so a code is given as a string such as "0". The first match wins,
    // and -1 means that no row matched. Row numbers should be looked up again after a write or
    // delete, which can move the rows.
    static int rowOf(BoundGridForm *form, const QString &field, const QString &value)
    {
        for (int r = 0; r < form->model()->rowCount(); ++r)
            if (cell(form, r, field) == value)
                return r;
        return -1;
    }
};

} // namespace

TEST_F(LookupGrids, SeedRowsExistOnANewDatabase)
{
    // The tests of locked rows below count on these rows, which no test inserts.
    EXPECT_EQ(t.scalar("SELECT BANK_NAME FROM MST_BANK WHERE BANK_ID = 0").toString(), ".");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_BANK WHERE BANK_NAME = 'CASH COUNTER'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_PAYMODE WHERE PAY_MODE = 'CASH'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TAX WHERE TAX_CODE = 1"), 1);
}

TEST_F(LookupGrids, LockedFieldsOfTheSeedRows)
{
    auto row = [](QList<QPair<QString, QVariant>> values) {
        QSqlRecord r;
        // A field must be appended before setValue can find it by name.
        for (const auto &[name, value] : values) {
            r.append(QSqlField(name));
            r.setValue(name, value);
        }
        return r;
    };
    struct Case {
        QString table;
        QSqlRecord row;
        QStringList locked;
    };
    // What is locked depends on the table and on the row's contents. CASH COUNTER is known by its
    // name, here under code 4, and only the name is locked; bank 0 has both fields locked. The
    // lower-case fields show that case does not matter, and the last case that a row with code 0
    // and name "." is free in another table.
    const QList<Case> cases = {
        {"MST_BANK", row({{"BANK_ID", 0}, {"BANK_NAME", "."}}), {"BANK_ID", "BANK_NAME"}},
        {"MST_BANK", row({{"bank_id", 4}, {"bank_name", "CASH COUNTER"}}), {"BANK_NAME"}},
        {"MST_BANK", row({{"BANK_ID", 5}, {"BANK_NAME", "CANARA"}}), {}},
        {"MST_PAYMODE", row({{"MODE_ID", 1}, {"PAY_MODE", "CASH"}}), {"PAY_MODE"}},
        {"MST_PAYMODE", row({{"MODE_ID", 2}, {"PAY_MODE", "CHEQUE"}}), {}},
        {"M_TBL_TAX", row({{"TAX_CODE", 1}, {"TAX_NAME", "GST"}}), {"TAX_CODE"}},
        {"M_TBL_TAX", row({{"TAX_CODE", 2}, {"TAX_NAME", "VAT"}}), {}},
        {"M_TBL_PARTYTYPE", row({{"PARTYTYPE_CODE", 0}, {"PARTY_TYPE", "."}}), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lockedLookupFields(c.table, c.row), c.locked) << c.table.toStdString();
}

TEST_F(LookupGrids, ARowTypedInTheGridIsWrittenWhenTheUserLeavesIt)
{
    // Code 2 is inserted before code 1, so CUSTOMER in the first row below shows that the grid
    // sorts by code and not by order of entry.
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (2, 'AGENT'), (1, 'CUSTOMER')");
    auto form = open("frm_PartyType");
    EXPECT_EQ(form->objectName(), "frm_PartyType");
    EXPECT_EQ(form->windowTitle(), "PARTY TYPE");
    EXPECT_NE(form->findChild<QWidget *>("Adodc1"), nullptr);
    EXPECT_EQ(form->model()->headerData(column(form.get(), "PARTY_TYPE"), Qt::Horizontal).toString(), "PARTY TYPE");
    EXPECT_EQ(cell(form.get(), 0, "PARTY_TYPE"), "CUSTOMER");  // in code order

    // Change a name: written only when the row is left.
    typeInCell(form.get(), 1, column(form.get(), "PARTY_TYPE"), "travel agent");
    // The capitals are already there in the open editor, before anything is written.
    EXPECT_EQ(form->grid()->indexWidget(form->grid()->currentIndex())->property("text").toString(), "TRAVEL AGENT");
    moveTo(form.get(), 0);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(t.scalar("SELECT PARTY_TYPE FROM M_TBL_PARTYTYPE WHERE PARTYTYPE_CODE = 2").toString(), "TRAVEL AGENT");

    // A new row gets the next code and is written when the form closes.
    form->findChild<QToolButton *>("cmd_AddRow")->click();
    // A new row goes to the end of the grid. Its code is one above the highest stored, so after 1
    // and 2 it gets 3.
    const int added = form->model()->rowCount() - 1;
    EXPECT_EQ(cell(form.get(), added, "PARTYTYPE_CODE"), "3");
    typeInCell(form.get(), added, column(form.get(), "PARTY_TYPE"), "hotel");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(t.scalar("SELECT PARTY_TYPE FROM M_TBL_PARTYTYPE WHERE PARTYTYPE_CODE = 3").toString(), "HOTEL");
}

TEST_F(LookupGrids, ARowThatCannotBeWrittenIsReportedAndKept)
{
    t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'TATA'), (2, 'FORCE')");
    auto form = open("frm_VehicleBrand");
    // Codes take digits only.
    typeInCell(form.get(), 1, column(form.get(), "VEH_BRANDID"), "1x");
    // Leaving the row sets off the write. When that is refused, the cursor is put back on row 1
    // instead of staying on row 0.
    moveTo(form.get(), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Critical);
    EXPECT_FALSE(messages.last().trimmed().isEmpty());
    EXPECT_EQ(form->grid()->currentIndex().row(), 1);  // kept on the row to put it right
    EXPECT_TRUE(form->model()->isDirty());
    // The refused code has not touched the table, where FORCE still has code 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRANDID = 2"), 1);

    // Closing does not drop it silently either.
    form->close();
    // The form stays open as long as the row cannot be written, and the second attempt gives a
    // second message.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(messages.shown.size(), 2);
    // Typing replaces the whole refused text, so the cell holds just 3 and the close can write it.
    typeInCell(form.get(), 1, column(form.get(), "VEH_BRANDID"), "3");
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(t.scalar("SELECT VEH_BRAND FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRANDID = 3").toString(), "FORCE");
}

// A code another row holds already, typed over a row's own or drawn for a
// new row while another workstation stored a row under it: told in the
// program's words naming the column, never the engine's, and the row kept,
// marked unwritten, for the user to give another code.
TEST_F(LookupGrids, ACodeInUseIsToldByItsCaption)
{
    const struct {
        const char *name;
        bool added;
    } cases[] = {{"a code typed over", false}, {"a new row's code stored meanwhile elsewhere", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows of the round before are removed first, as both rounds insert codes 1 and 2.
        t.exec("DELETE FROM M_TBL_PARTYTYPE");
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'AGENT')");
        messages.shown.clear();
        auto form = open("frm_PartyType");
        // Row 1 is AGENT with code 2. The first case types CUSTOMER's code 1 over it.
        int row = 1;
        if (c.added) {
            form->findChild<QToolButton *>("cmd_AddRow")->click();
            row = form->model()->rowCount() - 1;
            ASSERT_EQ(cell(form.get(), row, "PARTYTYPE_CODE"), "3");
            // This has to come after "+", which has already drawn code 3 for the new row. Stored
            // any earlier, HOTEL would be counted in and the new row would get 4, with no clash.
            t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (3, 'HOTEL')");
            typeInCell(form.get(), row, column(form.get(), "PARTY_TYPE"), "GUIDE");
        } else {
            typeInCell(form.get(), row, column(form.get(), "PARTYTYPE_CODE"), "1");
        }
        moveTo(form.get(), 0);
        ASSERT_EQ(messages.shown.size(), 1);
        const QString told = messages.last();
        // Messages count rows from 1 and the model from 0: row 1 is told as ROW 2, and the added
        // row, index 2, as ROW 3.
        EXPECT_TRUE(told.startsWith(QString("ROW %1, A ROW WITH THIS CODE IS STORED ALREADY").arg(row + 1)))
            << told.toStdString();
        // The column's own name is on the list too, since the user should read its caption, CODE.
        for (const char *engineWords : {"duplicate", "UNIQUE", "constraint", "PARTYTYPE_CODE"})
            EXPECT_FALSE(told.contains(engineWords, Qt::CaseInsensitive)) << told.toStdString();
        EXPECT_EQ(form->grid()->currentIndex().row(), row) << "kept on the row to put it right";
        EXPECT_EQ(form->model()->headerData(row, Qt::Vertical).toString().toStdString(), "*");
        // Drops the refused edit, so that the form has nothing unwritten left when it is destroyed
        // at the end of the round.
        form->model()->revertAll();
    }
}

// A row added and deleted before anything was written goes without a word:
// the cursor that leaves it as it goes writes neither the primed code nor a
// row of nothing.
TEST_F(LookupGrids, ARowAddedAndDeletedUnwrittenGoesWithoutAWord)
{
    const struct {
        const char *form;
        QString table;
    } cases[] = {{"frm_PartyType", "M_TBL_PARTYTYPE"}, {"frm_VehicleBrand", "MST_VEHICLEBRANDTYPE"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        messages.shown.clear();
        auto form = open(c.form);
        // Rows are counted beforehand and compared afterwards, so the check does not depend on
        // what a new database puts in these tables.
        const qint64 stored = count("SELECT COUNT(*) FROM " + c.table);
        const int rows = form->model()->rowCount();
        form->findChild<QToolButton *>("cmd_AddRow")->click();
        ASSERT_EQ(form->model()->rowCount(), rows + 1);
        // "+" leaves the cursor on the new row, so "-" takes that row without it being picked
        // first. No answer is set up because an unwritten row must go without a question.
        form->findChild<QToolButton *>("cmd_DeleteRow")->click();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
        EXPECT_EQ(form->model()->rowCount(), rows);
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + c.table), stored);
        EXPECT_FALSE(form->model()->isDirty());
    }
}

TEST_F(LookupGrids, SeedRowsSurviveTheGrid)
{
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (5, 'CANARA')");
    auto form = open("frm_Bank");
    EXPECT_NE(form->findChild<QWidget *>("Ado_Bank"), nullptr);
    BoundGridModel *model = form->model();
    const int dot = rowOf(form.get(), "BANK_ID", "0");
    const int cash = rowOf(form.get(), "BANK_NAME", "CASH COUNTER");
    // A row that was not found would give an index pointing at no cell, and the checks of its
    // flags would then prove nothing.
    ASSERT_GE(dot, 0);
    ASSERT_GE(cash, 0);
    EXPECT_FALSE(model->flags(model->index(dot, column(form.get(), "BANK_NAME"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(dot, column(form.get(), "BANK_ID"))) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(cash, column(form.get(), "BANK_NAME"))) & Qt::ItemIsEditable);

    // Even a change that does not come through the grid's editor is refused.
    EXPECT_FALSE(model->setData(model->index(cash, column(form.get(), "BANK_NAME")), "PETTY CASH"));
    // The refused change left nothing pending, so there is nothing to write and the call succeeds.
    EXPECT_TRUE(form->submitPending());
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_BANK WHERE BANK_NAME = 'CASH COUNTER'"), 1);

    form->grid()->setCurrentIndex(model->index(dot, 1));
    // A needed row is turned down with a message, before any question is asked, so no answer is
    // prepared here.
    form->findChild<QToolButton *>("cmd_DeleteRow")->click();
    EXPECT_EQ(messages.last(), "THIS ROW IS NEEDED BY OTHER FORMS AND CANNOT BE DELETED ....");

    // The answer must be in place before the click, since the question is asked and answered while
    // the click is being handled.
    messages.answers = {MsgAnswer::Yes};
    form->grid()->setCurrentIndex(model->index(rowOf(form.get(), "BANK_NAME", "CANARA"), 1));
    form->findChild<QToolButton *>("cmd_DeleteRow")->click();
    EXPECT_EQ(messages.shown.last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_BANK WHERE BANK_NAME = 'CANARA'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_BANK WHERE BANK_ID = 0 AND BANK_NAME = '.'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_BANK WHERE BANK_NAME = 'CASH COUNTER'"), 1);

    // The tax with code 1 keeps its code but its rate may change.
    auto tax = open("frm_TaxMaintenance");
    // Here the lock covers one field and not the row: the code cannot be edited, while the percent
    // beside it can be typed over and is written on closing.
    const int one = rowOf(tax.get(), "TAX_CODE", "1");
    EXPECT_FALSE(tax->model()->flags(tax->model()->index(one, column(tax.get(), "TAX_CODE"))) & Qt::ItemIsEditable);
    typeInCell(tax.get(), one, column(tax.get(), "TAX_PER"), "5.5");
    tax->close();
    EXPECT_DOUBLE_EQ(t.scalar("SELECT TAX_PER FROM M_TBL_TAX WHERE TAX_CODE = 1").toDouble(), 5.5);
}

TEST_F(LookupGrids, APercentBeyondItsColumnIsRefusedOnEveryEngine)
{
    auto tax = open("frm_TaxMaintenance");
    const int one = rowOf(tax.get(), "TAX_CODE", "1");
    typeInCell(tax.get(), one, column(tax.get(), "TAX_PER"), QString(20, '9'));
    // Calling submitPending directly gives the result of the write, which moving the cursor would
    // not. False means that the row was refused and is still pending.
    EXPECT_FALSE(tax->submitPending());
    EXPECT_EQ(messages.last(), QString("ROW %1, ").arg(one + 1) + Money::tooLargeMessage("TAX PER (%)"));
    EXPECT_TRUE(tax->model()->isDirty()) << "kept for the user to mend";
    // The rate stored before is unchanged, so the refusal came before anything reached the table.
    EXPECT_EQ(Money::fromValue(t.scalar("SELECT TAX_PER FROM M_TBL_TAX WHERE TAX_CODE = 1"))->plainText(), "0");

    // Set straight in the model, past the editor. Text with an exponent is refused as no number,
    // even though 1e3 could be read as 1000.
    tax->model()->setData(tax->model()->index(one, column(tax.get(), "TAX_PER")), QString("1e3"));
    EXPECT_FALSE(tax->submitPending());
    EXPECT_EQ(messages.last(), QString("ROW %1, TAX PER (%) : '1e3' IS NOT A NUMBER ....").arg(one + 1));

    // A valid figure typed over the refused one is enough to make the row writable again, with no
    // revert needed.
    typeInCell(tax.get(), one, column(tax.get(), "TAX_PER"), "18");
    EXPECT_TRUE(tax->submitPending());
    EXPECT_EQ(Money::fromValue(t.scalar("SELECT TAX_PER FROM M_TBL_TAX WHERE TAX_CODE = 1"))->plainText(), "18");
}

TEST_F(LookupGrids, ANameOrCodeItsColumnCannotHoldIsRefusedOnEveryEngine)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER')");
    auto form = open("frm_PartyType");
    const int name = column(form.get(), "PARTY_TYPE");
    const int code = column(form.get(), "PARTYTYPE_CODE");
    // What a paste or another path puts into the row.
    const struct {
        int column;
        QString value;
        QString message;
    } cases[] = {
        {name, QString(101, 'A'), "PARTY TYPE CANNOT BE LONGER THAN 100 CHARACTERS ...."},
        {name, QString("AGENT\tB2B"), "PARTY TYPE HOLDS A TAB, WHICH CANNOT BE STORED ...."},
        {code, QString("99999999999999999999"), "CODE IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 9223372036854775807 ...."},
    };
    // Each value is just past what is allowed or of a kind that is not: 101 characters against a
    // limit of 100, a tab inside a name, and twenty nines against the largest signed 64-bit
    // number.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Each case starts from the stored row. Without this, the long name would still be pending
        // when the bad code is tried, and the message might be about the name.
        form->model()->revertAll();
        form->model()->setData(form->model()->index(0, c.column), c.value);
        EXPECT_FALSE(form->submitPending());
        EXPECT_EQ(messages.last(), "ROW 1, " + c.message);
    }
    form->model()->revertAll();
    EXPECT_EQ(t.scalar("SELECT PARTY_TYPE FROM M_TBL_PARTYTYPE WHERE PARTYTYPE_CODE = 1").toString(), "CUSTOMER");

    // One letter is enough to open the editor, whose length limit is what is wanted here. Nothing
    // is submitted afterwards.
    typeInCell(form.get(), 0, name, "a");
    auto *editor = qobject_cast<QLineEdit *>(form->grid()->indexWidget(form->grid()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 100) << "typing stops where the column ends";
}

TEST_F(LookupGrids, EveryMemberOpensOnItsTable)
{
    // Going through the list itself means that a master added to it is tested here without a
    // change to this test.
    for (const LookupMaster &master : lookupMasters()) {
        auto form = open(master.formName);
        EXPECT_EQ(form->windowTitle(), master.caption);
        EXPECT_TRUE(form->model()->lastError().text().trimmed().isEmpty()) << master.table.toStdString();
        for (const LookupColumn &c : master.columns)
            EXPECT_FALSE(form->grid()->isColumnHidden(column(form.get(), c.field))) << c.field.toStdString();
        // The visual index is the place on screen, which can differ from the column's place in the
        // model. The code must come first on screen wherever the model has it.
        EXPECT_EQ(form->grid()->horizontalHeader()->visualIndex(column(form.get(), master.codeField)), 0);
        // With no editor open, Escape closes the form.
        QTest::keyClick(form->grid(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << master.formName.toStdString();
    }
    // Checked once after the loop, so a message from opening or closing any of the forms makes the
    // test fail.
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
}
