/*
 * Exercises the shared listing form through a minimal subclass: the status list is filled from
 * stored transactions, the two date boxes become a text range, and the Show button and a double
 * click in the grid reach the subclass through its two overrides, which record the call.
 */
#include "app/listing_form.h"
#include "app/vb_grid.h"
#include "registration_fixture.h"
#include <QDateEdit>
#include <QPushButton>

namespace {

// The smallest list on the shared shape: a status filter and a double click.
class StatusList : public ListingForm {
public:
    explicit StatusList(AppContext &context)
        : ListingForm(context, {"frm_StatusList", "STATUS LIST", "txt_FromDate", "txt_ToDate"}, nullptr)
    {
        addStatusFilter(1);
        loadStatus("BLFC01");
    }
    using ListingForm::grid;
    using ListingForm::statusBox;
    int shown = 0;
    // -1 is no grid row, so a hook that never ran shows.
    int opened = -1;

protected:
    void showRecords() override { ++shown; }
    void rowOpened(int row) override { opened = row; }
};

} // namespace

TEST_F(RegistrationFixture, TheListingShapeOffersStatusesDatesAndItsHooks)
{
    // Of these rows only APPRV and PND are offered, in alphabetical order: the repeated PND counts
    // once, the null status is dropped, and CNCL belongs to another document code.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_STATUS) VALUES ('BLFC01', 1, 'PND'), "
           "('BLFC01', 2, 'APPRV'), ('BLFC01', 3, 'PND'), ('CBPT01', 1, 'CNCL'), ('BLFC01', 4, NULL)");
    StatusList form(context);
    form.show();
    QStringList statuses;
    for (int i = 0; i < form.statusBox()->count(); ++i)
        statuses << form.statusBox()->itemText(i);
    EXPECT_EQ(statuses, (QStringList{"APPRV", "PND"}));

    auto *from = child<QDateEdit>(&form, "txt_FromDate");
    from->setDate(QDate(2024, 3, 1));
    child<QDateEdit>(&form, "txt_ToDate")->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(form.range().from, "2024-03-01 00:00:00");
    EXPECT_EQ(form.range().to, "2024-03-31 23:59:59");

    QTest::mouseClick(child<QPushButton>(&form, "Cmd_Show"), Qt::LeftButton);
    EXPECT_EQ(form.shown, 1);
    form.grid(1)->setLayout({"", "NO"}, {120, 1000}, 2);
    emit form.grid(1)->cellDoubleClicked(2, 1);
    EXPECT_EQ(form.opened, 2);
    EXPECT_NE(form.grid(2), nullptr);
    EXPECT_EQ(form.grid(3), nullptr);
}
