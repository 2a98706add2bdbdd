/*
 * Drives the bulk posting form as a user would, by keys, clicks and toolbar buttons, and checks
 * both what it shows and what reaches the ledger table. A party is entered first, then a booking
 * is looked up with Return, given an amount and added to the list; the save writes two ledger rows
 * for each line under one document number. After that the batch is locked until New clears the
 * form. The search form and showBatch() bring a stored batch back in the same locked state.
 */
#include "app/money.h"
#include "db/ledger.h"
#include "postings/bulk/bulk_setup.h"
#include "postings/bulk/frm_BulkPosting.h"
#include "postings/bulk/frm_Search_BulkPosting.h"
#include "postings/fund_adjustment/booking_ledger_data.h"
#include "support/refused_rows.h"
#include "support/form_fixture.h"
#include "support/locked_fields.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Gives party 7 two open bookings, 101 with 500.00 and 102 with 800.00, and booking 103 whose
// receipt of 300.00 brings its balance to nil. Bank 2 and pay mode 2 are added so that the combo
// boxes have a second choice.
class BulkFormTest : public FormFixture {
protected:
    BulkFormTest()
    {
        addBookingLedgerMasters(t);
        t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK')");
        t.exec("INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (2, 'CHEQUE')");
        addBooking(t, 101, 7, "500.00", "APPRV", "MR ONE");
        addBooking(t, 102, 7, "800.00", "APPRV", "MS TWO");
        addBooking(t, 103, 7, "300.00");
        addBookingRow(t, "FRCR01", 900, 7, 103, "0", "300.00");  // settled, numbered clear of new receipts
    }
    static QString label(QObject *form, const char *name) { return child<QLabel>(form, name)->text(); }
    // The Return key matters: typing alone changes the text, while Return makes the form look the
    // value up.
    static void enterInto(QObject *form, const char *name, const QString &text)
    {
        QLineEdit *field = child<QLineEdit>(form, name);
        typeInto(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Needs a party entered beforehand. The booking is confirmed with Return before the click,
    // because Add stays disabled until a booking has been accepted.
    void addLine(frm_BulkPosting &form, const QString &booking, const QString &amount)
    {
        enterInto(&form, "txt_CBPTNo", booking);
        typeInto(child<QLineEdit>(&form, "txt_Amount"), amount);
        child<QPushButton>(&form, "Cmd_Add")->click();
    }
    // Row 0 holds the headings and is skipped. The blank row at the end of a grid is kept, which
    // is why the expected lists end with an empty string.
    static QStringList column(VbGrid *grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->rowCount(); ++row)
            cells << grid->textMatrix(row, col);
        return cells;
    }
};

} // namespace

TEST_F(BulkFormTest, ListsTheOpenBookingsAddsLinesSavesAndShowsTheBatchLocked)
{
    frm_BulkPosting form(context, bulkPaymentSetup());
    showActive(&form);
    EXPECT_EQ(form.objectName(), "frm_FTCR_BulkPosting");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_DBBank")->currentText(), "CASH COUNTER");
    EXPECT_EQ(label(&form, "lbl_DBBankID"), " 1");
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_PaymentMode")->currentText(), "CASH");
    EXPECT_EQ(label(&form, "lbl_PayModeID"), " 1");
    // No booking has been looked up yet, so there is nothing to add.
    EXPECT_FALSE(child<QPushButton>(&form, "Cmd_Add")->isEnabled());

    enterInto(&form, "txt_PartyCode", "7");
    EXPECT_EQ(label(&form, "lbl_PartyName"), " RAVI TRAVELS");
    VbGrid *balances = child<VbGrid>(&form, "Grid2");
    // The higher booking number comes first, and 103 is missing because its balance is nil.
    EXPECT_EQ(column(balances, 2), (QStringList{"102", "101", ""}));
    EXPECT_EQ(column(balances, 3), (QStringList{"800.00", "500.00", ""}));
    EXPECT_EQ(column(balances, 4), (QStringList{"MS TWO", "MR ONE", ""}));

    enterInto(&form, "txt_CBPTNo", "103");
    EXPECT_FALSE(child<QPushButton>(&form, "Cmd_Add")->isEnabled()) << "a settled booking is not taken";
    addLine(form, "101", "500");
    addLine(form, "102", "250");
    // A booking may be added again: 500 + 250 + 50 = 800, with 101 on two separate lines.
    addLine(form, "101", "50");
    VbGrid *list = child<VbGrid>(&form, "Grid1");
    EXPECT_EQ(column(list, 2), (QStringList{"101", "102", "101", ""}));
    EXPECT_EQ(label(&form, "lbl_Amount"), " 800.00");
    EXPECT_EQ(label(&form, "lbl_InWords"), " Eight Hundred Rupees Only /-");

    list->setCurrentCell(2, 1);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(column(list, 1), (QStringList{"1", "2", ""}));
    EXPECT_EQ(column(list, 2), (QStringList{"101", "101", ""}));
    EXPECT_EQ(label(&form, "lbl_Amount"), " 550.00");

    // A save whose rows are refused after the number was drawn shows no
    // number; the next save stores the batch under it.
    refuseLedgerRowsOf(t, "FTDB01");
    // Only the debit half is refused here, so the save fails although the rows of the other code
    // would be accepted.
    press(&form, 3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    acceptLedgerRowsAgain(t);

    messages.shown.clear();
    press(&form, 3);
    EXPECT_EQ(messages.texts(), QStringList{"FUND TRANSFER SUCCESSFULLY DONE ...."});
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_TRUE(label(&form, "lbl_CreatedByOn").startsWith(" ANITA - "));
    EXPECT_EQ(label(&form, "lbl_CNCLByOn"), "  - ");
    EXPECT_EQ(column(list, 1), (QStringList{"1", "2", ""}));
    // Two lines with one row under each of the two codes make 4. A row left behind by the failed
    // save under number 1 would raise this count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FTCR01', 'FTDB01') AND DOC_NO = 1"),
              4);

    // The same key that removed a line before the save must now do nothing.
    list->setCurrentCell(1, 1);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(column(list, 2), (QStringList{"101", "101", ""})) << "a saved batch keeps its lines";
    messages.shown.clear();
    press(&form, 3);
    EXPECT_TRUE(messages.shown.isEmpty()) << "Save is off for a saved batch";

    child<QComboBox>(&form, "Cmb_DBBank")->setCurrentText("STATE BANK");
    // New drops the number, the status and the lines together, so the next save cannot touch the
    // stored batch.
    press(&form, 2);
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
    EXPECT_EQ(label(&form, "lbl_Status"), "");
    EXPECT_EQ(column(list, 2), QStringList{""});
    EXPECT_EQ(label(&form, "lbl_Amount"), " 0.00");
}

TEST_F(BulkFormTest, AddingRefusesAZeroAmountAndABookingNumberChangedSinceItsLookUp)
{
    frm_BulkPosting form(context, bulkPaymentSetup());
    showActive(&form);
    enterInto(&form, "txt_PartyCode", "7");
    enterInto(&form, "txt_CBPTNo", "101");
    // Booking 101 has passed its look-up, so the amount alone is the reason for this refusal.
    typeInto(child<QLineEdit>(&form, "txt_Amount"), "0");
    child<QPushButton>(&form, "Cmd_Add")->click();
    EXPECT_EQ(messages.last(), "CANNOT PROCEED AS AMOUNT IS EQUAL TO ZERO....");
    // Typed without Return, so the form still holds the look-up of 101 while the box reads 103.
    // Adding must notice the difference, or the line would carry a booking that was not checked.
    typeInto(child<QLineEdit>(&form, "txt_CBPTNo"), "103");
    typeInto(child<QLineEdit>(&form, "txt_Amount"), "100");
    child<QPushButton>(&form, "Cmd_Add")->click();
    EXPECT_TRUE(messages.last().contains("103")) << messages.last().toStdString();
    EXPECT_TRUE(form.postingList().isEmpty());

    // With no line in the list the total is zero, and the save stops before any number is shown.
    press(&form, 3);
    EXPECT_EQ(messages.last(), "CANNOT PROCEED AS AMOUNT IS ZERO.....");
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 0");
}

TEST_F(BulkFormTest, ALineRefusedForTheTotalLeavesTheFocusInTheAmount)
{
    frm_BulkPosting form(context, bulkPaymentSetup());
    showActive(&form);
    enterInto(&form, "txt_PartyCode", "7");
    // This amount fits once but not twice, so the first line is taken and the second is refused
    // for the sum, not for its own size.
    addLine(form, "101", "9999999999999");
    enterInto(&form, "txt_CBPTNo", "102");
    QLineEdit *amount = child<QLineEdit>(&form, "txt_Amount");
    typeInto(amount, "9999999999999");
    child<QPushButton>(&form, "Cmd_Add")->click();
    EXPECT_EQ(messages.last(), Money::tooLargeMessage("AMOUNT INR"));
    EXPECT_EQ(form.postingList().lines().size(), 1);
    // The refusal names no box: the focus stays put instead of going to a child without a name.
    EXPECT_EQ(QApplication::focusWidget(), amount);
}

// The two bulk postings on one form: its name and captions, and its search's.
struct BulkFormKind {
    const char *name;
    // Kept as a function and called inside the test, so the table does not need the setup while it
    // is being initialised.
    const BulkSetup &(*setup)();
    const char *form;
    const char *caption;
    const char *bankCaption;
    const char *amountCaption;
    const char *search;
    const char *searchCaption;
    // Heading of column 8 in the search grid.
    const char *searchBank;
    // The code shown on the form. The partner below is the code of the other half, stored under
    // the same document number.
    const char *first;
    const char *partner;
};
// The ampersands are part of the expected text: in Qt they mark the shortcut letter, and
// QLabel::text() returns them unchanged.
const BulkFormKind kBulkFormKinds[] = {
    {"Payment", bulkPaymentSetup, "frm_FTCR_BulkPosting", "FTCR - Bulk Posting", "CR FROM BAN&K", "&AMOUNT PAID",
     "frm_Search_FTCR01", "SEARCH FUND TRANSFER CREDIT ( FTCR01 )", "CR BANK", "FTCR01", "FTDB01"},
    {"Receipt", bulkReceiptSetup, "frm_FRDB_BulkPosting", "FRDB - Bulk Posting", "DB TO BAN&K", "&AMOUNT RECV",
     "frm_Search_FRDB01", "SEARCH FUND RECEIVE DEBIT ( FRDB01 )", "DB BANK", "FRDB01", "FRCR01"},
};

// Joins the database and helpers of the bulk form fixture with GetParam(), so one test body runs
// for both kinds.
class BulkFormEitherTest : public BulkFormTest, public ::testing::WithParamInterface<BulkFormKind> {};

// The name ends each test's name, so it must be unique and made of letters, digits or underscores,
// as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Both, BulkFormEitherTest, ::testing::ValuesIn(kBulkFormKinds),
                         [](const ::testing::TestParamInfo<BulkFormKind> &info) { return std::string(info.param.name); });

TEST_P(BulkFormEitherTest, SavesWithoutAQuestionAndItsSearchHandsAPickedNumberBackToShowTheWholeBatch)
{
    const BulkFormKind &kind = GetParam();
    frm_BulkPosting form(context, kind.setup());
    showActive(&form);
    EXPECT_EQ(form.objectName(), kind.form);
    EXPECT_EQ(form.windowTitle(), kind.caption);
    EXPECT_EQ(label(&form, "lbl_DocCode"), QString(" ") + kind.first);
    // The captions are sought by text among the labels of the whole form, so their object names do
    // not matter.
    QStringList captions;
    for (QLabel *caption : form.findChildren<QLabel *>())
        captions << caption->text();
    EXPECT_TRUE(captions.contains(kind.bankCaption));
    EXPECT_TRUE(captions.contains(kind.amountCaption));

    enterInto(&form, "txt_PartyCode", "7");
    addLine(form, "101", "100");
    addLine(form, "102", "200");
    // Earlier messages are dropped, so the comparison below sees just what the save shows.
    messages.shown.clear();
    press(&form, 3);
    EXPECT_EQ(messages.texts(), QStringList{"FUND TRANSFER SUCCESSFULLY DONE ...."}) << "no question first";
    ASSERT_EQ(label(&form, "lbl_DocNO"), " 1");
    // Each line lowers its booking once, 800 - 200 = 600 and 500 - 100 = 400, because only one of
    // the batch's two codes stands in the LDOP list. With both listed, the halves would cancel
    // out.
    EXPECT_EQ(column(child<VbGrid>(&form, "Grid2"), 3), (QStringList{"600.00", "400.00", ""}))
        << "the balances after the save";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN (?, ?) AND DOC_NO = 1",
                    {kind.first, kind.partner}),
              4);
    // The form is emptied first, so the number and lines checked at the end must come from the
    // search.
    press(&form, 2);

    press(&form, 4);
    auto *search = topLevel<frm_Search_BulkPosting>(kind.search);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->windowTitle(), kind.searchCaption);
    EXPECT_EQ(child<QComboBox>(search, "Cmb_Status")->currentText(), "APPRV");
    EXPECT_TRUE(child<QRadioButton>(search, "Option1")->isChecked());
    search->Load_Grid1();
    VbGrid *found = child<VbGrid>(search, "Grid1");
    EXPECT_EQ(found->textMatrix(0, 8), kind.searchBank);
    // The search lists one row for each line, not for each ledger row: two rows with number 1,
    // then the blank one.
    EXPECT_EQ(column(found, 3), (QStringList{"1", "1", ""}));
    EXPECT_EQ(column(found, 4).mid(0, 2), (QStringList{"101", "102"}));
    openRow(found, 3);
    EXPECT_TRUE(search->isVisible()) << "the blank line picks nothing";
    // The second line is picked, yet both lines must appear with their total of 100 + 200 = 300,
    // since the document number is what is handed back.
    openRow(found, 2);
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(label(&form, "lbl_DocNO"), " 1");
    EXPECT_EQ(label(&form, "lbl_Status"), " APPRV");
    EXPECT_EQ(column(child<VbGrid>(&form, "Grid1"), 2), (QStringList{"101", "102", ""}));
    EXPECT_EQ(label(&form, "lbl_Amount"), " 300.00");
}

TEST_F(BulkFormTest, ACancelledBatchOpensLockedWithItsCancellation)
{
    frm_BulkPosting form(context, bulkPaymentSetup());
    showActive(&form);
    enterInto(&form, "txt_PartyCode", "7");
    addLine(form, "101", "100");
    addLine(form, "102", "200");
    press(&form, 3);
    ASSERT_EQ(form.documentNumber(), 1);
    // The cancellation goes straight to the ledger, so the open form knows nothing of it until the
    // batch is read again.
    ASSERT_TRUE(ledger::cancel(t.db(), "FTCR01", 1, "WRONG PARTY", "BOSS").ok);

    press(&form, 2);
    form.showBatch(1);
    EXPECT_EQ(label(&form, "lbl_Status"), " CNCL");
    EXPECT_TRUE(label(&form, "lbl_CNCLByOn").startsWith(" BOSS - "));
    EXPECT_FALSE(child<QAction>(&form, "Toolbar1_3")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(&form, "txt_PartyCode")->isReadOnly());
    EXPECT_EQ(lockedFieldsAmiss(&form, {"Cmb_DBBank", "Cmb_PaymentMode"}), QStringList());
    VbGrid *list = child<VbGrid>(&form, "Grid1");
    list->setCurrentCell(1, 1);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(column(list, 2), (QStringList{"101", "102", ""}));
    messages.shown.clear();
    // The key is tried as well as the toolbar button, since a disabled button alone would not
    // prove that the keyboard cannot save.
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_TRUE(messages.shown.isEmpty());
    // Cancelling keeps the 4 rows and changes their state, and the key press has added none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FTCR01', 'FTDB01')"), 4);
}
