/*
 * Checks the list of invoices for a range of dates: its rows and sums, what a double click on a
 * row does, and the export to a file. The fixture writes three invoices and three receipts for one
 * booking straight to the database, and open() sets the dates, but the grids fill only when
 * Cmd_Show is clicked. A double click both prints the invoice and, if it is approved, rewrites its
 * stored advance and balance, so these tests read the database as well as the grid.
 */
#include "app/vb_grid.h"
#include "db/date_text.h"
#include "invoice/frm_LstInv001.h"
#include "invoice/invoice_test_data.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLocale>
#include <QPushButton>

namespace {

// Holds approved invoices of 400 and 600.50 with a cancelled one of 900, and receipts of 300 and
// 150 with a cancelled one of 50. The cancelled entries are there to show that they stay out of
// the sums.
class InvoiceListTest : public FormFixture {
protected:
    InvoiceListTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        invoice_test::seed(t);
        invoice_test::addBooking(t, 7, 10, 40);
        invoice_test::addInvoice(t, 1, 7, 10, "2024-02-01", "400");
        invoice_test::addInvoice(t, 2, 7, 10, "2024-02-02", "600.50");
        invoice_test::addInvoice(t, 3, 7, 10, "2024-02-02", "900", "CNCL");
        invoice_test::addReceipt(t, 1, 7, "300");
        invoice_test::addReceipt(t, 2, 7, "150");
        invoice_test::addReceipt(t, 3, 7, "50", "CNCL");
    }
    ~InvoiceListTest() override
    {
        delete form;
        // Double clicks open print previews that the form's deletion need not close. They are
        // removed here so the next test finds none.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    void open(InvoiceKind kind)
    {
        form = new frm_LstInv001(context, kind);
        showActive(form);
        // The range begins and ends on the invoices' own dates, so the tests also show that both
        // ends are included.
        child<QDateEdit>(form, "txt_FrmDate")->setDate(QDate(2024, 2, 1));
        child<QDateEdit>(form, "txt_ToDate")->setDate(QDate(2024, 2, 2));
    }
    // Leaves out column 0, so entry 0 of the result is column 1 of the grid.
    QStringList row(const char *gridName, int r)
    {
        VbGrid *grid = child<VbGrid>(form, gridName);
        QStringList cells;
        for (int c = 1; c < grid->columnCount(); ++c)
            cells << grid->textMatrix(r, c);
        return cells;
    }
    QString stored(const char *column, int number)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the number is
        // bound.
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001' AND DOC_NO = ?").arg(column),
                        {number})
            .toString();
    }

    frm_LstInv001 *form = nullptr;
};

TEST_F(InvoiceListTest, ListsTheInvoicesWithTheirSums)
{
    open(InvoiceKind::Tax);
    EXPECT_EQ(child<VbGrid>(form, "Grid1")->columnCount(), 21);
    EXPECT_EQ(child<VbGrid>(form, "Grid1")->textMatrix(0, 4), "DOCMNT NO");
    EXPECT_EQ(child<VbGrid>(form, "Grid2")->textMatrix(0, 8), "GRAND TOTAL");
    EXPECT_EQ(child<QComboBox>(form, "Cmb_Status")->currentText(), "APPRV");
    child<QPushButton>(form, "Cmd_Show")->click();
    VbGrid *grid = child<VbGrid>(form, "Grid1");
    ASSERT_EQ(grid->rowCount(), 4) << "caption, two invoices, the blank row";
    // The newest invoice comes first, so row 1 is invoice 2 and row 2 is invoice 1.
    EXPECT_EQ(row("Grid1", 1).mid(0, 7),
              (QStringList{"1", DateText::workstation().dateTime(QString("2024-02-02 00:00:00")), "G-2", "2", "10", "SUNRISE TRAVELS", "ALIAS"}));
    EXPECT_EQ(grid->textMatrix(1, 17), "600.50");
    EXPECT_EQ(grid->textMatrix(1, 20), " - ") << "never cancelled";
    // 400 + 600.50 = 1000.50; the cancelled 900 is not counted.
    EXPECT_EQ(row("Grid2", 1).last(), "1000.50");
}

TEST_F(InvoiceListTest, DoubleClickBringsTheApprovedInvoicesAdvanceUpToDateAndPrints)
{
    open(InvoiceKind::Tax);
    child<QPushButton>(form, "Cmd_Show")->click();
    openRow(child<VbGrid>(form, "Grid1"), 2);  // invoice 1 of 400
    // The approved receipts give 300 + 150 = 450, without the cancelled 50. The balance is 400 -
    // 450 = -50: it may go below zero.
    EXPECT_EQ(stored("ADV_AMOUNT", 1).toDouble(), 450.0);
    EXPECT_EQ(stored("BALANCE_AMT", 1).toDouble(), -50.0);
    EXPECT_NE(topLevel<QWidget>("ReportPreview"), nullptr);

    // A cancelled invoice keeps what it stored.
    child<QComboBox>(form, "Cmb_Status")->setCurrentText("CNCL");
    child<QPushButton>(form, "Cmd_Show")->click();
    openRow(child<VbGrid>(form, "Grid1"), 1);
    // Had the cancelled invoice been refreshed as well, it would read 450 in both columns.
    EXPECT_EQ(stored("ADV_AMOUNT", 3).toDouble(), 0.0);
    EXPECT_EQ(stored("BALANCE_AMT", 3).toDouble(), 900.0);
    // The blank row does nothing.
    openRow(child<VbGrid>(form, "Grid1"), 2);
}

TEST_F(InvoiceListTest, ProformaListHasNoAliasAndExportsItsGrid)
{
    // Moves the seeded invoices to the code the proforma list reads, which saves seeding a second
    // set.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_CODE = 'INV006' WHERE DOC_CODE = 'INV001'");
    open(InvoiceKind::Proforma);
    EXPECT_EQ(form->objectName(), "frm_LstInvoice_P");
    EXPECT_EQ(child<VbGrid>(form, "Grid1")->columnCount(), 20);
    child<QPushButton>(form, "Cmd_Show")->click();
    EXPECT_EQ(child<VbGrid>(form, "Grid1")->textMatrix(1, 7), "7") << "the booking follows the party name";
    const QString path = folder.filePath("list.xls");
    // The answer for the file dialog has to be in place before the export asks for a path.
    files.saveAnswer = path;
    form->Exp_Xls();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // Four lines match the grid's rows: the caption, two invoices and the blank row. The file is
    // tab-separated text, so each line splits into the 20 columns.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].split('\t').size(), 20);
    EXPECT_TRUE(lines[1].contains("\"G-2\""));
}

} // namespace
