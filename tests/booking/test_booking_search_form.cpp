#include "booking/accounts_test_data.h"
#include "booking/frm_SearchCBPT01.h"
#include "booking_form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QPointer>
#include <QRadioButton>

namespace {

class BookingSearchFormTest : public BookingFormFixture {
protected:
    BookingSearchFormTest()
    {
        accounts_test::addBooking(t, {7, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-9"});
        accounts_test::addBooking(t, {8, "2023-12-06 00:00:00", "2023-12-21 00:00:00", "F-10"});
    }

    frm_SearchCBPT01 *openSearch(int caller, frm_SearchCBPT01::PickHandler onPick = {})
    {
        search = std::make_unique<frm_SearchCBPT01>(context, caller, std::move(onPick));
        showActive(search.get());
        return search.get();
    }
    VbGrid *list() { return child<VbGrid>(search.get(), "Grid1"); }
    // Shows the bookings of 5 and 6 December.
    void showDecember()
    {
        child<QDateEdit>(search.get(), "txt_FrmDate")->setDate(QDate(2023, 12, 5));
        child<QDateEdit>(search.get(), "txt_ToDate")->setDate(QDate(2023, 12, 6));
        child<QPushButton>(search.get(), "Cmd_Show")->click();
    }

    std::unique_ptr<frm_SearchCBPT01> search;
};

TEST_F(BookingSearchFormTest, OpensEmptyAndListsOnShow)
{
    openSearch(frm_SearchCBPT01::kMenuCaller);
    EXPECT_EQ(search->windowTitle(), "SEARCH CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )");
    EXPECT_EQ(child<QComboBox>(search.get(), "Cmb_SrcBy")->currentText(), "REGD DT");
    EXPECT_EQ(child<QDateEdit>(search.get(), "txt_FrmDate")->date(), QDate::currentDate());
    EXPECT_TRUE(child<QRadioButton>(search.get(), "Option1")->isChecked());
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->columnCount(), 18);
    EXPECT_EQ(list()->textMatrix(1, 13), "0.00");

    showDecember();
    ASSERT_EQ(list()->rowCount(), 4);
    EXPECT_EQ(list()->textMatrix(1, 3), "8");
    EXPECT_EQ(list()->textMatrix(2, 1), "2");
    // The dates show whole, the tour date's short caption notwithstanding.
    const QFontMetrics metrics(list()->font());
    for (const int column : {2, 6}) {
        const QString date = list()->textMatrix(1, column);
        EXPECT_GT(list()->columnWidth(column), metrics.horizontalAdvance(date) + 6)
            << list()->textMatrix(0, column).toStdString() << " " << date.toStdString();
    }
    // Clicking into a box selects its option; the search starts again from SLNO 1.
    typeInto(child<QLineEdit>(search.get(), "txt_FileNO"), "f-1%");
    EXPECT_TRUE(child<QRadioButton>(search.get(), "Option5")->isChecked());
    child<QPushButton>(search.get(), "Cmd_Show")->click();
    ASSERT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(list()->textMatrix(1, 1), "1");
    EXPECT_EQ(list()->textMatrix(1, 3), "8");
    // Number boxes take digits and minus only.
    typeInto(child<QLineEdit>(search.get(), "txt_CBPTNo"), "7x");
    EXPECT_EQ(child<QLineEdit>(search.get(), "txt_CBPTNo")->text(), "7");
}

// A pasted control character is refused as the other searches refuse it,
// before anything is read: no server error, and not every booking listed.
TEST_F(BookingSearchFormTest, AFileNumberHoldingAControlCharacterIsRefused)
{
    openSearch(frm_SearchCBPT01::kMenuCaller);
    showDecember();
    ASSERT_EQ(list()->rowCount(), 4);
    auto *fileNo = child<QLineEdit>(search.get(), "txt_FileNO");
    typeInto(fileNo, "F");
    fileNo->setText(QString("F") + QChar(0) + "%");
    child<QPushButton>(search.get(), "Cmd_Show")->click();
    EXPECT_EQ(messages.last(), "FILE NO HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE SEARCHED FOR ....");
    EXPECT_EQ(list()->rowCount(), 4) << "the list is left as it was";
    EXPECT_TRUE(fileNo->hasFocus());
}

TEST_F(BookingSearchFormTest, PickHandsTheNumberBackByCaller)
{
    // The menu: a pick does nothing and the search stays open.
    openSearch(frm_SearchCBPT01::kMenuCaller);
    showDecember();
    emit list()->rowPicked(1);
    EXPECT_TRUE(search->isVisible());
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());

    // A caller with a hand-back: the blank row does nothing, a booking is handed back and closes.
    QList<qint64> handed;
    openSearch(1, [&](qint64 number) { handed << number; });
    showDecember();
    emit list()->rowPicked(3);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(search->isVisible());
    emit list()->rowPicked(2);
    EXPECT_EQ(handed, QList<qint64>{7});
    EXPECT_FALSE(search->isVisible());

    // A number no form answers to closes and hands nothing back.
    handed.clear();
    openSearch(42, [&](qint64 number) { handed << number; });
    showDecember();
    emit list()->rowPicked(1);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_FALSE(search->isVisible());
}

TEST_F(BookingSearchFormTest, BookingFormShowsThePickedBooking)
{
    open();
    press(form.get(), 4);
    QPointer<frm_SearchCBPT01> found = topLevel<frm_SearchCBPT01>("frm_SearchCBPT01");
    ASSERT_FALSE(found.isNull());
    child<QDateEdit>(found, "txt_FrmDate")->setDate(QDate(2023, 12, 5));
    child<QPushButton>(found, "Cmd_Show")->click();
    auto *rows = child<VbGrid>(found, "Grid1");
    ASSERT_EQ(rows->textMatrix(2, 3), "7");
    emit rows->rowPicked(2);
    EXPECT_TRUE(found.isNull() || !found->isVisible());
    EXPECT_EQ(label("lbl_DocNO"), " 7");
    EXPECT_EQ(box("txt_BillPartyCode")->text(), "10");
    EXPECT_EQ(box("txt_FileNO")->text(), "F-9");
}

} // namespace
