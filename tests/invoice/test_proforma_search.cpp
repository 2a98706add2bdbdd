/*
 * Runs the proforma invoice search against three seeded invoices, first on its own with a callback
 * catching the pick, then opened from the proforma invoice form. Both tests list 1 to 2 February
 * through one shared helper, open a row and check what reached the caller and whether the window
 * closed.
 */
#include "app/vb_grid.h"
#include "invoice/frm_Invoice.h"
#include "invoice/frm_Search_Invoice_P.h"
#include "invoice/invoice_test_data.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// Proforma invoices 1 and 2 of booking 7 on 1 and 2 February and a tax
// invoice 3 of the same day, which the proforma search never lists.
class ProformaSearchTest : public FormFixture {
protected:
    ProformaSearchTest()
    {
        invoice_test::seed(t);
        invoice_test::addQuotation(t, 40, "50000", "0");
        invoice_test::addBooking(t, 7, 10, 40);
        invoice_test::addInvoice(t, 1, 7, 10, "2024-02-01", "1000");
        invoice_test::addInvoice(t, 2, 7, 10, "2024-02-02", "2000");
        // Must run between the second and third insert: it recodes the INV001 rows stored so far,
        // so invoices 1 and 2 become proformas while 3 keeps its own code.
        t.exec("UPDATE M_TBL_TRANSACTION SET DOC_CODE = 'INV006' WHERE DOC_CODE = 'INV001'");
        invoice_test::addInvoice(t, 3, 7, 10, "2024-02-02", "3000");
    }
    // Forms closed with WA_DeleteOnClose wait for a deferred delete; it is run here while the base
    // fixture they were built on still exists.
    ~ProformaSearchTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void listFebruary(QWidget *search)
    {
        child<QDateEdit>(search, "txt_FrmDate")->setDate(QDate(2024, 2, 1));
        child<QDateEdit>(search, "txt_ToDate")->setDate(QDate(2024, 2, 2));
        child<QPushButton>(search, "Cmd_Show")->click();
    }
};

TEST_F(ProformaSearchTest, APickActsOnTheCaller)
{
    struct Case {
        int caller;
        qint64 handed;
        bool staysOpen;
    } const cases[] = {{0, 0, true}, {1, 1, false}, {5, 0, false}};
    // Opening a filled row does nothing for caller 0, hands over the number and closes for 1, and
    // closes without handing anything over for 5.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caller);
        qint64 picked = 0;
        // The QPointer turns null once the window is deleted, so the checks after the pick can
        // still test it.
        QPointer<frm_Search_Invoice_P> search = new frm_Search_Invoice_P(context, c.caller, [&](qint64 n) { picked = n; });
        search->setAttribute(Qt::WA_DeleteOnClose);
        showActive(search);
        EXPECT_EQ(search->windowTitle(), "SEARCH PROFORMA INVOICE");
        EXPECT_FALSE(child<QPushButton>(search, "Cmd_SrcParty")->isVisible());
        listFebruary(search);
        VbGrid *grid = child<VbGrid>(search, "Grid1");
        EXPECT_EQ(grid->textMatrix(1, 3), "2");
        EXPECT_EQ(grid->textMatrix(2, 3), "1");
        EXPECT_EQ(grid->textMatrix(3, 3), "");
        // Row 3 is the blank one below the two invoices: it must neither close the window nor hand
        // over a number.
        openRow(grid, 3);
        ASSERT_TRUE(search && search->isVisible());
        openRow(grid, 2);
        EXPECT_EQ(picked, c.handed);
        EXPECT_EQ(search && search->isVisible(), c.staysOpen);
        if (search)
            search->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ProformaSearchTest, TheProformaFormsF4FindsAndShowsTheInvoice)
{
    auto *form = new frm_Invoice(context, InvoiceKind::Proforma);
    form->setAttribute(Qt::WA_DeleteOnClose);
    showActive(form);
    press(form, 4);
    auto *search = topLevel<frm_Search_Invoice_P>("frm_Search_Invoice_P");
    ASSERT_NE(search, nullptr);
    listFebruary(search);
    // Newest first, so row 1 is invoice 2, the number the form must show.
    child<VbGrid>(search, "Grid1")->setCurrentCell(1, 1);
    QTest::keyClick(child<VbGrid>(search, "Grid1"), Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(form, "lbl_InvNO")->text(), " 2");
    EXPECT_EQ(topLevel<frm_Search_Invoice_P>("frm_Search_Invoice_P"), nullptr);
    form->close();
}

} // namespace
