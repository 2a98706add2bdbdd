/*
 * Builds the cost sheet from the fixture's quotation and checks which blocks of the offer it
 * keeps, how other charges and totals are laid out, and that the blank forms keep their size. The
 * tables are told apart by their ids: AutoNumber5 holds charges and totals, AutoNumber9 the ledger
 * and AutoNumber10 the cost grid. Row counts from rowsOf() show which parts were written, while
 * visible() checks the text the cells hold.
 */
#include "document_fixture.h"

namespace {

class CostSheetTest : public DocumentFixture {
protected:
    // The base constructor has already inserted tax 2, so the update finds its row; the new name
    // must then appear in the totals.
    CostSheetTest() { t.exec("UPDATE M_TBL_TAX SET TAX_NAME = 'GST' WHERE TAX_CODE = 2"); }

    // The rows of the table `id`, counted by their opening tags.
    static int rowsOf(const QString &html, const QString &id)
    {
        const qsizetype start = html.indexOf("id='" + id + "'");
        const qsizetype end = html.indexOf("</table>", start);
        // A missing table gives -1, which keeps it apart from a table without rows. Only a bare
        // "<tr>" is counted, so a row tag with attributes would be missed.
        return start < 0 ? -1 : int(html.mid(start, end - start).count("<tr>"));
    }
};

TEST_F(CostSheetTest, ShowsTheQuotationInBlackOnWhiteWithItsCharges)
{
    addHotel(1, "2024-03-10", "SEA VIEW");
    addQuotationNote("ITN_INCL", "BREAKFAST\r\nDINNER");
    addOtherCharge(1, "1", "750", 2, "1500");
    addOtherCharge(2, "2", "0.5", 3, "1.5");
    addOtherCharge(3, "9", "100", 1, "100");  // no longer one of the heads
    addDay(1, "1", "COCHIN", "ARRIVAL");
    addMasterNote("ITN_DOCS", "PASSPORT");
    const QString html = made(buildCostSheetDocument(t.db(), in));

    EXPECT_EQ(captions(html), (QStringList{"Package Details :", "Hotel Details :", "Cost Include :"}));
    for (const char *offerColour : {"#66CCFF", "#000080", "#88C4FF", "#DDF4FF"})
        EXPECT_FALSE(html.contains(offerColour)) << offerColour;
    EXPECT_FALSE(html.contains("<img"));
    EXPECT_FALSE(html.contains("Dear Sir"));
    EXPECT_FALSE(html.contains("COCHIN"));
    EXPECT_FALSE(html.contains("PASSPORT"));
    // The tourist stands here without the mobile number that the voucher adds.
    EXPECT_EQ(valueAfter(html, "Tourist Name"), "RAVI KUMAR");
    EXPECT_EQ(valueAfter(html, "Name"), "SUNRISE TRAVELS");
    EXPECT_TRUE(visible(html).contains("SEA VIEW"));
    EXPECT_FALSE(html.contains("/ Similar"));
    EXPECT_TRUE(html.contains(">BREAKFAST<br>DINNER</font>"));

    const QString text = visible(html);
    EXPECT_TRUE(text.contains("NET PAYABLE "));
    EXPECT_TRUE(text.contains("GUIDE\n750.00\n2\n1500.00"));
    EXPECT_TRUE(text.contains("BOAT RIDE\n0.50\n3\n1.50"));
    // The charge with code 9 has 100 as both rate and total, and no other amount here prints as
    // 100.00, so its absence shows that the line was skipped.
    EXPECT_FALSE(text.contains("100.00"));
    // The tax caption is put together from tax name, rate and taxed amount: 5 % on 950 is 47.50.
    // The grand total is the stored 1234.5, not the sum of the two lines above it.
    EXPECT_TRUE(text.contains("TOTAL AMOUNT\n950.00\nGST 5 % ON 950.00\n47.50\nGRAND TOTAL\n1234.50"));
    EXPECT_TRUE(html.contains("<b>GRAND TOTAL</b>"));
}

TEST_F(CostSheetTest, TotalsWithoutOtherChargesStillStandInTheirTable)
{
    const QString html = made(buildCostSheetDocument(t.db(), in));
    EXPECT_EQ(rowsOf(html, "AutoNumber5"), 4);  // the title and three totals
    EXPECT_TRUE(html.contains("NET PAYABLE </font>"));
    // The row of column captions comes only with at least one charge, so the four rows here hold
    // no captions.
    EXPECT_FALSE(html.contains("Particulars"));
    EXPECT_TRUE(visible(html).contains("GST 5 % ON 950.00"));
}

TEST_F(CostSheetTest, TotalsNeedTheHeaderAndItsTaxButTheirAbsenceIsNoFailure)
{
    addOtherCharge(1, "1", "750", 2, "1500");
    t.exec("DELETE FROM M_TBL_TAX WHERE TAX_CODE = 2");
    QString html = made(buildCostSheetDocument(t.db(), in));
    // Without the tax row the three totals drop out together, but the sheet is still made, and the
    // charge keeps its title and captions.
    EXPECT_EQ(rowsOf(html, "AutoNumber5"), 3);  // the title, the captions and one charge
    EXPECT_FALSE(html.contains("GRAND TOTAL"));

    // A quotation not yet saved: package details, contact and the blank forms only.
    in.quotationNo = 0;
    // The charge is still stored under quotation 40; with number 0 it is not picked up, and its
    // table is left out altogether.
    html = made(buildCostSheetDocument(t.db(), in));
    EXPECT_FALSE(html.contains("AutoNumber5"));
    EXPECT_EQ(rowsOf(html, "AutoNumber9"), 13);
    EXPECT_EQ(rowsOf(html, "AutoNumber10"), 38);
}

TEST_F(CostSheetTest, TheBlankLedgerAndCostGridKeepTheirForm)
{
    const QString html = made(buildCostSheetDocument(t.db(), in));
    EXPECT_EQ(rowsOf(html, "AutoNumber9"), 13);    // title, captions, eleven blank rows
    EXPECT_EQ(rowsOf(html, "AutoNumber10"), 38);   // captions and 37 rows
    const QString text = visible(html);
    // The line with a single blank is the cell between the two halves of the ledger; the left half
    // ends in REMARKS, the right one in REMARK.
    EXPECT_TRUE(text.contains("DATE\nCREDIT\nDEBIT\nREMARKS\n \nDATE\nCREDIT\nDEBIT\nREMARK"));
    EXPECT_EQ(text.count("ADDITIONAL SAFARI"), 3);
    EXPECT_EQ(text.count("NP ENTRY FEE"), 2);
    EXPECT_EQ(text.count("ILP/RAP"), 3);
    // The line break lies inside the markup and a browser shows it as a blank, so it is looked for
    // in the HTML itself.
    EXPECT_TRUE(html.contains("<b>ELEPHANT\r\nSAFARI</b>"));
    EXPECT_TRUE(html.contains("<td width='14%' height='30'><font face='Verdana' size='2'><b>TL ROOM</b></font></td>"));
    EXPECT_TRUE(html.contains("<td width='15%' height='30'><font face='Verdana' size='2'>2. OUTSTATION(N)</font></td>"));
    EXPECT_TRUE(text.contains("ADDITIONAL MEALS"));
}

TEST_F(CostSheetTest, AMissingConsultantMakesNoSheet)
{
    // Only consultant 7 is seeded. The message gives the code without its leading blank, and no
    // page comes with it.
    in.consultantCode = " 99";
    const BuiltDocument built = buildCostSheetDocument(t.db(), in);
    EXPECT_EQ(built.outcome.error, "TOUR CONSULTANT NOT FOUND : 99 ....");
    EXPECT_TRUE(built.html.isEmpty());
}

} // namespace
