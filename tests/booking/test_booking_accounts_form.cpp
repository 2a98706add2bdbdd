/*
 * Checks the accounts part of the booking form against rows written straight to the database. The
 * constructor stores the booking and its postings, and each test then opens the form, shows
 * booking 30 and reads the grids and totals. Rows have to be written before the form loads them,
 * so the payment added halfway through a test appears only after its grid is loaded again.
 */
#include "booking/accounts_test_data.h"
#include "booking_form_fixture.h"

namespace {

using accounts_test::Posting;

// Booking 30 of 50000.00 for party 10 with a receipt of 20000, a hotel note of
// 30000 and a payment of 10000 to the hotel (party 13).
class BookingAccountsFormTest : public BookingFormFixture {
protected:
    BookingAccountsFormTest()
    {
        accounts_test::addBooking(t, {30, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-9"});
        t.exec("UPDATE M_TBL_TRANSACTION SET DB_AMT = 50000, GRAND_TOTAL = 50000 WHERE DOC_CODE = 'CBPT01'");
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) VALUES (13, 'TAJ HOTEL')");
        for (const Posting &p : {Posting{"FRDB01", 1, 30, 10, "20000", "0", "20000"},
                                 Posting{"FRCR01", 1, 30, 10, "0", "20000", "20000"},
                                 Posting{"ANCP01", 1, 30, 13, "0", "30000", "30000"},
                                 Posting{"FTCR01", 1, 30, 13, "0", "10000", "10000"},
                                 Posting{"FTDB01", 1, 30, 13, "10000", "0", "10000"}})
            accounts_test::addPosting(t, p);
        t.exec("UPDATE M_TBL_TRANSACTION SET TO_BANKID = 1, PAY_MODEID = 1, BANK_ID = 0, ROOMTYPE_CODE = 1, "
               "MEALPLAN_CODE = 1 WHERE DOC_CODE <> 'CBPT01'");
        // The receipt and the payment are each posted as a pair, and only one half of each pair is
        // listed here, so each counts once: party 10 stands at 50000 - 20000 = 30000 and party 13
        // at 10000 - 30000 = -20000.
        accounts_test::setLedgerCodes(t, {"CBPT01", "FRCR01", "ANCP01", "FTDB01"});
    }
    QStringList row(const char *name, int r)
    {
        QStringList cells;
        // Column 0 is left out, so index 0 of the result is grid column 1.
        for (int c = 1; c < grid(name)->columnCount(); ++c)
            cells << grid(name)->textMatrix(r, c);
        return cells;
    }
};

TEST_F(BookingAccountsFormTest, AShownBookingFillsItsAccountsAndNewClearsThem)
{
    open();
    form->Show_Record(30);
    EXPECT_EQ(label("lbl_Balance"), "BALANCE AMOUNT : 30000.00");
    // Heading, two parties and the blank last row.
    ASSERT_EQ(grid("GridOutstanding")->rowCount(), 4);
    EXPECT_EQ(row("GridOutstanding", 1).mid(1), (QStringList{"10", "SUNRISE TRAVELS", "50000.00", "20000.00", "30000.00"}));
    EXPECT_EQ(row("GridOutstanding", 2).mid(3), (QStringList{"10000.00", "30000.00", "-20000.00"}));
    EXPECT_EQ(row("GridOutstanding_Summ", 1), (QStringList{"20000.00", "10000.00", "10000.00"}));
    EXPECT_EQ(grid("FRGrid")->rowCount(), 3);
    EXPECT_EQ(grid("FRGrid")->textMatrix(1, 4), "20000.00");
    EXPECT_EQ(grid("FTGrid")->rowCount(), 3);
    EXPECT_EQ(label("lbl_TotlFTCR"), "TOTAL AMOUNT : 10000.00");
    EXPECT_EQ(label("lbl_TotlFTRF"), "TOTAL AMOUNT : 0.00");
    EXPECT_EQ(grid("GridANCPHotel")->rowCount(), 3);
    EXPECT_EQ(label("lbl_HotelANCP_Summ"), " 30000.00");
    EXPECT_EQ(label("lbl_VehANCP_Summ"), " 0.00");
    EXPECT_TRUE(messages.shown.isEmpty());

    // A payment saved on this workstation: its grid, the balance and the outstanding amounts follow.
    accounts_test::addPosting(t, {"FTCR01", 2, 30, 13, "0", "500", "500"});
    t.exec("UPDATE M_TBL_TRANSACTION SET TO_BANKID = 1, PAY_MODEID = 1 WHERE DOC_CODE = 'FTCR01'");
    // Only an FTCR01 row was added, without an FTDB01 half, and loading the payments again also
    // refreshes the summary: 10000 + 500 = 10500 paid, and 20000 - 10500 = 9500 left.
    static_cast<BookingHost *>(form.get())->Load_FTGrid();
    EXPECT_EQ(grid("FTGrid")->rowCount(), 4);
    EXPECT_EQ(label("lbl_TotlFTCR"), "TOTAL AMOUNT : 10500.00");
    EXPECT_EQ(row("GridOutstanding_Summ", 1), (QStringList{"20000.00", "10500.00", "9500.00"}));

    // New: every grid and total back to its empty layout.
    press(form.get(), 2);
    for (const char *name : {"FRGrid", "GridANCPHotel", "GridANCPVeh", "GridANCPOthrchrg", "GridOutstanding",
                             "FTGrid", "RFGrid", "GridFAAN", "GridOutstanding_Summ"})
        EXPECT_EQ(grid(name)->rowCount(), 2) << name;
    EXPECT_EQ(row("GridOutstanding_Summ", 1), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(label("lbl_Balance"), "BALANCE AMOUNT : 0.00");
    EXPECT_EQ(label("lbl_TotlFTCR"), "TOTAL AMOUNT : 0.00");
    EXPECT_EQ(label("lbl_HotelANCP_Summ"), " 0.00");
}

TEST_F(BookingAccountsFormTest, TheSummaryStandsWithoutAPartyRow)
{
    // Without ledger codes no party gets an outstanding row and the balance stays at zero. The
    // summary does not depend on these codes and still gives 20000 - 10000 = 10000.
    accounts_test::setLedgerCodes(t, {});
    open();
    form->Show_Record(30);
    EXPECT_EQ(grid("GridOutstanding")->rowCount(), 2);
    EXPECT_EQ(row("GridOutstanding_Summ", 1), (QStringList{"20000.00", "10000.00", "10000.00"}));
    EXPECT_EQ(label("lbl_Balance"), "BALANCE AMOUNT : 0.00");
}

} // namespace
