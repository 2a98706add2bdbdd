/*
 * Checks the invoice search and the cancellation form on one set of seeded invoices. A search is
 * opened for a numbered caller, which decides what a double click does: hand the invoice number to
 * a callback, close the window, or neither. One test goes through the invoice form itself, from
 * its search button to the picked invoice on display. The cancellation test walks through each
 * refusal before the one cancellation that succeeds, so its steps depend on their order.
 */
#include "app/vb_grid.h"
#include "invoice/frm_CNCL_INV001.h"
#include "invoice/frm_Invoice.h"
#include "invoice/frm_Search_Invoice.h"
#include "invoice/invoice_test_data.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Invoices 1 and 2 of booking 7 (party 10) on 1 and 2 February, 3 of booking
// 8 (party 11) on 2 February, 4 cancelled, 5 of a party without a row.
class InvoiceSearchTest : public FormFixture {
protected:
    // Invoice 5 names party 55, which has no row of its own. It is there to show that the search
    // lists only invoices whose party exists.
    InvoiceSearchTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        invoice_test::seed(t);
        invoice_test::addQuotation(t, 40, "50000", "0");
        invoice_test::addBooking(t, 7, 10, 40);
        invoice_test::addBooking(t, 8, 11, 40);
        invoice_test::addInvoice(t, 1, 7, 10, "2024-02-01", "1000");
        invoice_test::addInvoice(t, 2, 7, 10, "2024-02-02", "2000");
        invoice_test::addInvoice(t, 3, 8, 11, "2024-02-02", "3000");
        invoice_test::addInvoice(t, 4, 7, 10, "2024-02-02", "4000", "CNCL");
        invoice_test::addInvoice(t, 5, 7, 55, "2024-02-02", "5000");
    }
    ~InvoiceSearchTest() override
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    // Clears picked before each search, so a number handed over earlier cannot pass for a new one.
    // The window deletes itself when closed, so a caller that needs it afterwards has to hold it
    // in a QPointer.
    frm_Search_Invoice *openSearch(int caller)
    {
        picked = 0;
        auto *search = new frm_Search_Invoice(context, caller, [this](qint64 n) { picked = n; });
        search->setAttribute(Qt::WA_DeleteOnClose);
        showActive(search);
        child<QDateEdit>(search, "txt_FrmDate")->setDate(QDate(2024, 2, 1));
        child<QDateEdit>(search, "txt_ToDate")->setDate(QDate(2024, 2, 2));
        return search;
    }
    // Includes the blank row at the end of the grid, which is why each expected list closes with
    // an empty string.
    QStringList numbers(QObject *form, int column = 3)
    {
        VbGrid *grid = child<VbGrid>(form, "Grid1");
        QStringList list;
        for (int r = 1; r < grid->rowCount(); ++r)
            list << grid->textMatrix(r, column);
        return list;
    }

    qint64 picked = 0;
};

TEST_F(InvoiceSearchTest, ListsNewestFirstByStatusAndFilter)
{
    frm_Search_Invoice *search = openSearch(1);
    auto *status = child<QComboBox>(search, "Cmb_Status");
    EXPECT_EQ(status->count(), 2);
    EXPECT_EQ(status->currentText(), "APPRV");
    EXPECT_EQ(child<VbGrid>(search, "Grid1")->textMatrix(0, 3), "INVOICE NO");
    EXPECT_EQ(child<VbGrid>(search, "Grid1")->columnCount(), 19);
    child<QPushButton>(search, "Cmd_Show")->click();
    EXPECT_EQ(numbers(search), (QStringList{"3", "2", "1", ""})) << "party-less invoice 5 is not listed";
    EXPECT_EQ(child<VbGrid>(search, "Grid1")->textMatrix(1, 5), "COAST AGENCY");

    // Entering a filter box selects the radio button that belongs to it, so the user need not
    // choose the filter first.
    child<QLineEdit>(search, "txt_CBPTNo")->setFocus();
    EXPECT_TRUE(child<QRadioButton>(search, "Option2")->isChecked());
    typeInto(child<QLineEdit>(search, "txt_CBPTNo"), "8");
    child<QPushButton>(search, "Cmd_Show")->click();
    EXPECT_EQ(numbers(search), (QStringList{"3", ""}));

    // Typing nothing still moves to the party box and selects Option3. The search then filters by
    // an empty code and must not fall back to listing all invoices.
    typeInto(child<QLineEdit>(search, "txt_PartyCode"), "");
    EXPECT_TRUE(child<QRadioButton>(search, "Option3")->isChecked());
    child<QPushButton>(search, "Cmd_Show")->click();
    EXPECT_EQ(numbers(search), (QStringList{""})) << "an empty party box lists nothing";
    typeInto(child<QLineEdit>(search, "txt_PartyCode"), "10");
    QTest::keyClick(child<QLineEdit>(search, "txt_PartyCode"), Qt::Key_Return);
    // Return looks the party up and shows its name.
    EXPECT_EQ(child<QLabel>(search, "lbl_PartyName")->text(), " SUNRISE TRAVELS");

    child<QRadioButton>(search, "Option1")->setChecked(true);
    status->setCurrentText("CNCL");
    child<QPushButton>(search, "Cmd_Show")->click();
    EXPECT_EQ(numbers(search), (QStringList{"4", ""}));
    search->close();
}

TEST_F(InvoiceSearchTest, APickActsOnTheCaller)
{
    struct Case {
        int caller;
        qint64 handed;
        // Caller 0 gets nothing and the window stays open, caller 1 receives invoice 2 and the
        // window closes, and caller 5 closes it without a number being handed over.
        bool staysOpen;
    } const cases[] = {{0, 0, true}, {1, 2, false}, {5, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caller);
        // A QPointer turns null when the window is deleted, so the checks after the pick do not
        // touch a window that has gone.
        QPointer<frm_Search_Invoice> search = openSearch(c.caller);
        child<QPushButton>(search, "Cmd_Show")->click();
        VbGrid *grid = child<VbGrid>(search, "Grid1");
        // The list is 3, 2, 1 and the blank row, so row 4 is blank and row 2 is invoice 2.
        openRow(grid, 4);  // the blank row: nothing
        ASSERT_TRUE(search && search->isVisible());
        openRow(grid, 2);
        EXPECT_EQ(picked, c.handed);
        EXPECT_EQ(search && search->isVisible(), c.staysOpen);
        if (search)
            search->close();
        // Carries out the deletion queued by the close, so each round starts without the previous
        // window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(InvoiceSearchTest, TheInvoiceFormShowsThePickedInvoice)
{
    auto *form = new frm_Invoice(context, InvoiceKind::Tax);
    showActive(form);
    // Button 4 opens the search as the user would, so the callback under test is the form's own
    // and not the fixture's.
    press(form, 4);
    auto *search = topLevel<frm_Search_Invoice>("frm_Search_Invoice");
    ASSERT_NE(search, nullptr);
    child<QDateEdit>(search, "txt_FrmDate")->setDate(QDate(2024, 2, 1));
    child<QPushButton>(search, "Cmd_Show")->click();
    // Row 1 is invoice 3, the newest. It belongs to party 11, which the party name checked below
    // confirms.
    openRow(child<VbGrid>(search, "Grid1"), 1);
    EXPECT_EQ(child<QLabel>(form, "lbl_InvNO")->text(), " 3");
    EXPECT_EQ(child<QLabel>(form, "lbl_Status")->text(), " APPRV");
    EXPECT_EQ(child<QLabel>(form, "lbl_PartyName")->text(), " COAST AGENCY");
    EXPECT_EQ(child<QLabel>(form, "lbl_GrandTotal")->text(), " 3000.00");
    delete form;
}

TEST_F(InvoiceSearchTest, CancellationActsOnTheApprovedInvoiceShown)
{
    auto *form = new frm_CNCL_INV001(context);
    showActive(form);
    auto *number = child<QLineEdit>(form, "txt_InvNO");
    auto *reason = child<QLineEdit>(form, "txt_ReasonCNCL");
    auto *cancel = child<QPushButton>(form, "Cmd_CNCL");
    // Nothing has been looked up yet, so the number is what gets refused first.
    cancel->click();
    EXPECT_EQ(messages.last(), "PLEASE ENTER INVOICE NO PROPERLY ...");

    typeInto(number, "2");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(form, "lbl_PartyName")->text(), " SUNRISE TRAVELS");
    EXPECT_EQ(child<QLabel>(form, "lbl_GrandTotal")->text(), " 2000.00");
    EXPECT_TRUE(cancel->isEnabled());
    // A reason made of spaces counts as no reason.
    typeInto(reason, "   ");
    cancel->click();
    EXPECT_EQ(messages.last(), "MENTION REASON FOR CANCELLATION...");

    // The number edited after the lookup: the shown invoice is let go.
    typeInto(reason, "WRONG");
    // The reason is valid by now, so only the number can stop the cancellation. Without Return,
    // invoice 4 is never looked up, and acting on either 2 or 4 would be wrong.
    typeInto(number, "4");
    cancel->click();
    EXPECT_EQ(messages.last(), "PLEASE ENTER INVOICE NO PROPERLY ...");
    EXPECT_EQ(t.scalar("SELECT CNCL_BY FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001' AND DOC_NO = 4").toString(),
              "") << "the cancelled invoice keeps its stamp";

    typeInto(number, "2");
    // The lookup has to be done again, because editing the number let go of invoice 2.
    QTest::keyClick(number, Qt::Key_Return);
    typeInto(reason, "WRONG PARTY");
    messages.answers = {MsgAnswer::No};
    cancel->click();
    // The one cancelled row is invoice 4 from the fixture, so answering No changed nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_STATUS = 'CNCL'"), 1);
    messages.answers = {MsgAnswer::Yes};
    cancel->click();
    EXPECT_TRUE(messages.texts().contains("CANCELLATION SUCCESSFULLY DONE ...."));
    // The last message reports success, so the one before it is the question. It has to name the
    // amount, so the user sees which invoice is about to be cancelled.
    EXPECT_TRUE(messages.shown[messages.shown.size() - 2].text.contains(" AMOUNT INR : 2000.00"));
    EXPECT_EQ(child<QLabel>(form, "lbl_Status")->text(), " CNCL");
    EXPECT_TRUE(child<QLabel>(form, "lbl_CNCLByOn")->text().startsWith(" ANITA - "));
    // The button goes off with the new status, so the same invoice cannot be cancelled twice.
    EXPECT_FALSE(cancel->isEnabled());
    delete form;
}

} // namespace
