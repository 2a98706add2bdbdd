#include "quotation_form_fixture.h"

namespace {

// The quotation form reads its lead, itinerary, header, lines and tax afresh;
// here the table behind a read is hidden at the moment of the read.
class QuotationFailedReads : public QuotationFormFixture {
protected:
    bool toldAbout(const QString &table) const
    {
        return !messages.shown.isEmpty() && messages.last().contains(table, Qt::CaseInsensitive);
    }
    double stored(const char *column, const char *code, qint64 number)
    {
        return t.scalar(QString("SELECT %1 FROM %2 WHERE DOC_CODE = ? AND DOC_NO = ?")
                            .arg(column, QString(code) == "CBPT01" ? "M_TBL_TRANSACTION" : "M_TBL_QUOTATION"),
                        {QString(code), number})
            .toDouble();
    }
};

} // namespace

// A lead or itinerary that could not be read was once taken for one that does
// not exist; the save still refuses with the form's own words, but the user
// first reads why.
TEST_F(QuotationFailedReads, ALookUpThatFailsShowsWhyAndTheSaveStillRefuses)
{
    const struct {
        const char *what;
        QString table;
        const char *box;
        QString refusal;
    } cases[] = {
        {"lead", "M_TBL_PARTY", "txt_LeadCode", "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ..."},
        {"itinerary", "M_TBL_ITINERARY_HEADER", "txt_ItineraryNO",
         "CANNOT PROCEED, PLEASE ENTER CORRECT ITINERARY NO ..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open();
        chooseLeadAndItinerary();
        t.hideTable(c.table);
        messages.shown.clear();
        QTest::keyClick(box(c.box), Qt::Key_Return);
        EXPECT_TRUE(toldAbout(c.table)) << messages.texts().join(" | ").toStdString();
        t.restoreTable(c.table);

        messages.shown.clear();
        messages.answers = {MsgAnswer::Yes};
        press(form.get(), 3);
        EXPECT_EQ(messages.last(), c.refusal);
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    }
}

// The total of the lines could not be read: the zero left on the form was
// once stored by the silent save, and carried to the booking.
TEST_F(QuotationFailedReads, TotalsThatCouldNotBeReadAreNeverSaved)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    addBooking(12, number);
    addLine(number, 1, "HOTEL", "2024-03-10", 10000);
    form->Load_GridSummary();
    form->Save_Transaction();
    ASSERT_DOUBLE_EQ(stored("GRAND_TOTAL", "QGBL01", number), 10000);

    t.hideTable("M_TBL_QUOTATION");
    messages.shown.clear();
    form->Load_GridSummary();
    EXPECT_TRUE(toldAbout("M_TBL_QUOTATION"));
    t.restoreTable("M_TBL_QUOTATION");

    for (const bool silent : {true, false}) {
        messages.shown.clear();
        messages.answers = {MsgAnswer::Yes};
        if (silent)
            form->Save_Transaction();
        else
            press(form.get(), 3);
        EXPECT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.last().startsWith("THE TOTALS OR THE TAX OF THIS QUOTATION COULD NOT BE READ"));
        EXPECT_DOUBLE_EQ(stored("GRAND_TOTAL", "QGBL01", number), 10000);
        EXPECT_DOUBLE_EQ(stored("DB_AMT", "CBPT01", 12), 10000);
    }

    // Read again, the figures may be saved.
    form->Load_GridSummary();
    messages.shown.clear();
    form->Save_Transaction();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.last().toStdString();
}

TEST_F(QuotationFailedReads, ATaxCodeThatCouldNotBeReadIsNeverSavedAsNone)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    ASSERT_DOUBLE_EQ(stored("TAX_CODE", "QGBL01", number), 1);
    t.hideTable("M_TBL_TAX");
    messages.shown.clear();
    child<QComboBox>(form.get(), "Cmb_TaxName")->setCurrentText("VAT");
    EXPECT_TRUE(toldAbout("M_TBL_TAX"));
    t.restoreTable("M_TBL_TAX");
    messages.answers = {MsgAnswer::Yes};
    press(form.get(), 3);
    EXPECT_TRUE(messages.last().startsWith("THE TOTALS OR THE TAX OF THIS QUOTATION COULD NOT BE READ"));
    EXPECT_DOUBLE_EQ(stored("TAX_CODE", "QGBL01", number), 1);
}

TEST_F(QuotationFailedReads, AQuotationThatCouldNotBeShownIsDroppedFromTheForm)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    t.hideTable("M_TBL_QUOTATION");
    messages.shown.clear();
    form->Show_Record(number);
    EXPECT_TRUE(toldAbout("M_TBL_QUOTATION"));
    EXPECT_EQ(label("lbl_DocNO"), " 0");
    t.restoreTable("M_TBL_QUOTATION");
}
