/*
 * Sets a counter back below the numbers in use and checks that the next draw refuses to write
 * instead of replacing a stored row. One test does this for quotation headers, the other for hotel
 * lines and their nights. Both follow the same path: save once, set the counter to 0, see the
 * second save refused, then save again and get the next free number.
 */
#include "db/counters.h"
#include "quotation/lines/quotation_line_rows.h"
#include "quotation_save_fixture.h"

// A counter set back below the numbers in use (the counter form accepts any
// number) must never let a new quotation or line overwrite a stored one.
class QuotationNumbers : public QuotationSaveFixture {
protected:
    // The line number is left at its default, so saveLine takes the line as new and draws a number
    // for it.
    quotation_lines::QuotationLine hotelLine(qint64 docNo, const QString &hotel) const
    {
        quotation_lines::QuotationLine line;
        line.kind = quotation_lines::LineKind::Hotel;
        line.docNo = docNo;
        line.tourDate = QDate(2024, 3, 10);
        line.checkOutDate = QDate(2024, 3, 12);
        line.hotelName = hotel;
        line.totalAmount = *Money::fromWhole(6000);
        return line;
    }
    // A stay from 10 to 12 March has two nights, the 10th and the 11th; the check-out day is not
    // one of them.
    QList<QDate> nights() const { return {QDate(2024, 3, 10), QDate(2024, 3, 11)}; }
};

TEST_F(QuotationNumbers, ANewQuotationUnderANumberInUseIsRefusedAndTheOldOneKept)
{
    QuotationSaveInput first = input();
    ASSERT_TRUE(Quotation_Save(t.db(), first, user, now).ok);
    ASSERT_EQ(first.header.docNo, 1);
    // With the counter at 0 the next draw gives 1, the number the first quotation already has.
    ASSERT_TRUE(Save_Counter(t.db(), "QGBL01", 0).ok);

    QuotationSaveInput second = input();
    second.header.touristName = "SOMEONE ELSE";
    second.header.grandTotal = "1";
    const Outcome refused = Quotation_Save(t.db(), second, "OTHER USER", now);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("QGBL01 NO 1 IS ALREADY IN USE")) << refused.error.toStdString();
    EXPECT_EQ(second.header.docNo, 0) << "the form lets go of the number";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01'"), 1);
    EXPECT_EQ(header(1, "TOURIST_NAME").toString(), "MEERA");
    EXPECT_DOUBLE_EQ(header(1, "GRAND_TOTAL").toDouble(), 45000);
    // The stamp is checked too, since a write by OTHER USER that left the name and total alone
    // would otherwise go unnoticed.
    EXPECT_EQ(header(1, "UPDATE_BY").toString(), "ANITA");
    EXPECT_EQ(lead("TOURIST_NAME").toString(), "MEERA") << "nothing of the refused save is written back";

    // The refused attempt has moved the counter on to 1, and the input holds no number any more,
    // so the same input now draws 2. If the refusal undid the counter, each retry would run into
    // number 1 again.
    ASSERT_TRUE(Quotation_Save(t.db(), second, "OTHER USER", now).ok);
    EXPECT_EQ(second.header.docNo, 2);
    EXPECT_EQ(header(2, "TOURIST_NAME").toString(), "SOMEONE ELSE");
}

TEST_F(QuotationNumbers, ANewLineUnderALineNumberInUseIsRefusedAndTheOldLineKept)
{
    using namespace quotation_lines;
    const LineSave first = saveLine(t.db(), hotelLine(7, "SEA VIEW"), nights(), user);
    ASSERT_TRUE(first.outcome.ok) << first.outcome.error.toStdString();
    // Line numbers are counted for each quotation, under the quotation number as text, here "7".
    ASSERT_TRUE(Save_Counter2(t.db(), "7", 0).ok);

    const LineSave refused = saveLine(t.db(), hotelLine(7, "HILL TOP"), {QDate(2024, 3, 20)}, "OTHER USER");
    EXPECT_FALSE(refused.outcome.ok);
    EXPECT_EQ(refused.outcome.error, lineInUseText(7, 1));
    EXPECT_EQ(refused.lineNo, 0) << "the dialog lets go of the number";
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02' AND HOTEL_NAME = 'SEA VIEW'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02'"), 1);
    // The first line was saved with two nights and the refused one with a single night, so 2 rows
    // for SEA VIEW mean that the nights were neither replaced nor added to.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03' AND HOTEL_NAME = 'SEA VIEW'"), 2)
        << "the old line's nights stay";

    const LineSave next = saveLine(t.db(), hotelLine(7, "HILL TOP"), {QDate(2024, 3, 20)}, "OTHER USER");
    ASSERT_TRUE(next.outcome.ok) << next.outcome.error.toStdString();
    EXPECT_EQ(next.lineNo, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02'"), 2);
}
