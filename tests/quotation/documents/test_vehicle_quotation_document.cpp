/*
 * Builds the vehicle quotation page from rows seeded in a test database and checks the HTML text
 * that comes back. The tests seed vehicles, days and notes through the fixture, set the request in
 * the shared input `in`, then run the builder through `made`, or read its outcome directly where
 * no page is expected. One test skips the database and feeds distinctVehicleCosts by hand, to pin
 * down how brands are merged and ordered.
 */
#include "document_fixture.h"
#include "quotation/documents/vehicle_costs.h"

namespace {

using VehicleQuotationTest = DocumentFixture;

// The "Vehicle Cost" cell's lines, as written.
QStringList costLines(const QString &html)
{
    // Relies on the page ending its lines with CR LF: each cost line must begin its own line, or
    // the prefix test misses it.
    QStringList lines;
    for (const QString &line : html.split("\r\n"))
        if (line.startsWith("&nbsp; Per "))
            lines << line;
    return lines;
}

// Vehicles 1 and 2 share brand and rate, so they give one line, while 3500 gives Mini Bus a second
// one. Brand 9 has no master row and yields no line, so five vehicles make three lines.
TEST_F(VehicleQuotationTest, OneCostLinePerBrandAndRateSortedByBrand)
{
    t.exec("UPDATE M_TBL_TAX SET TAX_PER = 5 WHERE TAX_CODE = 1");
    addVehicle(1, "2024-03-10", 1, "3000", 2);
    addVehicle(2, "2024-03-11", 1, "3000", 1);
    addVehicle(3, "2024-03-12", 1, "3500", 1);
    addVehicle(4, "2024-03-13", 2, "12000.5", 1);
    addVehicle(5, "2024-03-13", 9, "100", 1);  // a brand without its master row
    const QString dash = QString(QChar(0x2013));
    EXPECT_EQ(costLines(made(buildVehicleQuotationDocument(t.db(), in))),
              (QStringList{"&nbsp; Per Luxury Coach " + dash + " Rs. 12000.50  + 5 % GST<br>",
                           "&nbsp; Per Mini Bus " + dash + " Rs. 3000.00  + 5 % GST<br>",
                           "&nbsp; Per Mini Bus " + dash + " Rs. 3500.00  + 5 % GST<br>"}));

    // Always the tax of code 1, whatever the quotation's; none without that row.
    t.exec("UPDATE M_TBL_QUOTATION SET TAX_CODE = 2 WHERE DOC_CODE = 'QGBL01'");
    // With the row gone the line keeps its plus sign and has nothing after it, though the
    // quotation itself now points to code 2.
    t.exec("DELETE FROM M_TBL_TAX WHERE TAX_CODE = 1");
    EXPECT_EQ(costLines(made(buildVehicleQuotationDocument(t.db(), in))).first(),
              "&nbsp; Per Luxury Coach " + dash + " Rs. 12000.50  + <br>");
}

// Leading blanks are ignored as well: "mini bus" and " MINI BUS " at 3000 and 3000.00 become one
// entry, so four inputs leave three. The tab sorts before the blank, which puts "Mini\tBus" ahead
// of "Mini Bus".
TEST_F(VehicleQuotationTest, BrandsDifferingOnlyInCaseOrTrailingBlanksAreOneBrand)
{
    using document_reads::VehicleLine;
    const auto line = [](const QString &brand, const QString &rate) {
        return VehicleLine{{}, {}, brand, "1", Money::fromText(rate)};
    };
    const QList<VehicleCost> costs = distinctVehicleCosts(
        {line("mini bus", "3000"), line(" MINI BUS ", "3000.00"), line("MINI\tbus", "3000"), line("Auto", "50")});
    ASSERT_EQ(costs.size(), 3);
    EXPECT_EQ(costs[0].brand, "Auto");
    EXPECT_EQ(costs[1].brand, "Mini\tBus");  // a tab is no blank: another name, still proper-cased
    EXPECT_EQ(costs[2].brand, "Mini Bus");
}

// The page must come out the same for each of the three party types, so the loop changes only that
// field.
TEST_F(VehicleQuotationTest, DotsStandForTheCustomerAndTheContactBlockGrows)
{
    addVehicle(1, "2024-03-10", 1, "3000");
    addQuotationNote("ITN_INCL", "AC CAB\r\nTOLLS");
    for (const QString &type : {"B2B", "B2C", "X"}) {
        in.partyType = type;
        const QString html = made(buildVehicleQuotationDocument(t.db(), in));
        EXPECT_EQ(valueAfter(html, "Name"), ".......");
        EXPECT_EQ(valueAfter(html, "Mobile NO"), "......");
        EXPECT_EQ(valueAfter(html, "Email Address"), "....");
        // The inclusions as typed: no line break of the page.
        EXPECT_EQ(valueAfter(html, "Inclusions"), "AC CABTOLLS");
        EXPECT_TRUE(html.contains("<font face='Verdana' size='2'>AC CAB\r\nTOLLS</font></td>"));
        EXPECT_LT(html.indexOf("Tourist Name"), html.indexOf("Vehicle Cost"));
        EXPECT_LT(html.indexOf("Vehicle Cost"), html.indexOf("Inclusions"));
        EXPECT_LT(html.indexOf("Inclusions"), html.indexOf("Emergency Contact Numbers"));
    }
}

// The cost row disappears altogether, whereas the inclusions row keeps its caption with an empty
// value.
TEST_F(VehicleQuotationTest, WithoutVehiclesOrInclusionsTheirRowsShrink)
{
    const QString html = made(buildVehicleQuotationDocument(t.db(), in));
    EXPECT_FALSE(html.contains("Vehicle Cost"));
    EXPECT_EQ(valueAfter(html, "Inclusions"), "");
    EXPECT_EQ(valueAfter(html, "Emergency Contact Numbers"), "9847012345");
}

// The hotel and every note are seeded on purpose: only then does their absence from the page and
// its captions show that the builder leaves them out.
TEST_F(VehicleQuotationTest, CarriesOnlyTheVehicleBlocks)
{
    addHotel(1, "2024-03-10", "SEA VIEW");
    addVehicle(1, "2024-03-10", 1, "3000");
    addDay(1, "1", "COCHIN", "ARRIVAL");
    addEveryNote();
    // Date-wise headings carry the date and weekday; 10 March 2024 is a Sunday.
    in.dateWise = true;
    const QString html = made(buildVehicleQuotationDocument(t.db(), in));
    EXPECT_EQ(captions(html),
              (QStringList{"Package Details :", "KERALA DELIGHT :", "Bank Details :", "Cost Exclude :",
                           "Documents Required :", "Booking Policy :", "Cancellation Policy :", "Vehicle Policy :",
                           "General Policy :"}));
    EXPECT_TRUE(html.contains("&nbsp;Day 1 ( 10/03/2024 - Sun) COCHIN</font>"));
    EXPECT_FALSE(html.contains("SEA VIEW"));
    EXPECT_TRUE(html.contains("Kindly find below the tour cost.</font></b></td>"));
}

// Read from the outcome without `made`, as the build is meant to fail and name the code.
TEST_F(VehicleQuotationTest, AMissingConsultantMakesNoPage)
{
    in.consultantCode = "99";
    EXPECT_EQ(buildVehicleQuotationDocument(t.db(), in).outcome.error, "TOUR CONSULTANT NOT FOUND : 99 ....");
}

} // namespace
