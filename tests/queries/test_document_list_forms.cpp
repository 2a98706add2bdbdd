/*
 * Drives the document list windows through their own widgets and compares grid cells, colours, row
 * heights, messages and saved files with figures worked out from the documents a test stores. The
 * usual path is to store documents, open a form, set its filters, press Show and read the grids.
 * Storing comes first because a filter such as the status box is read from the ledger when the
 * form opens, and an open list takes in later documents only at its next Show. Grids keep their
 * headings in row 0 and a blank row at the end, so most expected columns finish with an empty
 * text.
 */
#include "vanteo/registry_forms.h"
#include "app/vb_colour.h"
#include "document_list_data.h"
#include "queries/frm_LstANCP03.h"
#include "queries/frm_LstANCP08.h"
#include "queries/frm_LstAPCM01.h"
#include "queries/frm_LstFTREF01.h"
#include "support/engine_plans.h"
#include "support/broken_fetch.h"
#include "support/form_fixture.h"
#include "support/pdf_text.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

// Long enough to wrap over at least three lines of a grid cell, which the row height checks for
// vouchers and misc notes depend on. A shorter text would leave the row at its standard height and
// fail them.
const QString kLongRemark = "RENT OF THE BRANCH OFFICE FOR THE QUARTER ENDING MARCH, WITH THE MAINTENANCE "
                            "CHARGES, THE PARKING OF TWO CARS AND THE SHARE OF THE BUILDING'S WATER BILL";

// Holds one list form at a time, with its date window set to March 2024. Documents that a test
// wants listed must therefore be dated within that month.
class DocumentListForms : public FormFixture {
protected:
    // The default locale is fixed before a form is built, so that amounts and dates read the same
    // on any machine. The master rows must also exist first, because forms fill filters from them
    // while opening.
    DocumentListForms()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addDocumentListMasters(t);
    }
    // The form goes first, while the database and context of the base fixture still exist. Preview
    // windows are top-level, so they are looked up by name and closed, and the deletions this
    // posts are run at once rather than being left for the next test. The locale is put back last,
    // since it is global to the process.
    ~DocumentListForms() override
    {
        form.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    // Makes a form with the given extra arguments, shows it and sets both dates. The new form is
    // built before the previous one is destroyed, and from then on the fixture owns it, so a
    // pointer kept from an earlier call is dangling. The dates are set after showing and do not by
    // themselves fill the grids.
    template <typename Form, typename... Args>
    Form *open(Args... args)
    {
        auto *made = new Form(context, args...);
        form.reset(made);
        showActive(made);
        child<QDateEdit>(made, "txt_FrmDate")->setDate(QDate(2024, 3, 1));
        child<QDateEdit>(made, "txt_ToDate")->setDate(QDate(2024, 3, 31));
        return made;
    }
    template <typename T>
    T *find(const char *name) { return child<T>(form.get(), name); }
    VbGrid *grid(int number) { return child<VbGrid>(form.get(), QString("Grid%1").arg(number).toLatin1()); }
    void show() { find<QPushButton>("Cmd_Show")->click(); }
    // Reads the colour from column 1 and needs an item there. A cell without a brush still yields
    // a colour, so a test for "no colour" has to look at the brush style instead.
    static QColor back(VbGrid *grid, int row) { return grid->item(row, 1)->background().color(); }
    // Row 0 is the heading and is skipped, while the blank last row is kept. Two listed documents
    // thus give three texts, and an empty list gives one: "" in a number column, "0.00" in an
    // amount column.
    static QStringList column(VbGrid *grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid->rowCount(); ++row)
            texts << grid->textMatrix(row, col);
        return texts;
    }
    // Saves the list through its export button and returns the file's lines. The answer of the
    // file dialog has to be set before the click. The file ends in a newline, so the split leaves
    // an empty last piece, which is dropped; each line returned still carries its carriage return.
    QList<QByteArray> exported(const QString &name)
    {
        const QString path = folder.filePath(name);
        files.saveAnswer = path;
        find<QPushButton>("Cmd_ExpXls")->click();
        EXPECT_EQ(messages.last(), "Successfully Export to " + path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines.removeLast();
        return lines;
    }

    // Sole owner of the form on show; resetting it destroys the previous one.
    std::unique_ptr<QWidget> form;
};

TEST_F(DocumentListForms, EachMenuEntryMakesItsList)
{
    for (const QString &name : {"frm_LstANCP03", "frm_LstFTREF01", "frm_LstAPCM01", "frm_LstFRDM01", "frm_LstANCP08",
                                "frm_LstANDP08"}) {
        ASSERT_TRUE(formTable().contains(name)) << name.toStdString();
        // Made without a parent, so the pointer here is the only owner and the form is gone before
        // the next name is tried.
        std::unique_ptr<QWidget> made(formTable().value(name).create(context, nullptr));
        EXPECT_EQ(made->objectName(), name);
    }
}

// The lists whose totals stand beside their rows sum them from the rows' own
// read: one Show reads the ledger once, whatever the list shows.
TEST_F(DocumentListForms, MoneyListsReadTheirWindowOnce)
{
    addDocument(t, {"FTREF01", 1, "2024-03-05 00:00:00", 501, "100"});
    for (const QString &name : {"frm_LstFRDB01", "frm_LstFTREF01", "frm_LstBDAP01", "frm_LstBCAP01", "frm_LstFTCB01"}) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> made(formTable().value(name).create(context, nullptr));
        showActive(made.get());
        // Only the click is captured. Reads the form makes while opening, such as those for its
        // filters, would otherwise be added to the count.
        const QStringList reads = capturedReads(t.db(), [&] { child<QPushButton>(made.get(), "Cmd_Show")->click(); });
        // The count is checked on the embedded engine only, while the check that nothing was
        // reported holds on both.
        if (!t.onPostgres())
            EXPECT_EQ(reads.filter("M_TBL_TRANSACTION", Qt::CaseInsensitive).size(), 1) << reads.join('\n').toStdString();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    }
}

// ---- other-charge advice notes ---------------------------------------------------

TEST_F(DocumentListForms, OtherChargeListColoursItsNotesAndShowsTheirStanding)
{
    // Three approved notes and one cancelled one. The payment of 400 to party 501 is dated in
    // January, outside the listed window, and must still count towards what note 1 has been paid.
    addOtherChargeNote(t, 1, "2024-03-05 00:00:00", 7, 501, "1000");
    addOtherChargeNote(t, 2, "2024-03-06 00:00:00", 7, 503, "80");
    addOtherChargeNote(t, 3, "2024-03-07 00:00:00", 8, 504, "25");
    addOtherChargeNote(t, 4, "2024-03-07 00:00:00", 7, 501, "300", "CNCL");
    addSupplierPayment(t, 1, "2024-01-10 00:00:00", 7, 501, "400");
    open<frm_LstANCP03>();
    EXPECT_EQ(form->windowTitle(), "LIST ADVICE NOTE CR POSTING - OTHER ( ANCP03 )");
    EXPECT_EQ(find<QComboBox>("Cmb_SrcBy")->currentText(), "DOCUMNT DT");
    EXPECT_EQ(find<QComboBox>("Cmb_Status")->currentText(), "APPRV");
    // Before the first Show a grid holds its heading and one blank row, hence two rows.
    EXPECT_EQ(grid(1)->rowCount(), 2);
    EXPECT_EQ(grid(1)->textMatrix(1, 13), "0");

    show();
    // Newest first. Note 4 is missing because the status filter stands on APPRV.
    ASSERT_EQ(column(grid(1), 3), (QStringList{"3", "2", "1", ""}));
    EXPECT_EQ(grid(1)->item(1, 1)->background().style(), Qt::NoBrush) << "no facility: no colour of its own";
    EXPECT_EQ(back(grid(1), 2), vbColour(0xFFFFC0)) << "CFA Y";
    EXPECT_EQ(back(grid(1), 3), vbColour(0xFFC0FF)) << "CFA N";
    // Row 3 is note 1: 400 paid of its 1000 leaves 600.
    EXPECT_EQ(grid(1)->textMatrix(3, 9), "400.00");
    EXPECT_EQ(grid(1)->textMatrix(3, 10), "600.00");

    // Entering a box turns its option on; a text that is no number lists nothing.
    find<QLineEdit>("txt_CBPTNo")->setFocus();
    EXPECT_TRUE(find<QRadioButton>("Option3")->isChecked());
    // The box drops the letter but lets the minus sign through, so a text that is not a number can
    // still reach Show.
    typeInto(find<QLineEdit>("txt_CBPTNo"), "x-");
    EXPECT_EQ(find<QLineEdit>("txt_CBPTNo")->text(), "-");
    show();
    EXPECT_EQ(column(grid(1), 3), (QStringList{""}));
    EXPECT_EQ(grid(1)->textMatrix(1, 8), "0.00");
    EXPECT_TRUE(messages.shown.isEmpty());

    typeInto(find<QLineEdit>("txt_PartyCode"), "501");
    EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
    QTest::keyClick(find<QLineEdit>("txt_PartyCode"), Qt::Key_Return);
    EXPECT_EQ(find<QLabel>("lbl_PartyName")->text(), " RAVI TRAVELS");
    // Option2 is now on, so the "-" left in the note number box no longer filters. Party 501 with
    // status CNCL leaves note 4 alone.
    find<QComboBox>("Cmb_Status")->setCurrentText("CNCL");
    show();
    ASSERT_EQ(column(grid(1), 3), (QStringList{"4", ""}));
    EXPECT_EQ(back(grid(1), 1), vbColour(kCancelledColour));
    // Still 1000 less 400. Had the cancelled 300 been counted, this would read 900.
    EXPECT_EQ(grid(1)->textMatrix(1, 10), "600.00") << "the cancelled note's own amount does not count";

    const QList<QByteArray> lines = exported("notes.xls");
    // Heading, one note and the blank row. The blank row is written out too, as 18 empty quoted
    // cells: one, then 17 more with a tab before each.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("\"\"\t\"SLNO\"\t\"DOCUMNT DT\""));
    EXPECT_EQ(lines[2], QByteArray("\"\"") + QByteArray("\t\"\"").repeated(17) + "\r");
}

// Picking a party fills in code and name but leaves Option1 on, whereas typing in the code box
// turns Option2 on.
TEST_F(DocumentListForms, APartyPickedInTheSearchComesBackWithItsNameAndLeavesTheOptions)
{
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (91, 'INDIA')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (91, 1, 'KERALA')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES (91, 1, 5, 'KOCHI')");
    // There is no condition, so all stored parties get this place, including the one searched for.
    t.exec("UPDATE M_TBL_PARTY SET COUNTRY_CODE = 91, STATE_CODE = 1, PLACE_CODE = 5");
    open<frm_LstANCP03>();
    find<QPushButton>("Cmd_SrcParty")->click();
    // The click returns while the search is still open, so it is found among the top-level windows
    // and driven from here.
    auto *search = topLevel<QDialog>("frm_Search_Party");
    ASSERT_NE(search, nullptr);
    typeInto(child<QLineEdit>(search, "txt_PartyName"), "RAVI%");
    QTest::keyClick(child<QLineEdit>(search, "txt_PartyName"), Qt::Key_Return);
    openRow(child<VbGrid>(search, "Grid1"), 1);
    // A closed dialog is deleted only when its posted deletion runs. Without this call the next
    // check could still find it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(topLevel<QDialog>("frm_Search_Party"), nullptr);
    EXPECT_EQ(find<QLineEdit>("txt_PartyCode")->text(), "501");
    EXPECT_EQ(find<QLabel>("lbl_PartyName")->text(), " RAVI TRAVELS");
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
}

// ---- refunds ---------------------------------------------------------------------

TEST_F(DocumentListForms, RefundListFillsItsTotalsOnEveryShow)
{
    addDocument(t, {"FTREF01", 1, "2024-03-05 00:00:00", 501, "100"});
    // Bank 77 is in no master row, so the detail leaves this refund out while the totals count it:
    // 100 and 20 make 120.00 in the third grid, though only refund 1 is listed in the first.
    addDocument(t, {"FTREF01", 2, "2024-03-06 00:00:00", 503, "20", "APPRV", 77}); // bank gone
    open<frm_LstFTREF01>();
    EXPECT_EQ(form->findChild<QPushButton *>("Cmd_SrcParty"), nullptr) << "the code is typed";
    show();
    EXPECT_EQ(column(grid(1), 3), (QStringList{"1", ""}));
    EXPECT_EQ(column(grid(2), 3), (QStringList{"ARUN HOTELS", "RAVI TRAVELS", ""}));
    EXPECT_EQ(column(grid(3), 2), (QStringList{"120.00", ""}));

    // Only the refund the detail leaves out: the totals still show it.
    typeInto(find<QLineEdit>("txt_PartyCode"), "503");
    QTest::keyClick(find<QLineEdit>("txt_PartyCode"), Qt::Key_Return);
    EXPECT_EQ(find<QLabel>("lbl_PartyName")->text(), " ARUN HOTELS");
    show();
    // Party 503 has only the refund without a bank, so the detail is back to its single empty row.
    // The totals below must not be skipped because of that.
    EXPECT_EQ(column(grid(1), 7), (QStringList{"0.00"}));
    EXPECT_EQ(column(grid(2), 4), (QStringList{"20.00", ""}));
    EXPECT_EQ(column(grid(3), 2), (QStringList{"20.00", ""}));
    EXPECT_EQ(back(grid(3), 1), vbColour(kApprovedColour));
}

// A status filter that could not be read when the list opened is read again
// by Show: the list is never filtered by an empty status in silence.
TEST_F(DocumentListForms, AStatusFilterThatFailedToReadIsReadAgainByShow)
{
    addDocument(t, {"FTREF01", 1, "2024-03-05 00:00:00", 501, "100"});
    // Hidden before the form opens, so that the read which fills the status box is the one that
    // fails.
    t.hideTable("M_TBL_TRANSACTION");
    open<frm_LstFTREF01>();
    EXPECT_EQ(messages.texts().size(), 1) << "the failed read is told";
    EXPECT_EQ(find<QComboBox>("Cmb_Status")->count(), 0);
    show();
    EXPECT_EQ(messages.texts().size(), 2) << "Show tells the failure again rather than list nothing";
    EXPECT_EQ(column(grid(1), 3), (QStringList{""})) << "no rows listed";

    t.restoreTable("M_TBL_TRANSACTION");
    // One press has to do both steps: fill the status box again and then list with the status it
    // now holds. The message count stays at 2, so nothing new is reported.
    show();
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(find<QComboBox>("Cmb_Status")->currentText(), "APPRV");
    EXPECT_EQ(column(grid(1), 3), (QStringList{"1", ""}));
}

// ---- general expense and income vouchers -----------------------------------------

class VoucherListForm : public DocumentListForms {
protected:
    // Three expense vouchers on three days. 701 and 703 keep the default head and bank, while 702
    // has its own, so head and bank totals each split into 1500 + 25 = 1525.00 and 0.50.
    void addVouchers()
    {
        // Numbers that the printed vouchers show and nothing else does.
        LedgerDocument rent{"APCM01", 701, "2024-03-05 00:00:00", 501, "1500"};
        rent.remarks = kLongRemark;
        addDocument(t, rent);
        LedgerDocument postage{"APCM01", 702, "2024-03-06 00:00:00", 503, "0.5"};
        postage.account = "E02";
        postage.toBank = 3;
        postage.remarks = "STAMPS";
        addDocument(t, postage);
        addDocument(t, {"APCM01", 703, "2024-03-07 00:00:00", 501, "25"});
    }
    // Previews the voucher of a row and leaves its window open.
    QWidget *printRow(int row)
    {
        grid(1)->setCurrentCell(row, 1);
        grid(1)->setFocus();
        const QList<QWidget *> before = previews();
        QTest::keyClick(grid(1), Qt::Key_Return);
        for (QWidget *w : previews())
            if (!before.contains(w))
                return w;
        return nullptr;
    }
    // Hidden windows are left out: a closed preview can stay among the top-level widgets until its
    // deletion runs.
    static QList<QWidget *> previews()
    {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview" && w->isVisible())
                found << w;
        return found;
    }
    // Saves the preview as a PDF and reads its text back, with pages joined by form feeds. Each
    // call within a test needs its own file name, or it overwrites the earlier file.
    QString savedText(QWidget *preview, const QString &name)
    {
        const QString pdf = folder.filePath(name);
        files.saveAnswer = pdf;
        preview->findChild<QAction *>("act_SavePdf")->trigger();
        return pdfPages(pdf).join("\f");
    }
};

TEST_F(VoucherListForm, FiltersOfferTheSecondBankAndTheHeadsDescription)
{
    addVouchers();
    open<frm_LstAPCM01>(VoucherList::Expense);
    EXPECT_EQ(form->objectName(), "frm_LstAPCM01");
    EXPECT_EQ(find<QRadioButton>("Option2")->text(), "SEARCH FOR  PARTY &CODE");
    EXPECT_EQ(find<QComboBox>("Cmb_Bank")->currentText(), "CASH COUNTER") << "the second bank";
    EXPECT_EQ(find<QComboBox>("Cmb_AccCode")->currentText(), "E01");
    EXPECT_EQ(find<QLabel>("lbl_AccDesc")->text(), " OFFICE RENT");
    find<QComboBox>("Cmb_AccCode")->setCurrentText("E02");
    EXPECT_EQ(find<QLabel>("lbl_AccDesc")->text(), " POSTAGE");

    // Option and box are tied both ways: focus on the box turns its option on, and clicking the
    // option moves the focus to its box.
    find<QComboBox>("Cmb_Bank")->setFocus();
    EXPECT_TRUE(find<QRadioButton>("Option3")->isChecked());
    find<QComboBox>("Cmb_Bank")->setCurrentText("CANARA BANK");
    find<QComboBox>("Cmb_AccCode")->setFocus();
    EXPECT_TRUE(find<QRadioButton>("Option4")->isChecked());
    find<QRadioButton>("Option3")->click();
    EXPECT_TRUE(find<QComboBox>("Cmb_Bank")->hasFocus());
    show();
    // Voucher 702 is the only one on this bank, so head and bank totals hold one line each.
    EXPECT_EQ(column(grid(1), 2), (QStringList{"702", ""}));
    EXPECT_EQ(column(grid(2), 2), (QStringList{"POSTAGE", ""}));
    EXPECT_EQ(column(grid(3), 2), (QStringList{"CANARA BANK", ""}));

    // The income list offers its own heads and lists its own vouchers only.
    open<frm_LstAPCM01>(VoucherList::Income);
    EXPECT_EQ(form->windowTitle(), "LIST OF FUND RECEIVE DEBIT FROM MISC A/C");
    EXPECT_EQ(find<QComboBox>("Cmb_AccCode")->currentText(), "I01");
    // No income voucher is stored, so there is no status to offer. The expense vouchers must not
    // supply one.
    EXPECT_EQ(find<QComboBox>("Cmb_Status")->count(), 0);
}

TEST_F(VoucherListForm, TotalsFollowANonEmptyDetailAndLongRemarksGrowTheirRow)
{
    addVouchers();
    open<frm_LstAPCM01>(VoucherList::Expense);
    show();
    // Newest first, which puts the long rent remark in row 3 and a short one in row 1.
    ASSERT_EQ(column(grid(1), 2), (QStringList{"703", "702", "701", ""}));
    EXPECT_EQ(grid(1)->textMatrix(3, 3), "RAVI TRAVELS - 501");
    EXPECT_EQ(column(grid(2), 2), (QStringList{"OFFICE RENT", "POSTAGE", ""}));
    EXPECT_EQ(column(grid(3), 3), (QStringList{"0.50", "1525.00", ""}));
    const int standard = grid(1)->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(grid(1)->rowHeight(1), standard);
    // The line height is measured with a font built here, so the expected height does not come
    // from the grid under test.
    QFont measure("Arial");
    measure.setPointSize(9);
    measure.setBold(true);
    EXPECT_GE(grid(1)->rowHeight(3), 3 * QFontMetrics(measure).height()) << "three lines at least";

    // A run that finds nothing resets the row, and leaves the totals empty.
    find<QDateEdit>("txt_ToDate")->setDate(QDate(2024, 3, 2));
    show();
    EXPECT_EQ(grid(1)->rowCount(), 2);
    EXPECT_EQ(grid(1)->rowHeight(1), standard);
    EXPECT_EQ(grid(1)->textMatrix(1, 11), "0.00");
    EXPECT_EQ(column(grid(2), 3), (QStringList{"0.00"}));
    EXPECT_EQ(column(grid(3), 3), (QStringList{"0.00"}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(VoucherListForm, TheListStandsOnItsLastVoucherEachRowInItsStatusColour)
{
    addVouchers();
    open<frm_LstAPCM01>(VoucherList::Expense);
    show();
    ASSERT_EQ(column(grid(1), 2), (QStringList{"703", "702", "701", ""}));
    // The current cell is on the last voucher, not on the blank row 4 below it.
    EXPECT_EQ(grid(1)->currentRow(), 3);
    EXPECT_EQ(grid(1)->currentColumn(), 1);
    // Hides the fixture's helper of the same name. Asking the model gives an invalid value for a
    // cell without a colour, which a plain colour could not express.
    const auto back = [this](int row) { return grid(1)->model()->index(row, 2).data(Qt::BackgroundRole); };
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(back(row), QVariant(QBrush(vbColour(0xFFFFC0)))) << row;
    EXPECT_FALSE(back(4).isValid()) << "the blank last row";
}

TEST_F(VoucherListForm, EachPrintShowsItsOwnVoucherAndTheBlankRowNone)
{
    addVouchers();
    open<frm_LstAPCM01>(VoucherList::Expense);
    show();
    QWidget *second = printRow(2);
    ASSERT_NE(second, nullptr);
    QWidget *third = printRow(3);
    ASSERT_NE(third, nullptr) << "a second print while the first window is open";
    // Both texts are saved only after both windows are open. If the second print had changed the
    // data behind the first, row 2 would now show voucher 701 instead of 702.
    const QString secondText = savedText(second, "row2.pdf");
    const QString thirdText = savedText(third, "row3.pdf");
    EXPECT_TRUE(secondText.contains("702")) << secondText.toStdString();
    EXPECT_TRUE(secondText.contains("STAMPS"));
    EXPECT_FALSE(secondText.contains("701"));
    EXPECT_TRUE(thirdText.contains("701")) << thirdText.toStdString();
    EXPECT_FALSE(thirdText.contains("702"));

    EXPECT_EQ(printRow(4), nullptr) << "the blank last row holds no voucher";
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(VoucherListForm, AQueryTheDatabaseRefusesIsToldOnce)
{
    addVouchers();
    open<frm_LstAPCM01>(VoucherList::Expense);
    // Dropped after the form has opened, so the failure falls in Show. Three grids are to be
    // filled, yet one message is expected, and the grids stay in their empty state.
    t.exec("DROP TABLE MST_PAYMODE");
    show();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(grid(1)->rowCount(), 2);
    EXPECT_EQ(grid(2)->textMatrix(1, 3), "0.00");
}

// ---- misc advice notes -----------------------------------------------------------

TEST_F(DocumentListForms, MiscNoteListsTotalTheirPartiesAfterANonEmptyDetail)
{
    LedgerDocument longNote{"ANCP08", 1, "2024-03-05 00:00:00", 501, "1750.5"};
    longNote.description = kLongRemark;
    addDocument(t, longNote);
    addDocument(t, {"ANCP08", 2, "2024-03-06 00:00:00", 503, "0.5"});
    addDocument(t, {"ANCP08", 3, "2024-03-06 00:00:00", 501, "9", "CNCL"});
    // Has the same number as the first credit note; only the document code keeps it out of the
    // credit list.
    addDocument(t, {"ANDP08", 1, "2024-03-06 00:00:00", 501, "40"});

    open<frm_LstANCP08>(MiscNoteList::Credit);
    show();
    ASSERT_EQ(column(grid(1), 3), (QStringList{"2", "1", ""}));
    // Row 2 holds the long note and row 1 a short one, so the two heights can be compared
    // directly.
    EXPECT_GT(grid(1)->rowHeight(2), 2 * grid(1)->rowHeight(1)) << "the long description wraps";
    EXPECT_EQ(column(grid(2), 3), (QStringList{"ARUN HOTELS", "RAVI TRAVELS", ""}));
    // Column 1 numbers the parties from 1, and the blank row gets no number.
    EXPECT_EQ(column(grid(2), 1), (QStringList{"1", "2", ""}));

    typeInto(find<QLineEdit>("txt_PartyCode"), "503");
    // The only cancelled note belongs to party 501, so this pair of filters matches nothing and
    // the party totals are emptied as well.
    find<QComboBox>("Cmb_Status")->setCurrentText("CNCL");
    show();
    EXPECT_EQ(column(grid(1), 3), (QStringList{""}));
    EXPECT_EQ(grid(1)->rowHeight(1), grid(1)->verticalHeader()->defaultSectionSize());
    EXPECT_EQ(column(grid(2), 4), (QStringList{"0.00"}));

    open<frm_LstANCP08>(MiscNoteList::Debit);
    EXPECT_EQ(form->windowTitle(), "LIST OF ADVICE NOTE DEBIT POSTING - (ANDP08)");
    show();
    EXPECT_EQ(column(grid(2), 4), (QStringList{"40.00", ""}));
    EXPECT_EQ(back(grid(2), 1), vbColour(kApprovedColour));
}

// A read broken off part-way, as a dropped connection does, is told, and the
// notes and party totals shown before it stay: none of its rows take their place.
TEST_F(DocumentListForms, MiscNoteListKeepsWhatItShowedWhenItsReadBreaksPartWay)
{
    addDocument(t, {"ANCP08", 1, "2024-03-05 00:00:00", 501, "1750.5"});
    addDocument(t, {"ANCP08", 2, "2024-03-06 00:00:00", 503, "0.5"});
    open<frm_LstANCP08>(MiscNoteList::Credit);
    show();
    const QStringList notes = column(grid(1), 3), parties = column(grid(2), 3);
    ASSERT_EQ(notes, (QStringList{"2", "1", ""}));
    // Added between the two runs, so a completed read would list 3, 2, 1. Finding the old two
    // notes afterwards shows that the broken read changed nothing.
    addDocument(t, {"ANCP08", 3, "2024-03-07 00:00:00", 501, "9"});
    {
        // Lives only in this block, so reads work again before the checks below.
        const BrokenFetch broken(t.db(), "M_TBL_TRANSACTION", 1);
        if (!broken.works())
            GTEST_SKIP() << "only the embedded engine lets a test break a read part-way";
        show();
        // Confirms that the read was really cut. Otherwise unchanged grids would prove nothing.
        EXPECT_TRUE(broken.broke());
    }
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(messages.last().isEmpty());
    EXPECT_EQ(column(grid(1), 3), notes);
    EXPECT_EQ(column(grid(2), 3), parties);
}

} // namespace
