/*
 * Builds the confirmation voucher from the fixture's quotation and checks the order of its blocks,
 * the booking number, the tourist line, the bank details, the day titles and the refusal when the
 * tax row is gone. Each test starts from a freshly seeded database, adds only the rows it needs
 * and calls buildConfirmationDocument(). Several checks compare markup character by character,
 * line ends included, so even a cosmetic change in the builder's output shows up here.
 */
#include "document_fixture.h"

namespace {

using ConfirmationDocumentTest = DocumentFixture;

TEST_F(ConfirmationDocumentTest, CarriesTheVoucherBlocksInItsOwnOrder)
{
    addHotel(1, "2024-03-10", "SEA VIEW");
    addVehicle(1, "2024-03-10", 1, "2500");
    addDay(1, "1", "COCHIN", "ARRIVAL");
    addEveryNote();
    addBooking(17, "APPRV");
    const QString html = made(buildConfirmationDocument(t.db(), in));

    // The fourth title is the itinerary's name from the input with its leading blank gone, and it
    // heads the day lines.
    EXPECT_EQ(captions(html), (QStringList{"Package Details :", "Hotel Details :", "Vehicle Details :",
                                           "KERALA DELIGHT :", "Cost Include :", "Cost Exclude :", "Package Cost :",
                                           "Bank Details :", "Documents Required :", "Booking Policy :",
                                           "Cancellation Policy :", "Important Guidelines :", "Hotel Policy :",
                                           "Vehicle Policy :", "General Policy :"}));
    EXPECT_TRUE(html.contains("Kindly find below the <b>Tour Confirmation Voucher.</b></font></b>\r\n"
                              "<p align='center'>\r\n"
                              "<b><font face='Verdana' size='5'>CONFIRMATION VOUCHER</font></b></td>"));
    // The booking number comes first in the package details, in red.
    EXPECT_TRUE(html.contains("color='#FF0000'>&nbsp;CBPT NO</font></b></td>\r\n<td width='32%' height='19'>\r\n"
                              "<b><font face='Verdana' size='2' color='#FF0000'>&nbsp;17</font></b></td>"));
    EXPECT_LT(html.indexOf("CBPT NO"), html.indexOf("Lead NO "));
    EXPECT_EQ(valueAfter(html, "Tourist Name"), "RAVI KUMAR, Mobile: 94470");
    EXPECT_TRUE(visible(html).contains("SEA VIEW"));
    EXPECT_FALSE(html.contains("/ Similar"));
    // addEveryNote() stores this note as well, with its code as text, so finding no trace of the
    // code shows that the voucher leaves the note out.
    EXPECT_FALSE(html.contains("ITN_HOTELTOUSE"));
    EXPECT_TRUE(html.contains("align='center' bgcolor='#DDF4FF' >\r\n<p style='margin-top: 0; margin-bottom: 0'>"
                              "<font face='Verdana' size='2'>ITN_BANK TEXT</font></td>"));
}

TEST_F(ConfirmationDocumentTest, ShowsTheOneBookingThatIsNotCancelled)
{
    // No booking, only cancelled ones, or one without a status: no row.
    EXPECT_FALSE(made(buildConfirmationDocument(t.db(), in)).contains("CBPT NO"));
    addBooking(11, "CNCL");
    // A QVariant made from a meta type alone is null, so this booking gets NULL as its status,
    // which is different from an empty text.
    addBooking(12, QVariant(QMetaType(QMetaType::QString)));
    // Approved, but for quotation 41, so it must not show on the voucher of quotation 40.
    addBooking(13, "APPRV", 41);
    EXPECT_FALSE(made(buildConfirmationDocument(t.db(), in)).contains("CBPT NO"));
    // Booked again after a cancellation.
    addBooking(14, "APPRV");
    // Bookings 11, 12 and 13 are still stored; 14 is the only one for quotation 40 with a status
    // other than CNCL.
    EXPECT_EQ(valueAfter(made(buildConfirmationDocument(t.db(), in)), "CBPT NO"), "14");
}

TEST_F(ConfirmationDocumentTest, TouristStandsBesideAnyPartysContact)
{
    // With this party type the party's name stays empty while the tourist is still shown. The
    // blank mobile leaves its label standing with nothing after it.
    in.partyType = "AGENT";
    in.touristMobile = " ";
    const QString html = made(buildConfirmationDocument(t.db(), in));
    EXPECT_EQ(valueAfter(html, "Name"), "");
    EXPECT_EQ(valueAfter(html, "Tourist Name"), "RAVI KUMAR, Mobile: ");
}

TEST_F(ConfirmationDocumentTest, BankDetailsBreakAtCrLfAndAreLeftOutWithoutTheirRow)
{
    EXPECT_FALSE(captions(made(buildConfirmationDocument(t.db(), in))).contains("Bank Details :"));
    addMasterNote("ITN_BANK", "STATE BANK\r\nA/C 123\r\nIFSC SBIN");
    addMasterNote("ITN_DOCS", "PASSPORT");
    const QString html = made(buildConfirmationDocument(t.db(), in));
    // Each CR LF pair becomes one <br>, so three lines of text give two breaks.
    EXPECT_TRUE(html.contains(">STATE BANK<br>A/C 123<br>IFSC SBIN</font>"));
    // mid(1) drops the leading "Package Details :"; what remains shows that blocks without rows
    // get no title, while the package cost stands regardless.
    EXPECT_EQ(captions(html).mid(1), (QStringList{"Package Cost :", "Bank Details :", "Documents Required :"}));
}

TEST_F(ConfirmationDocumentTest, DateWiseTitlesFollowItsOwnBox)
{
    addDay(1, "1", "COCHIN", "ARRIVAL");
    EXPECT_TRUE(made(buildConfirmationDocument(t.db(), in)).contains("&nbsp;Day 1 : COCHIN</font>"));
    in.dateWise = true;
    // Day 1 falls on the journey start itself, 10 March 2024, a Sunday.
    EXPECT_TRUE(made(buildConfirmationDocument(t.db(), in)).contains("&nbsp;Day 1 ( 10/03/2024 - Sun) COCHIN</font>"));
}

TEST_F(ConfirmationDocumentTest, AMissingTaxRowMakesNoVoucher)
{
    addQuotationNote("ITN_INCL", "BREAKFAST");
    // The header still points to tax code 2, so the lookup fails and the whole page is withheld,
    // although the note alone could have been printed. The cost sheet, in contrast, only drops its
    // totals in this case.
    t.exec("DELETE FROM M_TBL_TAX WHERE TAX_CODE = 2");
    const BuiltDocument built = buildConfirmationDocument(t.db(), in);
    EXPECT_EQ(built.outcome.error, "TAX CODE 2 OF QUOTATION NO : 40 NOT FOUND IN THE TAX MASTER ....");
    EXPECT_TRUE(built.html.isEmpty());
}

} // namespace
