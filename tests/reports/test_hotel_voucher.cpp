/*
 * Checks hotel vouchers from the stored quotation to the printed page. readHotelVouchers turns
 * each hotel line of a quotation into one voucher, hotelVoucherReport lays them out one to a page,
 * and printHotelVoucher ends in a preview or a message. The fixture stores one quotation whose
 * lines depend on place, state, meal plan, lead and consultant rows; several tests change or
 * remove such rows and read again. Previews are found among the top-level windows by object name,
 * and the destructor closes those still open.
 */
#include "reports/hotel_voucher_command.h"
#include "reports/hotel_voucher_layout.h"
#include "reports/print_hotel_voucher.h"
#include "support/form_fixture.h"
#include "support/pdf_text.h"
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

namespace {

// Quotation 17 of lead 501 (consultant 3), with three hotel lines at two
// hotels of Munnar, a vehicle line and an other-charge line.
class HotelVoucherTest : public FormFixture {
protected:
    HotelVoucherTest()
    {
        // The default locale belongs to the whole process, so the destructor sets it back to C;
        // otherwise later tests in the same run would inherit this one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        t.exec("INSERT INTO M_TBL_CSP_STATE (STATE_CODE, COUNTRY_CODE, STATE_NAME) VALUES (1, 91, 'KERALA')");
        t.exec("INSERT INTO M_TBL_CSP_PLACE (PLACE_CODE, STATE_CODE, COUNTRY_CODE, PLACE_NAME) "
               "VALUES (5, 1, 91, 'MUNNAR')");
        // The name holds characters that have a meaning in markup and the address holds a line
        // break; the PDF test looks for both as typed.
        addHotel(700, "Tea <&\"> County", "Near Tea Museum\r\nMunnar 685612");
        addHotel(701, "Hill View", "Old Road");
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, MOBILE_NO) "
               "VALUES (3, 'ASHA MENON', '9847000001')");
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, CONSULTANT_CODE, TOURIST_NAME, FILENO) "
               "VALUES ('BLFC01', 501, '2024-02-01 00:00:00', 3, 'RAVI KUMAR', 'F-22')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN, PLAN_DESC) "
               "VALUES (2, 'MAP', 'BREAKFAST AND DINNER')");
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, NOOF_ADULT, NOOF_CHILDREN) "
               "VALUES ('QGBL01', 17, '2024-03-01 00:00:00', 501, 2, 1)");
        addHotelLine(1, 700, "2024-03-12 00:00:00", "2024-03-14 00:00:00", "DELUXE", "Late check-in");
        addHotelLine(2, 701, "2024-03-10 00:00:00", "2024-03-12 00:00:00", "SUITE", "");
        addHotelLine(3, 700, "2024-03-14 00:00:00", "2024-03-16 00:00:00", "DELUXE", "");
        // This line and the next share document code and number with the hotel lines and differ in
        // ACCOUNT_DESC. They name no hotel and must give no voucher.
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, LEAD_NO, ACCOUNT_DESC, ACC_CODE, "
               "TOUR_DATE, VEH_BRANDID, NOOF_VEH) VALUES ('QGBL02', 17, '2024-03-01 00:00:00', 'QGBL01', 501, "
               "'VEHICLE', 4, '2024-03-10 00:00:00', 1, 1)");
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, LEAD_NO, ACCOUNT_DESC, ACC_CODE, "
               "TOUR_DATE, OTHRCHRG_CODE) VALUES ('QGBL02', 17, '2024-03-01 00:00:00', 'QGBL01', 501, 'OTHRCHRG', 5, "
               "'2024-03-10 00:00:00', 'GUIDE')");
    }
    ~HotelVoucherTest() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview")
                w->close();
        QLocale::setDefault(QLocale::c());
    }

    // Both hotels get state 1 and place 5, so a change to that place row reaches every voucher.
    void addHotel(int code, const QString &name, const QString &address)
    {
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTY_ADDRESS, MOBILE_NOS, STATE_CODE, PLACE_CODE) "
               "VALUES (?, ?, ?, '0486 230000', 1, 5)",
               {code, name, address});
    }
    // lineNo is stored as ACC_CODE, by which tests later pick a single line to change. The five
    // counts 3, 1, 0, 4 and 5 all differ, so two columns swapped in the reading would show.
    void addHotelLine(int lineNo, int hotel, const QString &checkIn, const QString &checkOut, const QString &roomType,
                      const QString &remarks)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, LEAD_NO, ACCOUNT_DESC, ACC_CODE, "
               "TOUR_DATE, CHKOT_DT, DAYS_ROOM, HOTEL_CODE, ROOM_TYPE, MEALPLAN_CODE, NOOF_ROOM, NOOF_ROOMSNGL, "
               "NOOF_EXTBED, NOOF_CWB, NOOF_CNB, REMARKS) VALUES ('QGBL02', 17, '2024-03-01 00:00:00', 'QGBL01', 501, "
               "'HOTEL', ?, ?, ?, 2, ?, ?, 2, 3, 1, 0, 4, 5, ?)",
               {lineNo, checkIn, checkOut, hotel, roomType, remarks});
    }
    QList<HotelVoucher> vouchers()
    {
        // EXPECT is used because Google Test allows ASSERT only in functions that return void;
        // after a failed read the test goes on with the list it got.
        const HotelVoucherRead read = readHotelVouchers(t.db(), 17);
        EXPECT_TRUE(read.outcome.ok) << read.outcome.error.toStdString();
        return read.vouchers;
    }
    // Gives null when no preview is visible, which the failure test relies on. With several
    // visible the last one found wins, so a test has to close one preview before it looks for the
    // next.
    QPrintPreviewDialog *openPreview()
    {
        QPrintPreviewDialog *found = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "ReportPreview" && w->isVisible())
                found = qobject_cast<QPrintPreviewDialog *>(w);
        return found;
    }
    static int pageCount(QPrintPreviewDialog *dialog)
    {
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        // Makes the preview ask for its pages again, so the count that follows belongs to pages
        // just laid out.
        preview->updatePreview();
        return preview->pageCount();
    }
};

} // namespace

TEST_F(HotelVoucherTest, OneVoucherPerHotelLineInCheckInOrder)
{
    const QList<HotelVoucher> read = vouchers();
    // The lines below index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(read.size(), 3) << "vehicle and other-charge lines give none";
    EXPECT_EQ(read[0].hotelName, "Hill View");
    EXPECT_EQ(read[1].hotelName, "Tea <&\"> County");
    EXPECT_EQ(read[2].checkIn, "14/03/2024");

    const HotelVoucher &v = read[1];
    EXPECT_EQ(v.quotationNo, "17");
    EXPECT_EQ(v.quotationDate, "01/03/2024");
    EXPECT_EQ(v.checkIn, "12/03/2024");
    EXPECT_EQ(v.checkOut, "14/03/2024");
    EXPECT_EQ(v.nights, "2");
    EXPECT_EQ(v.roomType, "DELUXE");
    EXPECT_EQ(v.hotelAddress, "Near Tea Museum\r\nMunnar 685612");
    EXPECT_EQ(v.hotelMobiles, "0486 230000");
    EXPECT_EQ(v.touristName, "RAVI KUMAR");
    EXPECT_EQ(v.fileNo, "F-22");
    EXPECT_EQ(QStringList({v.rooms, v.singleRooms, v.extraBeds, v.childrenWithBed, v.childrenNoBed}),
              QStringList({"3", "1", "0", "4", "5"}));
    EXPECT_EQ(v.remarks, "Late check-in");
    EXPECT_EQ(v.mealPlan, "MAP (BREAKFAST AND DINNER)");
    // Guests come from the quotation's head row, 2 adults and 1 child, not from the line, which
    // counts 4 and 5 children by bed.
    EXPECT_EQ(v.pax, "2");
    EXPECT_EQ(v.children, "1");
    EXPECT_EQ(v.leadNo, "501");
    EXPECT_EQ(v.consultantName, "ASHA MENON");
    EXPECT_EQ(v.consultantMobile, "9847000001");
}

// Holds the last part of the test's name, the SQL that breaks one link, and how many of the three
// vouchers are left afterwards.
struct MissingPartner {
    const char *name;
    const char *change;
    int vouchers;
};

class HotelVoucherPartnerTest : public HotelVoucherTest, public ::testing::WithParamInterface<MissingPartner> {};

TEST_P(HotelVoucherPartnerTest, ALineMissingAPartnerGivesNoVoucher)
{
    t.exec(GetParam().change);
    EXPECT_EQ(vouchers().size(), GetParam().vouchers) << GetParam().change;
}

// Hotel 701 has one line and hotel 700 has two, so breaking the place of 701 leaves 2 vouchers and
// breaking the state of 700 leaves 1. The place is matched by country as well: moving it from 91
// to 1 leaves none. Google Test needs the names from the lambda to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Partners, HotelVoucherPartnerTest,
    ::testing::Values(
        MissingPartner{"Place", "UPDATE M_TBL_PARTY SET PLACE_CODE = 99 WHERE PARTY_CODE = 701", 2},
        MissingPartner{"State", "UPDATE M_TBL_PARTY SET STATE_CODE = 2 WHERE PARTY_CODE = 700", 1},
        MissingPartner{"PlaceOfAnotherCountry", "UPDATE M_TBL_CSP_PLACE SET COUNTRY_CODE = 1", 0},
        MissingPartner{"MealPlan", "UPDATE M_TBL_QUOTATION SET MEALPLAN_CODE = 9 WHERE ACC_CODE = 3", 2},
        MissingPartner{"Lead", "UPDATE M_TBL_QUOTATION SET LEAD_NO = 502 WHERE ACC_CODE = 1", 2},
        MissingPartner{"Consultant", "DELETE FROM M_TBL_CONSULTANT", 0}),
    [](const ::testing::TestParamInfo<MissingPartner> &info) { return std::string(info.param.name); });

TEST_F(HotelVoucherTest, MealPlanAndFileNumberAsStored)
{
    // A null file number must read as an empty text and not cost the voucher.
    t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = NULL WHERE DOC_CODE = 'BLFC01'");
    // An empty description keeps its brackets and gives MAP (), but a null one empties the whole
    // text, the name MAP included.
    t.exec("UPDATE M_TBL_MEALPLAN SET PLAN_DESC = ''");
    EXPECT_EQ(vouchers()[0].mealPlan, "MAP ()");
    EXPECT_EQ(vouchers()[0].fileNo, "");
    t.exec("UPDATE M_TBL_MEALPLAN SET PLAN_DESC = NULL");
    EXPECT_EQ(vouchers()[0].mealPlan, "");
}

TEST_F(HotelVoucherTest, TwoIdenticalLinesGiveTwoVouchers)
{
    t.exec("UPDATE M_TBL_QUOTATION SET TOUR_DATE = '2024-03-12 00:00:00', CHKOT_DT = '2024-03-14 00:00:00', "
           "REMARKS = 'Late check-in' WHERE DOC_CODE = 'QGBL02' AND ACC_CODE = 3");
    const QList<HotelVoucher> read = vouchers();
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[1].hotelName, read[2].hotelName);
    EXPECT_EQ(read[1].checkIn, read[2].checkIn);
}

TEST_F(HotelVoucherTest, PdfHasOnePagePerVoucherWithValuesAsTyped)
{
    const QString pdf = folder.filePath("vouchers.pdf");
    const ReportDocument report = hotelVoucherReport(vouchers(), {QImage(), {"QUORVELIN TOURS", "COCHIN"}});
    ASSERT_TRUE(report.writePdf(pdf).ok);

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains("HOTEL VOUCHER"));
        EXPECT_TRUE(page.contains("QUORVELIN TOURS"));
        EXPECT_TRUE(page.contains("RECEPTION DESK"));
        EXPECT_TRUE(page.contains("RAVI KUMAR"));
        EXPECT_TRUE(page.contains("MAP (BREAKFAST AND DINNER)"));
        EXPECT_TRUE(page.contains("PLEASE PROVIDE THE SERVICES AS PER ABOVE MENTIONED DETAILS"));
        EXPECT_TRUE(page.contains("ASHA MENON"));
    }
    EXPECT_TRUE(pages[0].contains("Hill View"));
    // If the name were taken as markup, its angle brackets and ampersand would not come back
    // unchanged.
    EXPECT_TRUE(pages[1].contains("Tea <&\"> County"));
    EXPECT_TRUE(pages[1].contains("Near Tea Museum"));
    EXPECT_TRUE(pages[1].contains("Munnar 685612"));
    EXPECT_TRUE(pages[1].contains("Late check-in"));
    EXPECT_TRUE(pages[2].contains("14/03/2024"));
}

TEST_F(HotelVoucherTest, EveryPrintReadsAfreshAndLeavesTheFormUsable)
{
    QWidget form;
    form.show();
    printHotelVoucher(context, 17, &form);
    QPrintPreviewDialog *first = openPreview();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(pageCount(first), 3);
    first->close();
    // A deletion asked for with deleteLater waits for an event loop, and none runs here, so
    // pending ones are carried out by hand before the next print.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // ACC_CODE 4 and 5 belong to the vehicle and charge lines, so the new line takes 6. The fourth
    // page then shows that the second print read the database again.
    addHotelLine(6, 701, "2024-03-16 00:00:00", "2024-03-18 00:00:00", "SUITE", "");
    printHotelVoucher(context, 17, &form);
    QPrintPreviewDialog *second = openPreview();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pageCount(second), 4);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(HotelVoucherTest, FailureAndNothingToPrintAreTold)
{
    QWidget form;
    // Quotation 18 is not stored, so there is nothing to print: a message and no preview.
    printHotelVoucher(context, 18, &form);
    EXPECT_EQ(messages.last(), "NO HOTEL VOUCHER FOR THIS QUOTATION ....");
    EXPECT_EQ(openPreview(), nullptr);

    // Without this table the read itself fails, which must add a second message and again open no
    // preview. Its wording is left open; it only may not be empty.
    t.exec("DROP TABLE M_TBL_MEALPLAN");
    printHotelVoucher(context, 17, &form);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].title, "Korvis Datelon");
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_FALSE(messages.shown[1].text.isEmpty());
    EXPECT_EQ(openPreview(), nullptr);
}
