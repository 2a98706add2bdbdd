/*
 * Saves a quotation, clears the form and brings the record back through the F4 search, to show
 * that a pick loads the stored values. The steps depend on each other: the number returned by the
 * save is what the list and the form must show later.
 */
#include "../quotation_form_fixture.h"
#include "quotation/register/frm_SearchQuotation.h"

namespace {

using QuotationFormSearchTest = QuotationFormFixture;

// The quotation form's "Search Record { F4 }" lists the saved quotations and
// shows the one picked.
TEST_F(QuotationFormSearchTest, APickedQuotationIsShownOnTheForm)
{
    open();
    chooseLeadAndItinerary();
    const qint64 number = saveNew();
    ASSERT_GT(number, 0);
    // Never saved, so seeing RAVI KUMAR again after the pick proves that the name came from the
    // database.
    box("txt_TouristName")->setText("CHANGED, NOT SAVED");
    press(form.get(), 2);
    ASSERT_EQ(label("lbl_DocNO"), " 0");

    QAction *search = form->findChild<QAction *>("Toolbar1_4");
    ASSERT_TRUE(search->isEnabled());
    QTest::keyClick(box("txt_LeadCode"), Qt::Key_F4);
    auto *picker = topLevel<frm_SearchQuotation>("frm_SearchQuotation");
    ASSERT_NE(picker, nullptr);
    child<QPushButton>(picker, "Cmd_Show")->click();
    auto *list = child<VbGrid>(picker, "Grid1");
    ASSERT_EQ(list->textMatrix(1, 3), QString::number(number));
    emit list->rowPicked(1);

    EXPECT_EQ(label("lbl_DocNO"), " " + QString::number(number));
    EXPECT_EQ(box("txt_LeadCode")->text(), "100");
    EXPECT_EQ(box("txt_TouristName")->text(), "RAVI KUMAR");
    EXPECT_EQ(label("lbl_Status"), " QOFE");
    // The closed search is deleted by a posted event, which has to be delivered here before the
    // check that it is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(topLevel<frm_SearchQuotation>("frm_SearchQuotation"), nullptr);
}

} // namespace
