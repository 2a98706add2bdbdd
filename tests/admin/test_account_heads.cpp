/*
 * Tests the form that keeps account heads for each document code, and the usage check behind its
 * deletions. Tests put heads and postings straight into the tables, open the form, choose a code
 * and press toolbar buttons by number: 2 is New, 3 saves and 4 deletes. Results are read from the
 * grid, the recorded messages and the tables. Rows must be inserted before the code is chosen,
 * because that choice fills the grid.
 */
#include "admin/account_heads.h"
#include "admin/frm_DocCode_Acc_Combination.h"
#include "admin_fixture.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class AccountHeadsTest : public AdminTest {
protected:
    // The fixture owns the form, and the accessors below look up its controls, so open() has to
    // run before any of them is used.
    frm_DocCode_Acc_Combination *open()
    {
        form = std::make_unique<frm_DocCode_Acc_Combination>(context);
        form->show();
        return form.get();
    }
    QComboBox *codes() { return child<QComboBox>(form.get(), "Cmb_DocCode"); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    VbGrid *grid() { return child<VbGrid>(form.get(), "Grid1"); }

    void head(const QString &doc, const QString &acc, const QString &desc)
    {
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES (?, ?, ?)",
               {doc, acc, desc});
    }
    // Each posting is a document of its own number: code and number are unique.
    void posted(const QString &doc, const QString &acc, const QString &status)
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, TO_ACC, DOC_STATUS) VALUES (?, ?, ?, ?)",
               {doc, ++postings, acc, status});
    }
    // Raised before each use, so the first posting of a test gets number 1.
    qint64 postings = 0;

    std::unique_ptr<frm_DocCode_Acc_Combination> form;
};

} // namespace

TEST_F(AccountHeadsTest, ListsHeadsOfTheChosenCodeAndSavesTypedCapitals)
{
    head("APCM01", "RENT", "OFFICE RENT");
    head("APCM01", "ELEC", "ELECTRICITY");
    open();
    codes()->setCurrentText("APCM01");
    EXPECT_EQ(child<QLabel>(form.get(), "lbl_DocDesc")->text(), " GENERAL EXPENSE");
    // Four rows are the heading, the two heads and an empty row at the end.
    ASSERT_EQ(grid()->rowCount(), 4);
    EXPECT_EQ(grid()->textMatrix(1, 1), "1");
    // ELEC was inserted after RENT but is listed first, so the grid is ordered by account code and
    // not by insertion.
    EXPECT_EQ(grid()->textMatrix(1, 3), "ELEC");
    EXPECT_EQ(grid()->textMatrix(2, 3), "RENT");

    box("txt_AccCode")->setFocus();
    // Sent as lower-case key presses, as a user would type them; the stored row must hold TEL and
    // TELEPHONE.
    QTest::keyClicks(box("txt_AccCode"), "tel");
    QTest::keyClicks(box("txt_AccDesc"), "telephone");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "UPDATION SUCCESSFULLY DONE ....");
    EXPECT_EQ(t.scalar("SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = 'APCM01' AND "
                       "ACC_CODE = 'TEL'")
                  .toString(),
              "TELEPHONE");
    EXPECT_EQ(box("txt_AccCode")->text(), "");

    // Double click then save: the description of that head changes.
    emit grid()->rowPicked(1);
    // The code is locked while a picked head is edited, so saving can change only its description.
    EXPECT_FALSE(box("txt_AccCode")->isEnabled());
    box("txt_AccDesc")->setText("POWER");
    press(form.get(), 3);
    // Two heads from the start and TEL make three; a fourth would mean that the edit had inserted
    // a row instead of updating ELEC.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = 'APCM01'"), 3);
    EXPECT_EQ(t.scalar("SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'ELEC'").toString(),
              "POWER");
}

TEST_F(AccountHeadsTest, BlankFieldsAreRefused)
{
    open();
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "SORRY ACCOUNT CODE CANNOT BE BLANK....");
    // With the code filled in, the next refusal is about the description, which shows that the
    // code is checked first.
    box("txt_AccCode")->setText("X");
    press(form.get(), 3);
    EXPECT_EQ(messages.last(), "SORRY ACCOUNT DESCRIPTION CANNOT BE BLANK....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_DOCUMENTACCOUNT_COMB"), 0);
}

TEST_F(AccountHeadsTest, AHeadInUseCannotBeDeleted)
{
    head("APCM01", "RENT", "OFFICE RENT");
    head("APCM01", "ELEC", "ELECTRICITY");
    head("APCM01", "OLD", "OLD HEAD");
    // Only RENT has a live posting under its own document code. OLD has a cancelled one, which
    // does not keep a head from being deleted.
    posted("APCM01", "RENT", "APPRV");
    posted("APCM01", "OLD", "CNCL");
    posted("APCM02", "ELEC", "APPRV");  // the partner row carries its own code
    open();
    codes()->setCurrentText("APCM01");
    // Finds the grid row of an account code, starting at 1 to pass over the heading; -1 means it
    // is not listed.
    const auto rowOf = [this](const QString &acc) {
        for (int r = 1; r < grid()->rowCount(); ++r)
            if (grid()->textMatrix(r, 3) == acc)
                return r;
        return -1;
    };

    grid()->setCurrentCell(rowOf("RENT"), 1);
    press(form.get(), 4);
    EXPECT_EQ(messages.last(),
              "DOCUMENT CODE : APCM01\n AND A/C CODE : RENT\n CANNOT BE DELETED AS THEY ARE BEING IN USE....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'RENT'"), 1);

    grid()->setCurrentCell(rowOf("OLD"), 1);
    // The answer is queued before the press, because the question is asked and answered during it.
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 4);
    // Two messages come from this press: the question, now second from last, and the report of
    // success after it.
    EXPECT_EQ(messages.shown[messages.shown.size() - 2].text,
              "ARE YOU SURE WANT TO DELETE ...\n DOCUMNT CODE : APCM01\n ACCOUNT CODE : OLD\n DELETION IS "
              "IRREVERSIBLE, WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.last(), "DELETION COMPLETED SUCCESSFULLY ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE ACC_CODE = 'OLD'"), 0);

    // The last row is the empty one, so there is no head to delete and the form asks for a choice.
    grid()->setCurrentCell(grid()->rowCount() - 1, 1);
    press(form.get(), 4);
    EXPECT_EQ(messages.last(), "PLEASE SELECT FROM LIST TO DELETE THE RECORD....");
}

TEST_F(AccountHeadsTest, QuotationChargesLookAtTheQuotationLinesWhenThereAreAny)
{
    head("QFOC01", "GUIDE", "GUIDE CHARGES");
    // Without a quotation line for GUIDE the check succeeds and answers false; that nothing was
    // found is not an error.
    const ReadResult<bool> withoutLines = account_heads::usage(t.db(), "QFOC01", "GUIDE");
    ASSERT_TRUE(withoutLines.isFound());
    EXPECT_FALSE(withoutLines.value());

    // The table is created here only if the schema lacks it, with just the column this test fills.
    if (!tableExists(t.db(), "M_TBL_QUOTATION"))
        t.exec("CREATE TABLE M_TBL_QUOTATION (OTHRCHRG_CODE VARCHAR(10))");
    t.exec("INSERT INTO M_TBL_QUOTATION (OTHRCHRG_CODE) VALUES ('GUIDE')");
    EXPECT_TRUE(account_heads::usage(t.db(), "QFOC01", "GUIDE").value());
    // PARKING is on no quotation line, so the answer depends on the charge code and not on the
    // table merely holding rows.
    EXPECT_FALSE(account_heads::usage(t.db(), "QFOC01", "PARKING").value());
}

TEST_F(AccountHeadsTest, ReadOnlyCodesLockTheEntry)
{
    // The code is added to the code table before the form opens, so that the combo box can offer
    // it.
    t.exec("INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_DESCRIPTION) VALUES (99, 'LRCR01', 'LOCKED')");
    head("LRCR01", "A1", "FIRST");
    open();
    codes()->setCurrentText("LRCR01");
    // A read-only code locks both boxes and the save and delete buttons, while its heads are still
    // listed.
    EXPECT_FALSE(box("txt_AccCode")->isEnabled());
    EXPECT_FALSE(box("txt_AccDesc")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_3")->isEnabled());
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_4")->isEnabled());
    EXPECT_EQ(grid()->textMatrix(1, 3), "A1");
    press(form.get(), 2);
    EXPECT_FALSE(form->findChild<QAction *>("Toolbar1_3")->isEnabled()) << "New keeps a read-only code read-only";
    // The lock belongs to the chosen code, so moving to an ordinary one has to free the entry
    // again.
    codes()->setCurrentText("APCM01");
    EXPECT_TRUE(box("txt_AccCode")->isEnabled());
    EXPECT_TRUE(form->findChild<QAction *>("Toolbar1_4")->isEnabled());
}
