/*
 * Runs the ledger and balance windows against one shared set of books and checks their figures,
 * filters, exports and behaviour when a read fails. A test opens a form, sets dates, party or
 * side, then presses Show or Return and reads the grids and labels. Forms stay open until the
 * fixture is destroyed, so a test can hold several at once over the same database. Expected
 * amounts follow from the books added in the constructor, and a test that changes rows does so
 * before the read it wants to influence. The hook that opens the status form is global and is
 * cleared after each test.
 */
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "queries/frm_CRDBList.h"
#include "queries/frm_LDOP.h"
#include "queries/frm_LstCBPTBal_ConsultWise.h"
#include "queries/frm_LstPLTourwise.h"
#include "queries/frm_LstPO.h"
#include "queries/frm_PartyLedger_CBPT.h"
#include "queries/frm_UnMatchANCP.h"
#include "queries/ledger_queries_data.h"
#include "queries/unmatched_status_hook.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>

namespace {

// Loads the books before a form exists and owns the forms a test opens.
class LedgerFormsTest : public FormFixture {
protected:
    LedgerFormsTest() { ledger_data::addBooks(t); }
    // Forms are deleted while the database and context of the base fixture still exist. The hook
    // is then cleared, because a test may have set one that refers to its own local variables,
    // which are gone by now.
    ~LedgerFormsTest() override
    {
        for (QWidget *form : std::as_const(opened))
            delete form;
        setBookingStatusOpener({});
    }
    // Takes ownership of the form and shows it. It is recorded before it is shown, and it returns
    // with its own type. Callers must not delete it, or the destructor would do so a second time.
    template <typename Form>
    Form *open(Form *form)
    {
        opened << form;
        showActive(form);
        return form;
    }
    // Skips the heading in row 0 and keeps the blank last row, so a ledger of four postings gives
    // five texts.
    static QStringList column(VbGrid *grid, int col)
    {
        QStringList texts;
        for (int r = 1; r < grid->rowCount(); ++r)
            texts << grid->textMatrix(r, col);
        return texts;
    }
    static void setDates(QWidget *form, QDate from, QDate to)
    {
        form->findChild<QDateEdit *>("txt_FrmDate")->setDate(from);
        form->findChild<QDateEdit *>("txt_ToDate")->setDate(to);
    }

    // The open forms, owned here and deleted in the order they were opened.
    QList<QWidget *> opened;
};

TEST_F(LedgerFormsTest, PartyLedgerShowsThePartyOnEnterAndKeepsItForAnUnknownCode)
{
    auto *form = open(new frm_LDOP(context, LedgerBook::Party));
    EXPECT_EQ(form->windowTitle(), "LEDGER DETAILS OF PARTY ( LDOP )");
    VbGrid *grid1 = child<VbGrid>(form, "Grid1");
    EXPECT_EQ(column(grid1, 6), QStringList({"0.00"}));
    setDates(form, QDate(2026, 3, 2), QDate(2026, 3, 6));
    auto *code = child<QLineEdit>(form, "txt_PartyCode");
    // The letter is refused as it is typed, so the box never holds a code that is not a number.
    typeInto(code, "7a");
    EXPECT_EQ(code->text(), "7");
    // Return alone finds the party and lists its ledger; Show is not pressed.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(form, "lbl_PartyName")->text(), " RAVI TRAVELS");
    EXPECT_EQ(child<VbGrid>(form, "Grid2")->textMatrix(1, 3), "700.00");
    // Newest first. The balance runs upwards from the oldest row: 1500 + 200 = 1700, less 400, 500
    // and 100 gives the 700.00 in row 1. Column 6 is the balance before a posting, column 9 the
    // balance after it.
    EXPECT_EQ(column(grid1, 2), QStringList({"FRCR01", "FRCR01", "FRCR01", "CBPT01", ""}));
    EXPECT_EQ(grid1->textMatrix(1, 9), "700.00");
    EXPECT_EQ(grid1->textMatrix(4, 6), "1500.00");
    EXPECT_EQ(grid1->textMatrix(4, 10).endsWith(" - BOOKER"), true);
    // The movement within the dates: 200 debit less 1000 credit.
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 3), "-800.00");

    // An unknown code clears the name but not the grid, so the six rows are the heading, four
    // postings and the blank row of party 7.
    typeInto(code, "999");
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(child<QLabel>(form, "lbl_PartyName")->text(), "");
    EXPECT_EQ(grid1->rowCount(), 6) << "the last ledger stays";

    QTemporaryDir dir;
    files.saveAnswer = dir.filePath("ledger.xls");
    child<QPushButton>(form, "Cmd_ExpXls")->click();
    QFile file(files.saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 6) << "header, four postings and the blank row";
}

// The ledger of another party whose read fails is told, and the party and
// the ledger shown before it stay, their totals with them.
TEST_F(LedgerFormsTest, PartyLedgerKeepsThePartyShownWhenTheNextLedgerCannotBeRead)
{
    auto *form = open(new frm_LDOP(context, LedgerBook::Party));
    setDates(form, QDate(2026, 3, 2), QDate(2026, 3, 6));
    auto *code = child<QLineEdit>(form, "txt_PartyCode");
    typeInto(code, "7");
    QTest::keyClick(code, Qt::Key_Return);
    // Takes the party's name and two columns of all three grids as one list, so that a change in
    // any of these parts shows up in a single comparison.
    const auto shown = [form] {
        QStringList cells{child<QLabel>(form, "lbl_PartyName")->text()};
        for (const char *name : {"Grid1", "Grid2", "Grid3"})
            for (const QString &column : {QString("2"), QString("3")})
                cells << column + ":" + LedgerFormsTest::column(child<VbGrid>(form, name), column.toInt()).join('|');
        return cells;
    };
    const QStringList before = shown();
    ASSERT_EQ(before.first(), " RAVI TRAVELS");
    // Cleared so that the count below covers the failed read alone.
    messages.shown.clear();
    typeInto(code, "8");
    // The party's name is read; its ledger is not.
    t.hideTable("M_TBL_TRANSACTION");
    QTest::keyClick(code, Qt::Key_Return);
    t.restoreTable("M_TBL_TRANSACTION");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(shown(), before);
    // The same code is entered again with the table back, which shows that the failure left the
    // form able to read.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(form, "lbl_PartyName")->text(), " SEA VIEW") << "the next read shows the other party";
}

// Every cell of the postings as the ledger lists them: the texts with the
// white space at their ends cut, a description that holds nothing left
// empty, the dates as the workstation writes them, the amounts at two
// decimals with the balance walked back through a posting with paise.
TEST_F(LedgerFormsTest, PartyLedgerListsEveryCellOfItsPostings)
{
    // Adds a debit of 11.25 on the last day. It raises the closing balance from 700.00 to 711.25
    // and, as the newest posting, takes row 1.
    ledger_data::addRow(t, {"FTDB01", 61, 7, QVariant(), "11.25", "0", "2026-03-06"});
    // White space is put at the ends of the description and the user name, so the expected texts
    // below hold only if both are trimmed.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_DESC = ?, CREATED_BY = ' CLERK ', CREATED_ON = '2026-03-06 18:45:00' "
           "WHERE DOC_CODE = 'FTDB01' AND DOC_NO = 61",
           {QString(" \tREFUND OF PAISE \n")});
    auto *form = open(new frm_LDOP(context, LedgerBook::Party));
    setDates(form, QDate(2026, 3, 2), QDate(2026, 3, 6));
    auto *code = child<QLineEdit>(form, "txt_PartyCode");
    typeInto(code, "7");
    QTest::keyClick(code, Qt::Key_Return);
    VbGrid *grid1 = child<VbGrid>(form, "Grid1");
    QStringList shown;
    for (int r = 1; r < grid1->rowCount(); ++r) {
        QStringList cells;
        // Starts at column 1, leaving out the grid's own first column, and joins the cells so that
        // one row is one text.
        for (int c = 1; c < grid1->columnCount(); ++c)
            cells << grid1->textMatrix(r, c);
        shown << cells.join('|');
    }
    // Dates are written by the same formatter the workstation uses, so the expectation does not
    // depend on one fixed date format.
    const auto on = [](const char *stored) { return DateText::workstation().dateTime(QVariant(QString(stored))); };
    const QString day6 = on("2026-03-06 00:00:00");
    // Fields 6 to 9 are balance before, debit, credit and balance after. The balance before a row
    // equals the balance after the row beneath it: row 1 starts from the 700.00 that row 2 ends
    // on. The last text is the blank row, ten empty cells joined by nine bars.
    EXPECT_EQ(shown, QStringList({
                         "1|FTDB01|" + day6 + "|61|REFUND OF PAISE|700.00|11.25|0.00|711.25|" +
                             on("2026-03-06 18:45:00") + " - CLERK",
                         "2|FRCR01|" + day6 + "|3|FRCR01 3|800.00|0.00|100.00|700.00|" + on("2026-03-06 10:15:00") +
                             " - CLERK",
                         "3|FRCR01|" + day6 + "|2|FRCR01 2|1300.00|0.00|500.00|800.00|" + on("2026-03-06 10:15:00") +
                             " - CLERK",
                         "4|FRCR01|" + on("2026-03-05 00:00:00") + "|1|FRCR01 1|1700.00|0.00|400.00|1300.00|" +
                             on("2026-03-05 10:15:00") + " - CLERK",
                         "5|CBPT01|" + on("2026-03-03 00:00:00") + "|60||1500.00|200.00|0.00|1700.00|" +
                             on("2026-03-03 09:30:00") + " - BOOKER",
                         "|||||||||",
                     }));
    // Debits of 211.25 less credits of 1000.
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 3), "-788.75");
}

TEST_F(LedgerFormsTest, MiscAccountLedgerAsksThePartySearchAsItsOwnCaller)
{
    // The same form class serves this book under another object name. Here the ledger is listed
    // with Show, where the party tests use Return.
    auto *form = open(new frm_LDOP(context, LedgerBook::MiscAccount));
    EXPECT_EQ(form->objectName(), "frm_LDMA");
    setDates(form, QDate(2026, 3, 1), QDate(2026, 3, 31));
    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "9");
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(column(child<VbGrid>(form, "Grid1"), 2), QStringList({"APCM02", ""}));
    EXPECT_EQ(child<VbGrid>(form, "Grid2")->textMatrix(1, 3), "250.00");
}

TEST_F(LedgerFormsTest, PartyLedgerByBookingListsOpenBookingsWithTotals)
{
    auto *form = open(new frm_PartyLedger_CBPT(context));
    typeInto(child<QLineEdit>(form, "txt_PartyCode"), "7");
    QTest::keyClick(child<QLineEdit>(form, "txt_PartyCode"), Qt::Key_Return);
    VbGrid *grid1 = child<VbGrid>(form, "Grid1");
    // No dates are set here. The cancelled booking 59 keeps its row, but its name cell is left
    // empty.
    EXPECT_EQ(column(grid1, 2), QStringList({"60", "59", "57", ""}));
    EXPECT_EQ(grid1->textMatrix(2, 6), "") << "cancelled booking";
    EXPECT_EQ(grid1->textMatrix(1, 6), "RAVI TRAVELS");
    EXPECT_EQ(child<VbGrid>(form, "Grid2")->textMatrix(1, 3), "450.00");
}

TEST_F(LedgerFormsTest, ConsultantBalancesTotalPerConsultantAndSide)
{
    auto *form = open(new frm_LstCBPTBal_ConsultWise(context));
    child<QPushButton>(form, "Cmd_Show")->click();
    // Shown with the side the form opens on; the credit side is chosen only further down.
    EXPECT_EQ(column(child<VbGrid>(form, "Grid1"), 3), QStringList({"57", ""}));
    EXPECT_EQ(child<VbGrid>(form, "Grid2")->textMatrix(1, 1), "ASHA(3)");
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 1), "600.00");
    child<QComboBox>(form, "Cmb_DBCR")->setCurrentText("CR");
    // Focus on the code box turns its option on, so the next Show is limited to the consultant
    // typed in.
    child<QLineEdit>(form, "txt_Code")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(form, "Option2")->isChecked());
    typeInto(child<QLineEdit>(form, "txt_Code"), "4");
    QTest::keyClick(child<QLineEdit>(form, "txt_Code"), Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(form, "lbl_ConsultName")->text(), " BINU");
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 1), "-50.00");
    // Pressed again with nothing changed. A total carried over from the last run would read
    // -100.00.
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 1), "-50.00") << "the total does not accumulate";
}

TEST_F(LedgerFormsTest, ProfitByTourMarksAndColoursRows)
{
    auto *form = open(new frm_LstPLTourwise(context));
    setDates(form, QDate(2026, 4, 1), QDate(2026, 4, 30));
    child<QPushButton>(form, "Cmd_Show")->click();
    VbGrid *grid1 = child<VbGrid>(form, "Grid1");
    // Row 3 is the only loss, and the colour check below reads that row.
    EXPECT_EQ(column(grid1, 8), QStringList({"P", "P", "L", "P", ""}));
    EXPECT_EQ(grid1->item(3, 1)->background().color(), QColor(0xFF, 0xC0, 0x80));
    EXPECT_EQ(child<VbGrid>(form, "Grid2")->textMatrix(1, 3), "550.00");
    // No tour falls in these days. The grid must drop its old rows and leave the remaining empty
    // row without a background.
    setDates(form, QDate(2026, 5, 1), QDate(2026, 5, 2));
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(column(grid1, 5), QStringList({"0.00"}));
    EXPECT_FALSE(grid1->item(1, 1)->background().style() != Qt::NoBrush);
}

TEST_F(LedgerFormsTest, CreditDebitListingExportsItsFirstGrid)
{
    auto *form = open(new frm_CRDBList(context));
    // The opening text has a leading space, while the total written by Show has none. The two can
    // therefore be told apart.
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 1), " 0.00");
    setDates(form, QDate(2026, 3, 1), QDate(2026, 3, 31));
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(column(child<VbGrid>(form, "Grid1"), 2), QStringList({"APCM01", "BCAP01", "FRDB01", "FTCR01", ""}));
    EXPECT_EQ(column(child<VbGrid>(form, "Grid2"), 5), QStringList({"410.00", "-150.00", ""}));
    EXPECT_EQ(child<VbGrid>(form, "Grid3")->textMatrix(1, 1), "290.00");
    EXPECT_TRUE(child<QLabel>(form, "lbl_Msg1")->text().startsWith("ACCOUNT WISE TOTAL CREDIT-DEBIT BETWEEN "));
    QTemporaryDir dir;
    files.saveAnswer = dir.filePath("crdb.xls");
    child<QPushButton>(form, "Cmd_ExpXls")->click();
    QFile file(files.saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The grid's first column has no heading and is exported as well, so the file starts with an
    // empty quoted cell.
    EXPECT_TRUE(file.readAll().startsWith("\"\"\t\"SL NO\"\t\"DOC CODE\""));
}

TEST_F(LedgerFormsTest, UnmatchedCountsOpenTheStatusFormOnlyOnceOneIsSet)
{
    auto *form = open(new frm_UnMatchANCP(context));
    // No opener is set at this point, which leaves the button disabled.
    EXPECT_FALSE(child<QPushButton>(form, "Cmd_UpdStatus")->isEnabled());
    EXPECT_EQ(child<QLabel>(form, "lbl_StatCode")->text(), " 0");
    setDates(form, QDate(2026, 4, 1), QDate(2026, 4, 30));
    child<QPushButton>(form, "Cmd_Show")->click();
    VbGrid *grid1 = child<VbGrid>(form, "Grid1");
    EXPECT_EQ(column(grid1, 3), QStringList({"60", "58", "57", ""}));
    // The counts in columns 8 to 11 of booking 57 are 3, 2, 1 and 1, joined so that one comparison
    // covers them.
    EXPECT_EQ(grid1->textMatrix(3, 8) + grid1->textMatrix(3, 9) + grid1->textMatrix(3, 10) + grid1->textMatrix(3, 11),
              "3211");
    EXPECT_EQ(grid1->item(1, 1)->background().color(), QColor(200, 255, 200));
    // Both texts around the dash are empty for booking 58, and the separator is still written.
    EXPECT_EQ(grid1->textMatrix(2, 13), " - ");

    child<QComboBox>(form, "Cmb_CBPTStatus")->setCurrentText("CONFIRMED");
    // The label shows the code of the chosen status and follows the box at once, before Show is
    // pressed.
    EXPECT_EQ(child<QLabel>(form, "lbl_StatCode")->text(), " 1");
    child<QComboBox>(form, "Cmb_CBPTStatus")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(form, "Option2")->isChecked());
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(column(grid1, 3), QStringList({"60", ""}));

    QList<QWidget *> askers;
    // Set before the second form is built, whereas the first was built without one. The opener
    // notes who asked; a click on a disabled button would leave the list empty.
    setBookingStatusOpener([&](AppContext &, QWidget *asker) { askers << asker; });
    auto *again = open(new frm_UnMatchANCP(context));
    child<QPushButton>(again, "Cmd_UpdStatus")->click();
    EXPECT_EQ(askers, QList<QWidget *>{again});
    EXPECT_EQ(column(child<VbGrid>(again, "Grid1"), 3), QStringList({""})) << "nothing is listed by itself";
}

TEST_F(LedgerFormsTest, OutstandingListsShowTheirOwnOrderAndTotal)
{
    auto *party = open(new frm_LstPO(context, OutstandingBook::Party));
    EXPECT_EQ(child<QLabel>(party, "lbl_GrandTotal")->text(), " 0.00");
    child<QComboBox>(party, "Cmb_DBCR")->setCurrentText("CR");
    child<QPushButton>(party, "Cmd_Show")->click();
    // Two parties are in credit, and the total keeps the negative sign of that side.
    EXPECT_EQ(column(child<VbGrid>(party, "Grid1"), 3), QStringList({"LAKE HOTEL", "SEA VIEW", ""}));
    EXPECT_EQ(child<QLabel>(party, "lbl_GrandTotal")->text(), " -210.00");

    auto *misc = open(new frm_LstPO(context, OutstandingBook::MiscAccount));
    EXPECT_EQ(misc->windowTitle(), "LIST PARTY OUTSTANDING FOR MISC ACCOUNT");
    child<QPushButton>(misc, "Cmd_Show")->click();
    EXPECT_EQ(column(child<VbGrid>(misc, "Grid1"), 5), QStringList({"250.00", ""}));
    // Removes the postings behind the 250.00. The second Show has to clear both the row and the
    // total instead of leaving the old figures.
    t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'APCM02'");
    child<QPushButton>(misc, "Cmd_Show")->click();
    EXPECT_EQ(column(child<VbGrid>(misc, "Grid1"), 5), QStringList({"0.00"}));
    EXPECT_EQ(child<QLabel>(misc, "lbl_GrandTotal")->text(), " 0.00");
}

// A ledger whose code list (M_TBL_CODES) could not be read as it opened tells
// so, and its show reads the list again: while it still cannot be read the
// show tells that and lists no sums (never the sums of no codes); once it can,
// the show lists the ledger's figures.
TEST_F(LedgerFormsTest, ALedgerWhoseCodeListCouldNotBeReadReadsItAgainAtItsShow)
{
    // One entry per ledger, run through the same steps. The unread text is the figure the form
    // opens with, including a leading space where it has one; the read text is the figure its own
    // test expects. Both are compared exactly.
    const struct {
        const char *ledger;
        std::function<QWidget *()> open;
        std::function<void(QWidget *)> prepare;  // the filters of the ledger's own test
        const char *button;
        std::function<QString(QWidget *)> figure;
        QString unread, read;
    } cases[] = {
        {"credit-debit listing", [this] { return new frm_CRDBList(context); },
         [](QWidget *form) { setDates(form, QDate(2026, 3, 1), QDate(2026, 3, 31)); }, "Cmd_Show",
         [](QWidget *form) { return child<VbGrid>(form, "Grid3")->textMatrix(1, 1); }, " 0.00", "290.00"},
        {"consultant balances", [this] { return new frm_LstCBPTBal_ConsultWise(context); }, [](QWidget *) {},
         "Cmd_Show", [](QWidget *form) { return child<VbGrid>(form, "Grid3")->textMatrix(1, 1); }, "0.00", "600.00"},
        {"party outstanding", [this] { return new frm_LstPO(context, OutstandingBook::Party); },
         [](QWidget *form) { child<QComboBox>(form, "Cmb_DBCR")->setCurrentText("CR"); }, "Cmd_Show",
         [](QWidget *form) { return child<QLabel>(form, "lbl_GrandTotal")->text(); }, " 0.00", " -210.00"},
        {"party ledger by booking", [this] { return new frm_PartyLedger_CBPT(context); },
         [](QWidget *form) { typeInto(child<QLineEdit>(form, "txt_PartyCode"), "7"); }, "Cmd_Show",
         [](QWidget *form) { return child<VbGrid>(form, "Grid2")->textMatrix(1, 3); }, "0.00", "450.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ledger);
        // Hidden before the form is built, so that reading the codes at opening is what fails. The
        // table is restored further down, which leaves the next entry with complete books.
        t.hideTable("M_TBL_CODES");
        messages.shown.clear();
        QWidget *form = open(c.open());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().contains("M_TBL_CODES", Qt::CaseInsensitive)) << messages.last().toStdString();
        // Filters are set before the messages are cleared, so the count after the click belongs to
        // Show alone.
        c.prepare(form);

        messages.shown.clear();
        child<QPushButton>(form, c.button)->click();
        EXPECT_EQ(messages.shown.size(), 1) << "told once at the show";
        EXPECT_EQ(c.figure(form), c.unread);

        t.restoreTable("M_TBL_CODES");
        messages.shown.clear();
        // Same form and same filters as the failed press. Only the table has come back, so the
        // right figure now means the codes were read again.
        child<QPushButton>(form, c.button)->click();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
        EXPECT_EQ(c.figure(form), c.read);
    }
}

} // namespace
