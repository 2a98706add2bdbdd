/*
 * Drives the invoice form, its line dialog and the printed reports through their widgets against a
 * seeded test database. A typical test opens the form, loads booking 7 by its number, adds lines
 * through the dialog, answers the confirmation in advance through messages.answers, presses save,
 * and then compares the labels, the grid and the stored rows. The answer has to be queued before
 * the press, since the question comes up during it. The print tests go on to read the stored
 * invoice back, write it as a PDF and search the text of its pages.
 */
#include "app/vb_grid.h"
#include "db/ledger.h"
#include "invoice/frm_Invoice.h"
#include "invoice/frm_InvoiceAdd.h"
#include "invoice/invoice_test_data.h"
#include "reports/invoice_report_command.h"
#include "reports/invoice_report_layout.h"
#include "reports/printed_office.h"
#include "support/form_fixture.h"
#include "support/office_profile.h"
#include "support/pdf_text.h"
#include "support/locked_fields.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QSqlQuery>

namespace {

// Gives each test a quotation of 50000, booking 7 of party 10 made on it, and a receipt of 500.
// These figures are behind the expected labels: the invoiced total is measured against the 50000,
// and the 500 shows as the advance.
class InvoiceFormTest : public FormFixture {
protected:
    InvoiceFormTest()
    {
        // The default locale is process-wide, so it is fixed before any form is built, and the
        // destructor puts the C locale back for whatever test runs next.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        invoice_test::seed(t);
        invoice_test::addQuotation(t, 40, "50000", "0");
        invoice_test::addBooking(t, 7, 10, 40);
        invoice_test::addReceipt(t, 1, 7, "500");
    }
    ~InvoiceFormTest() override
    {
        // Deleting a null pointer does nothing, so a test that never opens a form needs no special
        // case here.
        delete form;
        // A preview is a top-level window that can outlive the form. One left open would be found
        // by a later test that expects no ReportPreview to exist.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        // Deletions queued by closing windows wait for an event loop, and none runs between tests,
        // so they are carried out here while the fixture still stands.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale::c());
    }

    // Stores the new form in the member that label(), box(), grid() and enabled() read, so those
    // helpers must not be called before it. It does not delete an earlier form; a caller that
    // opens a second one deletes the first itself, as saveProforma() does.
    frm_Invoice *open(InvoiceKind kind = InvoiceKind::Tax)
    {
        form = new frm_Invoice(context, kind);
        showActive(form);
        return form;
    }
    QString label(const char *name) { return child<QLabel>(form, name)->text(); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(form, name); }
    VbGrid *grid() { return child<VbGrid>(form, "Grid1"); }
    // Looks the action up by its toolbar number. In these tests 2 is New Record, 3 saves, 4
    // searches, 5 adds a line and 6 prints.
    bool enabled(int button)
    {
        return form->findChild<QAction *>(QString("Toolbar1_%1").arg(button))->isEnabled();
    }
    QString tooltip(int button) { return form->findChild<QAction *>(QString("Toolbar1_%1").arg(button))->toolTip(); }
    void loadBooking(const QString &number)
    {
        // Typing alone does not load the booking; the Return key that follows does. Tests that
        // want a number typed but not looked up call typeInto directly.
        typeInto(box("txt_CBPTNo"), number);
        QTest::keyClick(box("txt_CBPTNo"), Qt::Key_Return);
    }
    // Adds a line through the dialog as the user types it.
    void addThroughDialog(const QString &description, const QString &rate, const QString &quantity)
    {
        // The dialog writes its line into the form it is given, so the form must be open and must
        // outlive the dialog.
        auto *dialog = new frm_InvoiceAdd(context, form);
        dialog->show();
        typeInto(child<QLineEdit>(dialog, "txt_Desc"), description);
        typeInto(child<QLineEdit>(dialog, "txt_Rate"), rate);
        typeInto(child<QLineEdit>(dialog, "txt_Qty"), quantity);
        // On the dialog, button 3 adds the line to the form's grid and does not save anything to
        // the database.
        press(dialog, 3);
        delete dialog;
    }

    // Proforma P-1 of booking 7, one package line of 2000, on a form of its own.
    void saveProforma()
    {
        // The current form goes first because open() overwrites the pointer and would leave the
        // old one without an owner. Any pointer a test took from the old form is invalid after
        // this call.
        delete form;
        open(InvoiceKind::Proforma);
        loadBooking("7");
        addThroughDialog("PACKAGE", "2000", "1");
        typeInto(box("txt_InvoiceNO"), "P-1");
        // One answer is queued for the single confirmation a save asks. The helper does not check
        // the outcome, so callers assert on messages.last() themselves.
        messages.answers = {MsgAnswer::Yes};
        press(form, 3);
    }

    // The form under test, owned by the fixture; null until open() is called.
    frm_Invoice *form = nullptr;
};

TEST_F(InvoiceFormTest, OpensForANewInvoiceWithTheFirstGstKind)
{
    open();
    EXPECT_EQ(child<QComboBox>(form, "Cmb_GSTFor")->currentText(), "AIR TICKET");
    EXPECT_EQ(box("txt_SACCode")->text(), "998551");
    // Labels show their value after a leading space, so every expected label text here starts with
    // one, while line edits hold the bare text.
    EXPECT_EQ(label("lbl_InvNO"), " 0");
    EXPECT_EQ(grid()->columnCount(), 6);
    EXPECT_EQ(grid()->textMatrix(0, 5), "AMOUNT");
    // Row 0 holds the captions and row 1 is the first line. In the blank row the quantity in
    // column 4 already reads 0.
    EXPECT_EQ(grid()->textMatrix(1, 4), "0");
    EXPECT_EQ(label("lbl_AddCGST_PER"), " 0.00");
    EXPECT_EQ(label("lbl_DefStateCode"), " 07");
    // The party's state code has room for its code before one is shown.
    auto *stateCode = child<QLabel>(form, "lbl_StateCode");
    EXPECT_GE(stateCode->width(), stateCode->fontMetrics().horizontalAdvance(" 07 "));
    EXPECT_EQ(child<QDateEdit>(form, "txt_DocDate")->date(), QDate::currentDate());
    EXPECT_TRUE(enabled(3));
    EXPECT_TRUE(enabled(5));
    EXPECT_FALSE(enabled(6));
    EXPECT_FALSE(child<QPushButton>(form, "Cmd_SrcCBPT")->isEnabled()) << "off until the booking search is connected";
}

TEST_F(InvoiceFormTest, PreparesSavesAndShowsTheInvoiceLocked)
{
    open();
    // The GST kind is chosen before the booking is loaded. It brings the 2.50 rate that the tax
    // figures below are worked out from.
    child<QComboBox>(form, "Cmb_GSTFor")->setCurrentText("TOUR PACKAGE");
    loadBooking("7");
    EXPECT_EQ(label("lbl_PartyName"), " SUNRISE TRAVELS");
    EXPECT_EQ(box("txt_PartyAliasName")->text(), "SUNRISE TOURS");
    EXPECT_EQ(label("lbl_AddCGST_PER"), " 2.50") << "state codes 7 and 07 are one state";
    // A plain 0 marks the tax that does not apply to the party's state, whereas a rate that
    // applies is shown with two decimals, as 2.50 is.
    EXPECT_EQ(label("lbl_AddIGST_PER"), " 0");
    EXPECT_EQ(label("lbl_AdvAmount"), " 500.00");
    EXPECT_EQ(label("lbl_TotlQuotAmt"), " 50000.00");
    // Nothing has been invoiced on the booking yet, so the whole 50000 is still open.
    EXPECT_EQ(label("lbl_TotlBalAmtInv"), " 50000.00");

    addThroughDialog("HOTEL", "500", "1");
    addThroughDialog("CAB", "150", "2");
    addThroughDialog("GUIDE", "334", "1");
    // irow() is the row the next line will go to: it starts at 1 and stands at 4 after three
    // lines.
    EXPECT_EQ(form->irow(), 4);
    EXPECT_EQ(grid()->textMatrix(2, 3), "150.00");
    EXPECT_EQ(grid()->textMatrix(2, 5), "300.00");
    // The lines come to 500 + 300 + 334 = 1134. CGST and SGST at 2.5% are 28.35 each, which makes
    // 1190.70, and the grand total is rounded to the whole rupee, 1191.
    EXPECT_EQ(label("lbl_GrandTotal"), " 1191.00");
    // The grand total less the advance: 1191 - 500 = 691.
    EXPECT_EQ(label("lbl_BalanceAmt"), " 691.00");

    // Delete the second line: the third moves up and is numbered 2.
    grid()->setCurrentCell(2, 1);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(grid()->textMatrix(2, 2), "GUIDE");
    EXPECT_EQ(grid()->textMatrix(2, 1), "2");
    EXPECT_EQ(form->irow(), 3);
    // 1134 less the deleted 300 leaves 834, so the totals follow a deletion as they follow an
    // added line.
    EXPECT_EQ(label("lbl_TotlAmt"), " 834.00");
    // CAB is added again and now lands in row 3, behind GUIDE. The total is back at 1134, and the
    // order lets the check after the save see that the rows kept their places.
    addThroughDialog("CAB", "150", "2");

    // A number edited without Enter is not the booking shown.
    typeInto(box("txt_InvoiceNO"), "gst/1");
    // The number is turned to capitals while it is typed, so what is stored matches what the box
    // shows.
    EXPECT_EQ(box("txt_InvoiceNO")->text(), "GST/1");
    typeInto(box("txt_CBPTNo"), "8");
    press(form, 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER CORRECT CBPT NO ....");
    // Typing the loaded booking's number back is enough. The save compares the box with the
    // booking shown and needs no second Return.
    typeInto(box("txt_CBPTNo"), "7");

    messages.answers = {MsgAnswer::No};
    press(form, 3);
    // The tax invoice is stored under INV001, which is also the name of the counter its numbers
    // are drawn from.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'"), 0);
    EXPECT_TRUE(counter("INV001").isNull()) << "No draws no number";

    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.last(), "INVOICE SUCCESSFULLY GENERATED .....");
    EXPECT_EQ(label("lbl_InvNO"), " 1");
    EXPECT_EQ(label("lbl_Status"), " APPRV");
    EXPECT_EQ(label("lbl_GrandTotal"), " 1191.00");
    EXPECT_EQ(label("lbl_TotlInvGenAmt"), " 1191.00") << "the booking's invoiced total includes it";
    // 50000 - 1191 = 48809. The booking's standing is brought up to date by the save itself,
    // without another lookup.
    EXPECT_EQ(label("lbl_TotlBalAmtInv"), " 48809.00");
    EXPECT_EQ(grid()->textMatrix(3, 2), "CAB");
    EXPECT_FALSE(enabled(3));
    EXPECT_FALSE(enabled(5));
    EXPECT_TRUE(enabled(6));
    // The helper returns the names of fields whose locking is not as expected, so an empty list is
    // a pass, and a failure prints the fields concerned.
    EXPECT_EQ(lockedFieldsAmiss(form, {"txt_CBPTNo", "txt_PartyAliasName", "Cmb_GSTFor"}), QStringList());

    // The grid of a saved invoice takes no keys; a saved invoice reloads no booking.
    grid()->setCurrentCell(1, 1);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(grid()->textMatrix(1, 2), "HOTEL");
    QTest::keyClick(box("txt_CBPTNo"), Qt::Key_Return);
    EXPECT_EQ(label("lbl_Status"), " APPRV");

    // Shown again, every figure is the stored one even after the GST rates changed.
    t.exec("UPDATE M_TBL_GSTMAINTENANCE SET CGST_PER = 9 WHERE GST_FOR = 'TOUR PACKAGE'");
    form->Show_InvoiceDetails(1);
    // 2.5% of 1134 is 28.35. Had the form worked the tax out again at the new 9%, it would show
    // 102.06.
    EXPECT_EQ(label("lbl_AddCGST"), " 28.35");
    EXPECT_EQ(child<QComboBox>(form, "Cmb_GSTFor")->currentText(), "TOUR PACKAGE");
    EXPECT_EQ(box("txt_InvoiceNO")->text(), "GST/1");

    press(form, 2);
    EXPECT_EQ(label("lbl_InvNO"), " 0");
    EXPECT_TRUE(box("txt_InvoiceNO")->text().isEmpty()) << "New Record empties the GST invoice number";
    EXPECT_EQ(label("lbl_GrandTotal"), " 0.00");
    EXPECT_TRUE(label("lbl_InWords").isEmpty());
}

// The booking moves from party 10 (the company's state) to party 11 (another
// state) on another workstation while the invoice is being made: the save is
// refused, the form shows party 11 with its alias and IGST, keeps the lines,
// and the next save stores the invoice for party 11.
TEST_F(InvoiceFormTest, ATaxInvoiceWhoseBookingMovedToAnotherPartyIsShownAgainForIt)
{
    open();
    child<QComboBox>(form, "Cmb_GSTFor")->setCurrentText("TOUR PACKAGE");
    loadBooking("7");
    // An ASSERT, because the rest of the test means nothing unless the form starts out with CGST
    // for party 10.
    ASSERT_EQ(label("lbl_AddCGST_PER"), " 2.50");
    addThroughDialog("HOTEL", "1000", "1");
    typeInto(box("txt_InvoiceNO"), "GST/9");
    {
        // The second connection stands for the other workstation. Its handle and its query live
        // only in this block: Qt complains that a connection is still in use if removeDatabase is
        // called while either of them exists.
        QSqlDatabase other = t.openPeer("other_workstation");
        EXPECT_TRUE(QSqlQuery(other).exec("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 11 WHERE DOC_CODE = 'CBPT01' "
                                          "AND DOC_NO = 7"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other_workstation");

    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_TRUE(messages.last().startsWith(
        "THE BILL TO PARTY OF CBPT NO 7 WAS CHANGED ON ANOTHER WORKSTATION TO 11 - COAST AGENCY: NOTHING WAS SAVED."))
        << messages.last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'"), 0);
    EXPECT_EQ(label("lbl_InvNO"), " 0") << "the number drawn is shown only once stored";
    EXPECT_EQ(label("lbl_PartyCode"), " 11");
    EXPECT_EQ(label("lbl_PartyName"), " COAST AGENCY");
    EXPECT_EQ(box("txt_PartyAliasName")->text(), "COAST");
    EXPECT_EQ(label("lbl_AddCGST_PER"), " 0");
    EXPECT_EQ(label("lbl_AddIGST_PER"), " 5.00");
    // 1000 plus 5% IGST is 1050. The line was kept and its tax was worked out again at the new
    // party's rate.
    EXPECT_EQ(label("lbl_GrandTotal"), " 1050.00");
    EXPECT_EQ(grid()->textMatrix(1, 2), "HOTEL");

    // The queue is filled anew, since the second save asks its question again.
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.last(), "INVOICE SUCCESSFULLY GENERATED .....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001' AND PARTY_CODE = 11 AND "
                    "PARTY_ALIASNAME = 'COAST'"),
              1);
    EXPECT_EQ(label("lbl_InvNO"), " 1") << "stored under the number the refused save drew";
    // Two attempts leave the counter at 1, so the refused save caused no gap in the invoice
    // numbers.
    EXPECT_EQ(counter("INV001").toLongLong(), 1);
}

// Each button that is off says why: print before a save, save and add on a
// saved or cancelled invoice; a button on shows its caption alone.
TEST_F(InvoiceFormTest, AButtonThatIsOffSaysWhy)
{
    // Both invoices are written straight to the database, one approved and one cancelled, so the
    // tool tips are checked without going through a save.
    invoice_test::addInvoice(t, 1, 7, 10, "2024-02-01", "400");
    invoice_test::addInvoice(t, 2, 7, 10, "2024-02-02", "900", "CNCL");
    struct Case {
        qint64 shown;  // 0: a new invoice
        const char *saveTip, *addTip, *printTip;
    };
    const Case cases[] = {
        {0, "Save Record { F3 }", "Add Record { F5 }", "Print Invoice { F6 }\nSave the record first"},
        {1, "Save Record { F3 }\nAlready saved: a saved document cannot be changed",
         "Add Record { F5 }\nAlready saved: a saved document cannot be changed", "Print Invoice { F6 }"},
        {2, "Save Record { F3 }\nThis document is cancelled", "Add Record { F5 }\nThis document is cancelled",
         "Print Invoice { F6 }"},
    };
    open();
    EXPECT_EQ(child<QPushButton>(form, "Cmd_SrcCBPT")->toolTip(), "The booking search is not available");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        // For 0 the form is left as open() made it. That case must therefore stay first in the
        // table: once an invoice has been shown, the form is no longer on a new one.
        if (c.shown)
            form->Show_InvoiceDetails(c.shown);
        EXPECT_EQ(tooltip(3), c.saveTip);
        EXPECT_EQ(tooltip(5), c.addTip);
        EXPECT_EQ(tooltip(6), c.printTip);
    }
}

TEST_F(InvoiceFormTest, KeysPressTheirButtonsOnlyWhileEnabled)
{
    open();
    loadBooking("7");
    QTest::keyClick(form, Qt::Key_F6);
    // The print button is off before a save, and its key must respect that. The destructor's
    // closing of previews is what makes a null result reliable here.
    EXPECT_EQ(topLevel<QWidget>("ReportPreview"), nullptr) << "nothing to print yet";
    QTest::keyClick(form, Qt::Key_F3);
    EXPECT_EQ(messages.last(), "ENTER INVOICE NO, IS COMPULSORY....");
    QTest::keyClick(form, Qt::Key_F2);
    // F2 starts a new record, so the party loaded with booking 7 is gone again.
    EXPECT_TRUE(label("lbl_PartyName").isEmpty());
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(InvoiceFormTest, ProformaChargesNoTaxAndRefusesAZeroBalance)
{
    invoice_test::addBooking(t, 9, 11, 40);  // a party in another state
    open(InvoiceKind::Proforma);
    EXPECT_EQ(form->objectName(), "frm_Invoice_P");
    // findChild is called directly because null is the expected result: the proforma form does not
    // have these two widgets at all.
    EXPECT_EQ(form->findChild<QComboBox *>("Cmb_GSTFor"), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit *>("txt_PartyAliasName"), nullptr);
    EXPECT_EQ(box("txt_SACCode")->text(), "998551") << "the first GST kind by name";
    EXPECT_FALSE(box("txt_SACCode")->isReadOnly());
    EXPECT_TRUE(enabled(4)) << "the proforma search";
    loadBooking("9");
    EXPECT_EQ(label("lbl_AddCGST_PER"), " 0");
    // Party 11 is in another state, so IGST is the tax that applies and is shown with decimals,
    // but at a rate of zero. CGST does not apply and reads a plain 0.
    EXPECT_EQ(label("lbl_AddIGST_PER"), " 0.00");
    typeInto(box("txt_InvoiceNO"), "P-1");
    press(form, 3);
    // There are no lines yet and booking 9 has no receipt, so the amount is zero and the save
    // stops before asking for confirmation.
    EXPECT_EQ(messages.last(), "CANNOT PROCEED AS THE AMOUNT IS ZERO .....");
    addThroughDialog("PACKAGE", "100", "1");
    addThroughDialog("GUIDE", "250", "1");
    typeInto(box("txt_DiscAmt"), "50");
    // 100 + 250 - 50 = 300, with no tax added. The discount counts as soon as it is typed.
    EXPECT_EQ(label("lbl_GrandTotal"), " 300.00");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.last(), "PROFORMA INVOICE SUCCESSFULLY GENERATED .....");
    EXPECT_EQ(label("lbl_Status"), " APPRV");
    EXPECT_EQ(label("lbl_GrandTotal"), " 300.00");
    // The two lines of the proforma are stored as two rows under INV007, both with document number
    // 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV007' AND DOC_NO = 1"), 2);
}

TEST_F(InvoiceFormTest, TheLimitRefusesOneRupeeMore)
{
    // The 50 paise are dropped from the limit: 1050.50 gives 1050, the figure the label and the
    // refusal both show.
    t.exec("UPDATE M_TBL_QUOTATION SET TAXIBLE_AMT = 1050.50");  // may be invoiced: 1050
    open();
    child<QComboBox>(form, "Cmb_GSTFor")->setCurrentText("TOUR PACKAGE");
    loadBooking("7");
    EXPECT_EQ(label("lbl_TotlBalAmtInv"), " 1050.00");
    // 1001 plus 5% is 1051.05, rounded to 1051, one rupee above the limit of 1050.
    addThroughDialog("ROOM", "1001", "1");  // grand 1051
    typeInto(box("txt_InvoiceNO"), "G1");
    press(form, 3);
    EXPECT_EQ(messages.last(),
              "SORRY CANNOT PROCEED WITH INVOICE GENERATION ..... \r\n INVOICE CAN BE GENERATED UPTO : 1050.00");
    // A discount of one rupee brings it within: 1000 taxable, grand 1050.
    typeInto(box("txt_DiscAmt"), "1");
    // (1001 - 1) plus 5% is exactly 1050. An invoice equal to the limit is accepted; only a larger
    // one is refused.
    EXPECT_EQ(label("lbl_GrandTotal"), " 1050.00");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.last(), "INVOICE SUCCESSFULLY GENERATED .....");
}

TEST_F(InvoiceFormTest, LineDialogRefusesARateThatIsNoNumberAndWritesNoHalfRow)
{
    open();
    auto *dialog = new frm_InvoiceAdd(context, form);
    dialog->show();
    typeInto(child<QLineEdit>(dialog, "txt_Desc"), "ROOM");
    // setText puts the text in the box whatever a validator would say to the keys, which is how a
    // lone minus sign can get there.
    child<QLineEdit>(dialog, "txt_Rate")->setText("-");
    press(dialog, 3);
    EXPECT_EQ(messages.last(), "PLEASE ENTER THE RATE AS A NUMBER ....");
    EXPECT_TRUE(grid()->textMatrix(1, 2).isEmpty());
    // irow() still at 1 shows that the refused add neither wrote a cell nor moved on to the next
    // row.
    EXPECT_EQ(form->irow(), 1);
    // Pasted fractions and an emptied quantity are normalised before the add.
    child<QLineEdit>(dialog, "txt_Rate")->setText("2.5");
    // An empty quantity counts as 0 and is not refused, so the line goes in with an amount of 2.50
    // x 0 = 0.00.
    child<QLineEdit>(dialog, "txt_Qty")->setText("");
    press(dialog, 3);
    EXPECT_EQ(grid()->textMatrix(1, 3), "2.50");
    EXPECT_EQ(grid()->textMatrix(1, 4), "0");
    EXPECT_EQ(grid()->textMatrix(1, 5), "0.00");
    EXPECT_EQ(messages.last(), "DETAILS SUCCESSFULLY ADDED TO LIST .....");
    delete dialog;
}

TEST_F(InvoiceFormTest, AnInvoiceWithoutLinesIsRefusedAndDrawsNoNumber)
{
    open();
    child<QComboBox>(form, "Cmb_GSTFor")->setCurrentText("TOUR PACKAGE");
    loadBooking("7");
    typeInto(box("txt_InvoiceNO"), "G1");
    // The counter is compared with its own earlier value, so the check holds whether or not it has
    // been used before.
    const QVariant before = counter("INV001");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    // With no lines the grand total is 0 while the advance is 500, so the balance would be -500
    // and not zero. The refusal therefore has to look at the grand total.
    EXPECT_EQ(messages.last(), "CANNOT PROCEED AS THE GRAND TOTAL IS ZERO .....");
    EXPECT_EQ(counter("INV001"), before) << "no number was drawn";
    EXPECT_EQ(label("lbl_InvNO"), " 0");
    // Both codes are counted, so a save that wrote only part of an invoice would show up here too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('INV001', 'INV002')"), 0);
    EXPECT_TRUE(enabled(3)) << "the invoice stays open for its lines";
}

TEST_F(InvoiceFormTest, LineDialogRefusesAFractionalQuantity)
{
    open();
    auto *dialog = new frm_InvoiceAdd(context, form);
    dialog->show();
    typeInto(child<QLineEdit>(dialog, "txt_Desc"), "ROOM");
    typeInto(child<QLineEdit>(dialog, "txt_Rate"), "1500");
    for (const char *pasted : {"0.1", "3.14"}) {
        SCOPED_TRACE(pasted);
        // The text is set in one go, as a paste would do it. Both values are valid numbers, so it
        // is the whole-number rule that must refuse them.
        child<QLineEdit>(dialog, "txt_Qty")->setText(pasted);
        press(dialog, 3);
        EXPECT_EQ(messages.last(), "PLEASE ENTER THE QUANTITY AS A WHOLE NUMBER ....");
        EXPECT_TRUE(grid()->textMatrix(1, 2).isEmpty()) << "no line was added";
        EXPECT_EQ(form->irow(), 1);
        EXPECT_EQ(child<QLineEdit>(dialog, "txt_Qty")->text(), pasted) << "the box keeps what was typed";
    }
    delete dialog;
}

PrintedOffice officeOf(const company_profile::Profile &profile)
{
    // Builds the office from a profile in memory, so a print test can use a complete letterhead
    // without storing company data first.
    return {profileLetterhead(profile), profile};
}

QString printed(const QTemporaryDir &folder, InvoicePrint which, qint64 number, const PrintedOffice &office,
                const QSqlDatabase &db)
{
    // Reads the stored invoice back from the database, so the page shows what was saved and not
    // what a form still holds. The checks in this helper are EXPECTs because a GoogleTest ASSERT
    // can only be used in a function that returns nothing.
    const PrintedInvoiceRead read = readPrintedInvoice(db, which, number);
    EXPECT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
    EXPECT_EQ(read.invoices.size(), 1);
    // Each call writes over the same file. Earlier results stay valid because the text is
    // extracted before the function returns.
    const QString pdf = folder.filePath("invoice.pdf");
    EXPECT_TRUE(invoiceReport(which, read.invoices, office).writePdf(pdf).ok);
    return pdfPages(pdf).join("\n");
}

// The line under "TO,": the buyer's name.
QString buyer(const QString &page)
{
    const QStringList lines = page.split('\n');
    // The bound i + 1 keeps the look at the next line inside the list when "TO," is the last line.
    // If no such line exists, the result is an empty string, which fails the comparison with a
    // name.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith("TO,"))
            return lines[i + 1].trimmed();
    return {};
}

// Nothing of the layout's stand-ins: no letters standing for the office's
// own, and no stray line of dashes at the foot.
void expectNoPlaceholder(const QString &page)
{
    EXPECT_FALSE(page.contains("xxx")) << page.toStdString();
    EXPECT_FALSE(page.contains("our city"));
    // Whole lines are compared after trimming, so dashes that are part of a longer text are
    // allowed.
    for (const QString &line : page.split('\n'))
        EXPECT_NE(line.trimmed(), "--");
}

TEST_F(InvoiceFormTest, BothReportsPrintTheInvoiceAskedForAsTheOfficesOwn)
{
    open();
    child<QComboBox>(form, "Cmb_GSTFor")->setCurrentText("TOUR PACKAGE");
    loadBooking("7");
    // The angle brackets must come out as typed; a report that took the description for markup
    // would lose them. The amount is 1500 x 3 = 4500, and with 5% tax 4725.
    addThroughDialog("HOUSEBOAT <2 NIGHTS>", "1500", "3");
    typeInto(box("txt_PartyAliasName"), "SUNRISE HOLIDAYS");
    typeInto(box("txt_InvoiceNO"), "T-9");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    ASSERT_EQ(label("lbl_Status"), " APPRV");
    ledger::cancel(t.db(), "INV001", 1, "TEST", "BOSS");

    // A cancelled invoice prints as an approved one, from the seller to the buyer.
    const PrintedOffice office = officeOf(sunriseOffice());
    const QString page = printed(folder, InvoicePrint::Tax, 1, office, t.db());
    for (const char *expected :
         {"TAX INVOICE", "SUNRISE HOLIDAYS", "MG ROAD, DELHI", "07ABCDE", "F-9", "T-9", "RAVI KUMAR",
          "HOUSEBOAT <2 NIGHTS>", "1500.00", "4500.00", "4725.00", "CGST : 2.50% | SGST : 2.50% | IGST : 0%",
          // The seller: its address block and GSTIN, its bank, its courts.
          "12/340 MG Road", "Kochi, Kerala - 682016", "Tel : 0484 2371234", "E-mail : desk@sunrise.example",
          "GSTIN : 32ABCDE1234F1Z5", "BANK NAME : Federal Bank", "A/C NAME : Sunrise Holidays",
          "A/C NO : 12340100056789", "BRANCH : MG Road", "IFS CODE : FDRL0001234",
          "Subject to the jurisdiction of the courts of Ernakulam only.", "FOR SUNRISE HOLIDAYS"})
        EXPECT_TRUE(page.contains(expected)) << expected << "\n" << page.toStdString();
    expectNoPlaceholder(page);
    EXPECT_EQ(invoiceReportTitle(InvoicePrint::Tax), "PREPARE INVOICE");

    // The proforma prints the party master's alias and the grand total alone,
    // under the same letterhead and bank but without the office's GSTIN.
    saveProforma();
    ASSERT_EQ(messages.last(), "PROFORMA INVOICE SUCCESSFULLY GENERATED .....");
    const QString proforma = printed(folder, InvoicePrint::Proforma, 1, office, t.db());
    for (const char *expected : {"PROFORMA INVOICE", "SUNRISE TOURS", "P-1", "PACKAGE", "2000.00",
                                 "inclusive of all applicable taxes", "12/340 MG Road", "BANK NAME : Federal Bank",
                                 "Subject to the jurisdiction of the courts of Ernakulam only."})
        EXPECT_TRUE(proforma.contains(expected)) << expected << "\n" << proforma.toStdString();
    // The proforma charges no tax, so neither a taxable amount nor the office's GSTIN has a place
    // on it.
    EXPECT_FALSE(proforma.contains("TAXABLE AMOUNT"));
    EXPECT_FALSE(proforma.contains("32ABCDE1234F1Z5"));
    expectNoPlaceholder(proforma);
    EXPECT_EQ(invoiceReportTitle(InvoicePrint::Proforma), "PROFORMA INVOICE");

    // A number that is no invoice prints nothing.
    EXPECT_TRUE(readPrintedInvoice(t.db(), InvoicePrint::Tax, 99).invoices.isEmpty());
}

// Before the office's data is set up, the invoice says what is missing and
// where it is set, in the place of each value.
TEST_F(InvoiceFormTest, BeforeTheOfficeIsSetUpThePrintSaysWhatIsMissing)
{
    // The row has a name, a city and a state only. The office is therefore found, while its
    // street, PIN code, telephone, GSTIN and bank are missing.
    t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, Add1, State) VALUES ('Sunrise Holidays', 'Kochi', 'Kerala')");
    invoice_test::addInvoice(t, 5, 7, 10, "2024-02-01", "1000");
    const ReadResult<PrintedOffice> office = readPrintedOffice(t.db());
    ASSERT_TRUE(office.isFound()) << office.error().toStdString();
    const QString page = printed(folder, InvoicePrint::Tax, 5, office.value(), t.db());
    for (const char *expected :
         {"Sunrise Holidays", "STREET NOT SET IN COMPANY PROFILE", "Kochi, Kerala - PIN CODE NOT SET IN",
          "Tel : NOT SET IN COMPANY PROFILE", "GSTIN : NOT SET IN COMPANY PROFILE",
          "BANK NAME : NOT SET IN COMPANY PROFILE", "IFS CODE : NOT SET IN COMPANY PROFILE",
          "JURISDICTION CITY NOT SET IN COMPANY PROFILE", "FOR SUNRISE HOLIDAYS"})
        EXPECT_TRUE(page.contains(expected)) << expected << "\n" << page.toStdString();
    expectNoPlaceholder(page);
}

// A party made without an alias: the invoice offers its name, and a blank
// alias on an invoice prints the party's name, so the buyer is always named.
TEST_F(InvoiceFormTest, ABuyerWithoutAnAliasIsOfferedAndPrintedByItsName)
{
    // Done before the booking is loaded, because the form takes the party's alias during that
    // lookup.
    t.exec("UPDATE M_TBL_PARTY SET PARTY_ALIASNAME = NULL WHERE PARTY_CODE = 10");
    open();
    loadBooking("7");
    EXPECT_EQ(box("txt_PartyAliasName")->text(), "SUNRISE TRAVELS");
    addThroughDialog("HOTEL", "1000", "1");
    typeInto(box("txt_InvoiceNO"), "T-1");
    // The offered name is removed again, so the invoice is stored with a blank alias and the print
    // has to fall back on the party's name.
    box("txt_PartyAliasName")->clear();
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    ASSERT_EQ(messages.last(), "INVOICE SUCCESSFULLY GENERATED .....");
    EXPECT_EQ(t.scalar("SELECT PARTY_ALIASNAME FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'INV001'").toString(), "");
    const PrintedOffice office = officeOf(sunriseOffice());
    EXPECT_EQ(buyer(printed(folder, InvoicePrint::Tax, 1, office, t.db())), "SUNRISE TRAVELS");

    saveProforma();
    ASSERT_EQ(messages.last(), "PROFORMA INVOICE SUCCESSFULLY GENERATED .....");
    EXPECT_EQ(buyer(printed(folder, InvoicePrint::Proforma, 1, office, t.db())), "SUNRISE TRAVELS");
}

// A stored tax invoice shows its advance and balance as its save stored them,
// both, after the money received changed; the tool tips say which.
TEST_F(InvoiceFormTest, AStoredInvoiceShowsItsAdvanceAndBalanceBothAsStored)
{
    open();
    EXPECT_TRUE(child<QLabel>(form, "lbl_AdvAmount")->toolTip().startsWith("As it stands now"));
    EXPECT_TRUE(child<QLabel>(form, "lbl_BalanceAmt")->toolTip().startsWith("As it stands now"));
    loadBooking("7");
    addThroughDialog("HOTEL", "1000", "1");
    typeInto(box("txt_InvoiceNO"), "T-1");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    ASSERT_EQ(messages.last(), "INVOICE SUCCESSFULLY GENERATED .....");
    ASSERT_EQ(label("lbl_AdvAmount"), " 500.00");
    // The balance is remembered as shown and must not be zero; otherwise a form that lost the
    // figure could still pass the comparison below.
    const QString balance = label("lbl_BalanceAmt");
    ASSERT_NE(balance, " 0.00");

    // The 500 is cancelled and 200 is received instead, so an advance worked out afresh would read
    // 200.00. The stored 500.00 can only come from the invoice's own row.
    ledger::cancel(t.db(), "FRDB01", 1, "TEST", "BOSS");
    invoice_test::addReceipt(t, 2, 7, "200");
    form->Show_InvoiceDetails(1);
    EXPECT_EQ(label("lbl_AdvAmount"), " 500.00");
    EXPECT_EQ(label("lbl_BalanceAmt"), balance);
    for (const char *figure : {"lbl_AdvAmount", "lbl_BalanceAmt"})
        EXPECT_TRUE(child<QLabel>(form, figure)->toolTip().startsWith("As stored when the invoice was saved"))
            << figure;
    // The booking's standing is read afresh.
    EXPECT_EQ(label("lbl_TotlInvGenAmt"), label("lbl_GrandTotal"));

    // New Record leaves the stored invoice, and the tool tip must go back to describing live
    // figures.
    press(form, 2);
    EXPECT_TRUE(child<QLabel>(form, "lbl_AdvAmount")->toolTip().startsWith("As it stands now"));
}

} // namespace
