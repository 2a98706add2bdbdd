/*
 * Edits two set-up tables through their grid forms, one by key presses and one through the form's
 * model. The helpers turn field names and values into grid positions, so the tests do not depend
 * on column order. The result is read outside the form, from the table or by the next counter
 * draw, to show that it was stored and not just displayed.
 */
#include "admin/frm_Counter.h"
#include "admin/frm_DocCode_Masters.h"
#include "admin_fixture.h"
#include "db/counters.h"
#include <QTableView>

namespace {

int columnOf(BoundGridForm &form, const char *field)
{
    return form.model()->record().indexOf(field);
}

// Gives the first row whose trimmed text equals the value, capitals included, or -1 when none
// does.
int rowWhere(BoundGridForm &form, const char *field, const QString &value)
{
    const int c = columnOf(form, field);
    for (int r = 0; r < form.model()->rowCount(); ++r)
        if (form.model()->data(form.model()->index(r, c)).toString().trimmed() == value)
            return r;
    return -1;
}

} // namespace

class SetupGridsTest : public AdminTest {};

TEST_F(SetupGridsTest, DocumentCodesTypedInTheGridBecomeCapitalsAndAreWrittenOnLeavingTheRow)
{
    frm_DocCode_Masters form(context);
    form.show();
    EXPECT_EQ(form.windowTitle(), "DOCUMENT CODES MAINTENANCE MASTER");
    QTableView *grid = child<QTableView>(&form, "Grid1");
    const int row = rowWhere(form, "DOC_CODE", "APCM01");
    ASSERT_GE(row, 0);
    EXPECT_EQ(row, 0) << "ordered by SLNO";
    const QModelIndex cell = form.model()->index(row, columnOf(form, "DOC_HEADER"));
    grid->setFocus();
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = grid->indexWidget(cell);
    if (!editor)
        editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects the old text, so the typing replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "expense voucher");
    // Moving to another row is what stores the edit; the test calls no submit.
    grid->setCurrentIndex(form.model()->index(row + 1, columnOf(form, "DOC_HEADER")));
    EXPECT_EQ(t.scalar("SELECT DOC_HEADER FROM MST_DOCUMENTCODES WHERE DOC_CODE = 'APCM01'").toString(),
              "EXPENSE VOUCHER");
}

TEST_F(SetupGridsTest, ACounterSetInTheGridIsWhatTheNextDrawContinuesFrom)
{
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('CBPT01', 5)");
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('AaBb', 1)");
    frm_Counter form(context);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Counter Details");
    ASSERT_NE(form.findChild<QTableView *>("DataGrid1"), nullptr);
    EXPECT_GE(rowWhere(form, "CODE", "AaBb"), 0) << "codes keep their case";
    const int row = rowWhere(form, "CODE", "CBPT01");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(form.model()->setData(form.model()->index(row, columnOf(form, "COUNTER")), 120));
    ASSERT_TRUE(form.submitPending());
    // The draw gives 120 + 1 = 121; continuing from the old 5 would give 6.
    EXPECT_EQ(Draw_Counter(t.db(), "CBPT01").number, 121);
}
