/*
 * Drives the two bank posting lists and the transfer list through their own widgets, over a
 * database seeded with March 2024 rows, and checks grids, colours, totals, messages, the exported
 * file and the text of a printed voucher. BankListForms owns the form under test and finds its
 * widgets by object name. A test seeds postings, opens a form, sets the dates and clicks show, in
 * that order, because the posting lists open on today's date and offer the statuses they find
 * stored. TransferListForm does the seeding and opening in its constructor, so its tests start at
 * show.
 */
#include "vanteo/mdi_vanteo.h"
#include "vanteo/registry_forms.h"
#include "app/vb_colour.h"
#include "postings/bank/frm_LstBankPostings.h"
#include "postings/bank/frm_LstFTCB01.h"
#include "postings/bank/logic/bank_list_data.h"
#include "support/broken_fetch.h"
#include "support/form_fixture.h"
#include "support/pdf_text.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <memory>

namespace {

// Must stay long enough to wrap to three lines or more in the remarks column, since the row height
// check in the show test depends on it.
const QString kLongRemark = "CHARGES FOR THE QUARTER ENDING MARCH, INCLUDING THE STANDING INSTRUCTION FEES, "
                            "THE CHEQUE BOOK ISSUED AND THE SMS ALERTS OF EVERY ACCOUNT";

class BankListForms : public FormFixture {
protected:
    BankListForms()
    {
        // Fixes the default locale, so text formatted through a default QLocale does not vary with
        // the machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~BankListForms() override
    {
        // The form goes first, while the context it was built with still exists; previews it left
        // open are closed after it.
        form.reset();
        // A test that stops early can leave a preview open, and a later search for "ReportPreview"
        // could then find the wrong one.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        // Deletions asked for with deleteLater only sit in the queue, and no event loop runs
        // between tests to carry them out, so they are flushed by hand.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    void addPostings()
    {
        // The four rows are built so that filters and sums can be told apart: bank 2 has 100 and
        // 25.25 approved, bank 3 has 50.50 approved, and the 10 of bank 2 is cancelled.
        ListedBankRow longRemark{"BDAP01", 1, "2024-03-05 00:00:00", 2, "100"};
        longRemark.remarks = kLongRemark;
        for (const ListedBankRow &row : {longRemark, ListedBankRow{"BDAP01", 2, "2024-03-05 00:00:00", 3, "50.5"},
                                         ListedBankRow{"BDAP01", 3, "2024-03-06 00:00:00", 2, "25.25"},
                                         ListedBankRow{"BDAP01", 4, "2024-03-06 00:00:00", 2, "10", "CNCL"}})
            addListedRow(t, row);
    }

    // Creates and shows a form, and hands its ownership to the fixture. The returned pointer is
    // valid until the next open(), which destroys the earlier form once the new one is built.
    template <typename Form, typename... Args>
    Form *open(Args... args)
    {
        auto *made = new Form(context, args...);
        form.reset(made);
        showActive(made);
        return made;
    }
    // Number 1 becomes the object name "Grid1". The Latin-1 bytes are a temporary that lives until
    // the lookup has returned.
    VbGrid *grid(int number) { return child<VbGrid>(form.get(), QString("Grid%1").arg(number).toLatin1()); }
    QComboBox *list(const char *name) { return child<QComboBox>(form.get(), name); }
    void setDates(const QDate &from, const QDate &to)
    {
        child<QDateEdit>(form.get(), "txt_FrmDate")->setDate(from);
        child<QDateEdit>(form.get(), "txt_ToDate")->setDate(to);
    }
    void show() { child<QPushButton>(form.get(), "Cmd_Show")->click(); }
    // Column 1 stands for the whole row's colour here; the cell must hold an item, as its pointer
    // is used unchecked.
    static QColor back(VbGrid *grid, int row) { return grid->item(row, 1)->background().color(); }
    // Skips the caption in row 0 but keeps the blank last row, which is why the expected lists end
    // in an empty text.
    static QStringList column(VbGrid *grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid->rowCount(); ++row)
            texts << grid->textMatrix(row, col);
        return texts;
    }

    // Holds one form at a time; the lookups above search inside it, so open() must come before
    // them.
    std::unique_ptr<QWidget> form;
};

TEST_F(BankListForms, EachPostingListOpensEmptyOnEveryBankAndTheFirstStatus)
{
    addPostings();
    struct Case {
        BankTwin twin;
        const char *name, *caption;
    };
    for (const Case &c : {Case{BankTwin::Debit, "frm_LstBDAP01", "LIST OF BANK DEBITED AMOUNT POSTINGS ( BDAP01 )"},
                          Case{BankTwin::Credit, "frm_LstBCAP01", "LIST OF BANK CREDIT AMOUNT POSTINGS"}}) {
        open<frm_LstBankPostings>(c.twin);
        EXPECT_EQ(form->objectName(), c.name);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(child<QDateEdit>(form.get(), "txt_FrmDate")->date(), QDate::currentDate());
        EXPECT_EQ(list("Cmb_Bank")->currentText(), "%");
        EXPECT_EQ(list("Cmb_Bank")->count(), 5) << "\"%\" and the four banks";
        // The credit list has no posting, so no status to offer.
        EXPECT_EQ(list("Cmb_Status")->currentText(), c.twin == BankTwin::Debit ? "APPRV" : "");
        // The empty layout is the caption and one line whose amount reads 0.00.
        EXPECT_EQ(grid(1)->rowCount(), 2);
        EXPECT_EQ(grid(1)->textMatrix(0, 6), "AMOUNT INR /-");
        EXPECT_EQ(grid(1)->textMatrix(1, 6), "0.00");
        EXPECT_EQ(grid(2)->textMatrix(1, 3), "0.00");
        EXPECT_EQ(grid(3)->textMatrix(1, 2), "0.00");
        // The seeded postings are from March 2024, so a show for today finds none, and an empty
        // result raises no message.
        show();
        EXPECT_EQ(grid(1)->rowCount(), 2) << "nothing today";
        EXPECT_TRUE(messages.shown.isEmpty());
    }
}

TEST_F(BankListForms, ShowRecordListsColoursRaisesLongRemarksAndTotals)
{
    addPostings();
    open<frm_LstBankPostings>(BankTwin::Debit);
    setDates(QDate(2024, 3, 5), QDate(2024, 3, 6));
    show();
    // Posting 4 is in the date range but cancelled, and the form opened on APPRV, so it is left
    // out.
    ASSERT_EQ(grid(1)->rowCount(), 5) << "caption, three postings, one blank row";
    EXPECT_EQ(column(grid(1), 2), QStringList({"3", "2", "1", ""}));
    EXPECT_EQ(grid(1)->textMatrix(3, 5), kLongRemark) << "the remark is shown whole";
    EXPECT_EQ(back(grid(1), 1), vbColour(kApprovedColour));
    EXPECT_EQ(grid(1)->rowHeight(1), 20) << "a one-line remark keeps the row's height";
    // Row 3 holds posting 1, the one with the long remark; row 1 above holds posting 3 and stays
    // at 20.
    EXPECT_GT(grid(1)->rowHeight(3), 3 * QFontMetrics(grid(1)->font()).height())
        << "three lines and more of remarks, plus room";
    // One line per bank: CANARA BANK has 50.50, STATE BANK has 100 + 25.25 = 125.25, and the third
    // grid adds them to 175.75.
    EXPECT_EQ(column(grid(2), 2), QStringList({"CANARA BANK", "STATE BANK", ""}));
    EXPECT_EQ(column(grid(2), 3), QStringList({"50.50", "125.25", ""}));
    EXPECT_EQ(column(grid(3), 2), QStringList({"175.75", ""}));
    EXPECT_EQ(back(grid(3), 1), vbColour(kApprovedColour));

    // The dates stay as set, so only the status filter changes and posting 4 is the one row left.
    list("Cmb_Status")->setCurrentText("CNCL");
    show();
    EXPECT_EQ(column(grid(1), 2), QStringList({"4", ""}));
    EXPECT_EQ(back(grid(1), 1), vbColour(kCancelledColour));
    EXPECT_EQ(back(grid(2), 1), vbColour(kCancelledColour));
    EXPECT_EQ(column(grid(3), 2), QStringList({"10.00", ""}));

    // The CNCL filter still applies, and the one posting of CANARA BANK is approved, so both
    // filters together match nothing and the grids must return to the empty layout.
    list("Cmb_Bank")->setCurrentText("CANARA BANK");
    show();
    EXPECT_EQ(grid(1)->rowCount(), 2) << "no cancelled posting of that bank";
    EXPECT_EQ(grid(1)->textMatrix(1, 6), "0.00");
    EXPECT_EQ(grid(2)->rowCount(), 2);
    EXPECT_EQ(grid(2)->textMatrix(1, 3), "0.00") << "the earlier totals are gone";
    EXPECT_EQ(grid(3)->textMatrix(1, 2), "0.00");
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A read the database breaks off part-way, as a dropped connection does, is
// told: neither the list nor a total shows the rows that came before it
// (the totals are summed from the list's own read).
TEST_F(BankListForms, AReadBrokenPartWayIsToldNotShownShort)
{
    addPostings();
    open<frm_LstBankPostings>(BankTwin::Debit);
    setDates(QDate(2024, 3, 5), QDate(2024, 3, 6));
    {
        // The list is the first read of the ledger that a show makes.
        const BrokenFetch broken(t.db(), "M_TBL_TRANSACTION", 1);
        if (!broken.works())
            GTEST_SKIP() << "only the embedded engine lets a test break a read part-way";
        show();
        // Confirms that the fault really struck, so the checks below judge a broken read and not
        // an ordinary empty one.
        EXPECT_TRUE(broken.broke());
    }
    // One message for the one failed read, although the list and both total grids depend on it.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(messages.last().isEmpty());
    EXPECT_EQ(grid(1)->rowCount(), 2) << "the empty layout, not the first posting";
    EXPECT_EQ(grid(2)->textMatrix(1, 3), "0.00") << "the totals come from the same read, and show none of it";
}

TEST_F(BankListForms, ExportWritesTheDetailGridOrNothingWithoutAName)
{
    addPostings();
    open<frm_LstBankPostings>(BankTwin::Debit);
    const QString path = folder.filePath("postings");
    // A name made only of blanks counts as no name, and the export then ends without a message.
    files.saveAnswer = "   ";
    child<QPushButton>(form.get(), "Cmd_Expxls")->click();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(messages.shown.isEmpty());

    setDates(QDate(2024, 3, 5), QDate(2024, 3, 6));
    show();
    files.saveAnswer = path;
    child<QPushButton>(form.get(), "Cmd_Expxls")->click();
    EXPECT_EQ(files.titles.last(), "SELECT PATH TO SAVE SPREADSHEET");
    // The name typed without an extension is saved with the dialog's ".xls".
    EXPECT_EQ(messages.last(), "Successfully Export to " + path + ".xls");
    QFile file(path + ".xls");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each row ends in a carriage return and a line feed, so splitting at the line feed gives the
    // five rows plus an empty piece after the last one.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 6) << "five rows, each ended by a line break";
    EXPECT_TRUE(lines[0].startsWith("\"\"\t\"DOCUMNT DATE\"\t\"DOCUMNT NO\""));
    // The blank last row has eleven quoted empty cells, one and then ten more behind tabs. Its
    // amount is empty too, unlike the 0.00 of the empty layout.
    EXPECT_EQ(lines[4], QByteArray("\"\"") + QByteArray("\t\"\"").repeated(10) + "\r");
}

// Starts with transfer 7 of 150 from bank 2 to bank 3, stored as a BTCR01 row for the sending side
// and a BTDB01 row for the receiving side, and with the transfer list already open.
class TransferListForm : public BankListForms {
protected:
    TransferListForm()
    {
        addListedTransfer(t, 7, "2024-03-05 00:00:00", 2, 3, "150");
        open<frm_LstFTCB01>();
        // The range ends on the transfer's own date, so the last day has to be included for the
        // tests to find it.
        setDates(QDate(2024, 3, 1), QDate(2024, 3, 5));
    }
    // Previews the voucher of a line, saves it as PDF and reads it back.
    QString printedText(int row)
    {
        // The key press acts on the current cell of the focused grid, so both are set before
        // Return is sent.
        grid(1)->setCurrentCell(row, 1);
        grid(1)->setFocus();
        QTest::keyClick(grid(1), Qt::Key_Return);
        auto *preview = topLevel<QWidget>("ReportPreview");
        // An empty text means that no preview came up, which is what the tests of a blank line and
        // of a deleted transfer look for.
        if (!preview)
            return {};
        const QString pdf = folder.filePath(QString("voucher%1.pdf").arg(row));
        files.saveAnswer = pdf;
        preview->findChild<QAction *>("act_SavePdf")->trigger();
        preview->close();
        // The closed preview has to be gone before the next call, or its search by name could find
        // this one again.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pdfPages(pdf).join("\f");
    }
};

TEST_F(TransferListForm, EitherSidePrintsTheSendingSidesVoucher)
{
    EXPECT_EQ(list("Cmb_DocCode")->currentText(), "BTCR01");
    EXPECT_EQ(list("Cmb_Status")->currentText(), "APPRV");
    show();
    ASSERT_EQ(grid(1)->rowCount(), 3);
    EXPECT_EQ(grid(1)->textMatrix(1, 6), "STATE BANK");
    EXPECT_EQ(grid(1)->textMatrix(1, 7), "CANARA BANK");
    EXPECT_EQ(grid(2)->textMatrix(1, 2), "STATE BANK");
    // The receiving row's remarks differ, to tell which row a voucher shows.
    t.exec("UPDATE M_TBL_TRANSACTION SET REMARKS = 'RECEIVING ROW' WHERE DOC_CODE = 'BTDB01'");
    // After the update only the sending row can still carry FLOAT, so the word shows which row the
    // voucher was read from.
    const QString sent = printedText(1);
    EXPECT_TRUE(sent.contains("FLOAT")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("150.00"));

    list("Cmb_DocCode")->setCurrentText("BTDB01");
    show();
    EXPECT_EQ(grid(1)->textMatrix(1, 6), "CANARA BANK") << "the banks swap on the receiving side";
    EXPECT_EQ(grid(1)->textMatrix(1, 7), "STATE BANK");
    EXPECT_EQ(grid(2)->textMatrix(1, 2), "CANARA BANK");
    const QString fromReceived = printedText(1);
    EXPECT_TRUE(fromReceived.contains("FLOAT")) << "the voucher of the sending side";
    EXPECT_FALSE(fromReceived.contains("RECEIVING ROW"));

    EXPECT_TRUE(printedText(2).isEmpty()) << "the blank last line prints nothing";
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(TransferListForm, APrintOfATransferGoneSinceTheListSaysSo)
{
    show();
    ASSERT_EQ(grid(1)->rowCount(), 3);
    // The grid still shows the line, but the sending row behind it is gone. The receiving row is
    // still stored and is not printed in its place.
    t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BTCR01'");
    EXPECT_TRUE(printedText(1).isEmpty());
    EXPECT_EQ(messages.last(), "CANNOT PRINT, TRANSFER NO 7 IS NOT FOUND ....");
}

TEST_F(BankListForms, TheMenuOpensEachListOnceAlongside)
{
    // The login is set before the window is built, and the entries are then expected to be
    // enabled.
    login.User_LoginID = 1;
    MDI_VANTEO window(context, formTable());
    for (const char *entry : {"mnu_LstBDAP01", "mnu_LstBCAP01", "mnu_LstFTCB01"}) {
        ASSERT_TRUE(window.menuItem(entry)->isEnabled()) << entry;
        QWidget *opened = window.openEntry(entry);
        ASSERT_NE(opened, nullptr) << entry;
        // An entry and the form it opens share a name apart from the prefix: mnu_LstBDAP01 opens
        // frm_LstBDAP01.
        EXPECT_EQ(opened->objectName(), QString(entry).replace("mnu_", "frm_"));
        EXPECT_FALSE(opened->isModal());
        EXPECT_EQ(window.openEntry(entry), opened) << "brought to the front, not opened again";
    }
    window.close();
    // Runs the deletions queued by close() while the window and the context still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
