/*
 * Builds the quotation page from database rows and the fixture's input, and checks the returned
 * HTML without writing a file. Tests add hotels, vehicles, days and notes, call
 * buildQuotationDocument, and compare either the raw HTML, where markup and escaping matter, or
 * the visible text, where only the wording does. Other cases remove or break rows, to show which
 * gaps merely drop a line or a block and which stop the whole page. A change to the database t or
 * the input in lasts until the end of its test, so later builds in the same test see it.
 */
#include "document_fixture.h"
#include "db/sql.h"

namespace {

using QuotationDocumentTest = DocumentFixture;

// The spacer rows between the tables `from` and `to`.
qsizetype spacersBetween(const QString &html, const QString &from, const QString &to)
{
    // Both ids must be on the page, with `from` first: a missing one gives index -1, and the count
    // would then cover a different stretch. The stretch starts at the id of `from`, so spacer rows
    // inside that table would count too.
    const qsizetype start = html.indexOf("id='" + from + "'");
    const qsizetype end = html.indexOf("id='" + to + "'");
    return html.mid(start, end - start).count("<tr>\r\n<td width='100%'>&nbsp;</td>\r\n</tr>");
}

TEST_F(QuotationDocumentTest, ShowsEveryBlockInTheOrderOfTheOffer)
{
    addHotel(2, "2024-03-12", "TEA COUNTY");
    addHotel(1, "2024-03-10", "SEA VIEW");
    // The vehicle added first starts on 11 March and the second on 10 March, so the numbering
    // below can only come from the start date: LUXURY COACH is 1 and MINI BUS is 2.
    addVehicle(1, "2024-03-11", 1, "2500");
    addVehicle(2, "2024-03-10", 2, "4000", 2);
    addDay(1, "1", "COCHIN", "ARRIVAL");
    addEveryNote();
    const QString html = made(buildQuotationDocument(t.db(), in));

    // Comparing the whole list checks the order and also that no caption is missing, doubled or
    // extra. The fourth caption is the itinerary's name, not a fixed heading.
    EXPECT_EQ(captions(html), (QStringList{"Package Details :", "Hotel Details :", "Vehicle Details :",
                                           "KERALA DELIGHT :", "Package Cost :", "Cost Include :", "Cost Exclude :",
                                           "Hotel To Be Used :", "Documents Required :", "Booking Policy :",
                                           "Cancellation Policy :", "Important Guidelines :", "Hotel Policy :",
                                           "Vehicle Policy :", "General Policy :"}));
    // Declared as what it is, one fragment a line.
    EXPECT_TRUE(html.startsWith("<html>\r\n<head>\r\n"));
    // The declared charset has to agree with the UTF-8 bytes of the written file, or a browser
    // would garble accented names.
    EXPECT_TRUE(html.contains("content='text/html; charset=utf-8'"));
    EXPECT_FALSE(html.contains("windows-1252"));
    EXPECT_TRUE(html.endsWith("</table>\r\n</center>\r\n</div>\r\n</body>\r\n</html>\r\n"));
    EXPECT_TRUE(html.contains("src='/srv/pics/compname.jpg' width='919' height='111'"));
    EXPECT_TRUE(html.contains("Dear Sir / Madam,<br>\r\nGreetings from Quorvelin Ambrix !<br>\r\n"
                              "Thank you for your mail. Kindly find below the tour cost.</font></b></td>"));

    EXPECT_EQ(valueAfter(html, "Lead NO "), "100");
    EXPECT_EQ(valueAfter(html, "Quotation NO "), "40");
    EXPECT_EQ(valueAfter(html, "Enquiry /File NO "), "F-9");
    EXPECT_EQ(valueAfter(html, "Date "), "01/03/2024");
    EXPECT_EQ(valueAfter(html, "Journey Start Dt"), "10/03/2024");
    EXPECT_EQ(valueAfter(html, "Duration"), "4 N / 5 D");
    EXPECT_EQ(valueAfter(html, "Tourist Name"), "......");
    EXPECT_EQ(valueAfter(html, "Emergency Contact Numbers"), "9847012345");

    // Hotels by check-in, with " / Similar", the plan and the line's own room type.
    const QString text = visible(html);
    EXPECT_LT(text.indexOf("SEA VIEW / Similar"), text.indexOf("TEA COUNTY / Similar"));
    EXPECT_TRUE(html.contains("&nbsp;MAP ( BREAKFAST AND DINNER ) </font>"));
    EXPECT_EQ(spacersBetween(html, "AutoNumber8", "AutoNumber4"), 2);
    EXPECT_TRUE(text.contains("TWIN SHARING"));
    EXPECT_FALSE(text.contains("DELUXE"));
    // Vehicles by start date, numbered from 1.
    EXPECT_TRUE(html.contains("&nbsp;1</font></td>\r\n<td width='22%' bgcolor='#FFFFFF'><font face='Verdana' "
                              "size='2'>&nbsp;10/03/2024 - 10/03/2024</font></td>\r\n<td width='43%' "
                              "bgcolor='#FFFFFF'><font face='Verdana' size='2'>&nbsp;LUXURY COACH"));
    EXPECT_TRUE(html.contains("&nbsp;2</font></td>\r\n<td width='22%' bgcolor='#FFFFFF'><font face='Verdana' "
                              "size='2'>&nbsp;11/03/2024 - 11/03/2024</font></td>\r\n<td width='43%' "
                              "bgcolor='#FFFFFF'><font face='Verdana' size='2'>&nbsp;MINI BUS"));
    EXPECT_TRUE(html.contains("color='#FF0000'>1234.50 ( 5% VAT )</font>"));
    // The hotels to be used stand without the side margin of the other notes.
    EXPECT_TRUE(html.contains("<p style='margin-top: 0; margin-bottom: 0'><font face='Verdana' size='2'>"
                              "ITN_HOTELTOUSE TEXT</font></td>"));
    EXPECT_TRUE(html.contains("<p style='margin: 0 5'><font face='Verdana' size='2'>ITN_INCL TEXT</font></td>"));
}

// A profile without a picture address: the banner is the office's name and
// address block in words, no picture to look for at "/compname.jpg".
TEST_F(QuotationDocumentTest, WithoutAPictureTheBannerNamesTheOfficeInWords)
{
    // The address parts are stored in separate columns and joined for the banner, so State and
    // PIN_CODE come out as "Kerala - 682016". No e-mail is set here, which brings up the fixed
    // words in its place.
    t.exec("UPDATE MST_LOCATIONDETAILS SET PHOTO_PATH = '', Add1 = 'Kochi', State = 'Kerala', "
           "ADDRESS_STREET = '12/340 MG Road', PIN_CODE = '682016', PHONE_NOS = '0484 2371234'");
    const QString html = made(buildQuotationDocument(t.db(), in));
    EXPECT_FALSE(html.contains("<img"));
    const QString text = visible(html);
    for (const char *expected : {"Quorvelin Ambrix\n12/340 MG Road\nKochi, Kerala - 682016\nTel : 0484 2371234\n"
                                 "E-mail : NOT SET IN COMPANY PROFILE",
                                 "Greetings from Quorvelin Ambrix !"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

TEST_F(QuotationDocumentTest, ContactFollowsThePartyTypeInCapitalsOnly)
{
    struct Case {
        QString type, name, mobile, email;
    };
    // Blanks around the type are ignored, so " B2B " still finds the party's contact. Case is not:
    // "b2b" matches neither type and, like an empty type, leaves the three contact values blank
    // without failing the page.
    const QList<Case> cases = {{" B2B ", "SUNRISE TRAVELS", "98470", "sun@x.in"},
                               {"B2C", "RAVI KUMAR", "94470", "ravi@x.in"},
                               {"b2b", "", "", ""},
                               {"", "", "", ""}};
    for (const Case &c : cases) {
        in.partyType = c.type;
        const QString html = made(buildQuotationDocument(t.db(), in));
        EXPECT_EQ(valueAfter(html, "Name"), c.name) << c.type.toStdString();
        EXPECT_EQ(valueAfter(html, "Mobile NO"), c.mobile) << c.type.toStdString();
        EXPECT_EQ(valueAfter(html, "Email Address"), c.email) << c.type.toStdString();
        // The dots stand for every party type, even for B2C, where the contact has a name.
        EXPECT_EQ(valueAfter(html, "Tourist Name"), "......");
    }
}

TEST_F(QuotationDocumentTest, AQuotationWithoutLinesOrDaysLeavesTheirBlocksOut)
{
    const QString html = made(buildQuotationDocument(t.db(), in));
    EXPECT_EQ(captions(html), (QStringList{"Package Details :", "Package Cost :"}));
    // The table ids are checked besides the captions, because an empty table left behind without
    // its caption would not show up in the list above.
    for (const char *id : {"AutoNumber3", "AutoNumber4", "AutoNumber5", "AutoNumber7"})
        EXPECT_FALSE(html.contains(id)) << id;
    // The spacer after the contact block and the cost block's own spacer.
    EXPECT_EQ(spacersBetween(html, "AutoNumber8", "AutoNumber6"), 2);
}

TEST_F(QuotationDocumentTest, LinesWithoutTheirMasterRowsAreLeftOut)
{
    // Code 9 has no row in the masters. The first two hotels each miss on a different one of their
    // two codes, so either gap alone is enough to drop the line.
    addHotel(1, "2024-03-10", "NO PLAN", 9, 1);
    addHotel(2, "2024-03-11", "NO ROOM TYPE", 1, 9);
    addHotel(3, "2024-03-12", "SHOWN");
    // This is the only vehicle, so dropping its line must take the block's heading along with it.
    addVehicle(1, "2024-03-10", 9, "100");
    const QString text = visible(made(buildQuotationDocument(t.db(), in)));
    EXPECT_TRUE(text.contains("SHOWN / Similar"));
    EXPECT_FALSE(text.contains("NO PLAN"));
    EXPECT_FALSE(text.contains("NO ROOM TYPE"));
    EXPECT_FALSE(text.contains("Vehicle Details :"));
}

TEST_F(QuotationDocumentTest, DayTitlesFollowPositionDateWiseAndTheCapitalY)
{
    // The last two flags switch the distance and the hours on, and just a capital "Y" counts. The
    // first day shows KM alone; the second shows HRS alone, since its distance flag is "y"; the
    // third shows both.
    addDay(1, "1", "COCHIN", "ARRIVAL", "Y", "N");
    addDay(2, "1", "MUNNAR", "TEA\r\nHILLS", "y", "Y");
    addDay(3, "2", "THEKKADY", "", "Y", "Y");

    const QString plain = made(buildQuotationDocument(t.db(), in));
    EXPECT_TRUE(plain.contains("&nbsp;Day 1 : COCHIN KM :130</font>"));
    EXPECT_TRUE(plain.contains("&nbsp;Day 1 : MUNNAR HRS :4</font>"));
    EXPECT_TRUE(plain.contains("&nbsp;Day 2 : THEKKADY KM :130 HRS :4</font>"));
    // A description's line breaks stay as typed: the browser runs them together.
    EXPECT_TRUE(plain.contains("&nbsp;TEA\r\nHILLS</font></td>"));

    // The date follows the row's position, not its day number. The journey starts on 10/03/2024,
    // so the second row gets 11/03/2024 although it is still called Day 1, and the third gets
    // 12/03/2024 as Day 2.
    in.dateWise = true;
    const QString dated = made(buildQuotationDocument(t.db(), in));
    EXPECT_TRUE(dated.contains("&nbsp;Day 1 ( 10/03/2024 - Sun) COCHIN KM :130</font>"));
    EXPECT_TRUE(dated.contains("&nbsp;Day 1 ( 11/03/2024 - Mon) MUNNAR HRS :4</font>"));
    EXPECT_TRUE(dated.contains("&nbsp;Day 2 ( 12/03/2024 - Tue) THEKKADY KM :130 HRS :4</font>"));
}

TEST_F(QuotationDocumentTest, GrandTotalHasTwoDecimalsAndTheHeadersTax)
{
    // The cases cover padding to two decimals, the zero kept before the point, a large amount
    // without thousands separators, and a negative total that keeps its sign.
    const QList<std::pair<QString, QString>> cases = {
        {"1234.5", "1234.50"}, {"0.5", "0.50"}, {"123456", "123456.00"}, {"-20", "-20.00"}};
    qint64 number = 41;
    for (const auto &[stored, shown] : cases) {
        // Each total gets a header of its own, numbered from 41 because the fixture's quotation is
        // 40. The input must name the same number before the build, or the page would show another
        // header's total.
        addHeader(number, stored);
        in.quotationNo = number++;
        const QString html = made(buildQuotationDocument(t.db(), in));
        EXPECT_TRUE(html.contains("color='#FF0000'>" + shown + " ( 5% VAT )</font>")) << stored.toStdString();
    }
}

TEST_F(QuotationDocumentTest, NotesBreakAtCrLfAndShowTheMastersCurrentText)
{
    // Only the pair CR LF becomes a line break. The lone LF in the next note stays in the HTML as
    // it is, where a browser shows it as a space.
    addQuotationNote("ITN_INCL", "BREAKFAST\r\nDINNER");
    addQuotationNote("ITN_EXCL", "AIR\nFARE");
    addMasterNote("ITN_DOCS", " PASSPORT ");
    addMasterNote("ITN_BOOKING", "");
    const QString html = made(buildQuotationDocument(t.db(), in));
    EXPECT_TRUE(html.contains(">BREAKFAST<br>DINNER</font>"));
    EXPECT_TRUE(html.contains(">AIR\nFARE</font>"));
    EXPECT_TRUE(html.contains(">PASSPORT</font>"));
    // A note saved blank still gives its block; a missing one does not.
    EXPECT_TRUE(captions(html).contains("Booking Policy :"));
    EXPECT_FALSE(captions(html).contains("Hotel To Be Used :"));

    // The text changes after the first build and no note is added again: the page reads the master
    // at each build, so a rebuilt quotation can differ from one made earlier.
    t.exec("UPDATE M_TBL_ITINERARY_NOTES SET ITN_NOTE = 'VISA' WHERE ITN_NOTE_CODE = 'ITN_DOCS'");
    EXPECT_TRUE(made(buildQuotationDocument(t.db(), in)).contains(">VISA</font>"));
}

TEST_F(QuotationDocumentTest, ANullNoteReadsAsAnEmptyNote)
{
    // A null variant that still has the type QString is bound as SQL NULL, which is not the same
    // stored value as the empty text used for a blank note.
    addQuotationNote("ITN_INCL", QVariant(QMetaType(QMetaType::QString)));
    const QString html = made(buildQuotationDocument(t.db(), in));
    EXPECT_TRUE(html.contains("<p style='margin: 0 5'><font face='Verdana' size='2'></font></td>"));
}

TEST_F(QuotationDocumentTest, ValuesAreEscapedWhereverTheyStand)
{
    // Holds the five characters that matter in HTML text and attributes: the two angle brackets,
    // the ampersand and both kinds of quote.
    in.partyName = R"(A<B & "C" 'D')";
    in.itineraryName = "<i>TOUR</i>";
    t.exec("UPDATE MST_LOCATIONDETAILS SET PHOTO_PATH = ?, LOC_NAME = ?",
           {QString("/x'><script>"), QString("Sun & <b>Sand</b>")});
    addHotel(1, "2024-03-10", "<b>INN</b> & CO");
    addDay(1, "1", "A&B", "<script>alert(1)</script>");
    // Escaping has to come before the line breaks are put in. The other way round, the inserted
    // <br> would itself be escaped and appear as text.
    addQuotationNote("ITN_INCL", "1 < 2\r\n& \"3\"");
    const QString html = made(buildQuotationDocument(t.db(), in));

    EXPECT_EQ(valueAfter(html, "Name"), "A&lt;B &amp; &quot;C&quot; &#39;D&#39;");
    EXPECT_TRUE(html.contains("&lt;i&gt;TOUR&lt;/i&gt; :"));
    // The attribute stands in single quotes, so an unescaped apostrophe in the picture address
    // would end it early and let the rest through as markup.
    EXPECT_TRUE(html.contains("src='/x&#39;&gt;&lt;script&gt;/compname.jpg'"));
    EXPECT_TRUE(html.contains("Greetings from Sun &amp; &lt;b&gt;Sand&lt;/b&gt; !<br>")) << "the profile's name";
    EXPECT_TRUE(html.contains("&lt;b&gt;INN&lt;/b&gt; &amp; CO / Similar"));
    EXPECT_TRUE(html.contains("Day 1 : A&amp;B"));
    EXPECT_TRUE(html.contains("1 &lt; 2<br>&amp; &quot;3&quot;"));
    EXPECT_FALSE(html.contains("<script>"));
    // What the browser shows is what was typed.
    const QString text = visible(html);
    // Guards against escaping twice: the checks for forbidden markup would still pass, but the
    // reader would see entities such as &lt; in the text.
    EXPECT_TRUE(text.contains(R"(A<B & "C" 'D')"));
    EXPECT_TRUE(text.contains("<script>alert(1)</script>"));
}

TEST_F(QuotationDocumentTest, AMissingRowMakesNoPageAndSaysWhich)
{
    // Reads the input and the database at the moment of the call, so each step below changes one
    // thing and then calls it. The empty HTML matters as much as the message: no half-built page
    // is returned.
    const auto expectRefused = [this](const QString &message) {
        const BuiltDocument built = buildQuotationDocument(t.db(), in);
        EXPECT_FALSE(built.outcome.ok) << message.toStdString();
        EXPECT_EQ(built.outcome.error, message);
        EXPECT_TRUE(built.html.isEmpty());
    };
    // Kept to undo each change to the input, so that a later refusal has one cause and not a
    // leftover from the step before.
    const DocumentInput good = in;

    t.exec("UPDATE M_TBL_QUOTATION SET TAX_CODE = 3");
    expectRefused("TAX CODE 3 OF QUOTATION NO : 40 NOT FOUND IN THE TAX MASTER ....");
    t.exec("UPDATE M_TBL_QUOTATION SET TAX_CODE = 2");

    // The leading blank is trimmed before the lookup, so the message names 99. An empty code is
    // refused too and leaves two spaces in its message.
    in.consultantCode = " 99";
    expectRefused("TOUR CONSULTANT NOT FOUND : 99 ....");
    in.consultantCode = "";
    expectRefused("TOUR CONSULTANT NOT FOUND :  ....");
    in = good;

    in.quotationNo = 77;
    expectRefused("QUOTATION NOT FOUND : 77 ....");
    in = good;

    // Comes last because the profile is not put back, and no page can be built without it.
    t.exec("DELETE FROM MST_LOCATIONDETAILS");
    expectRefused("COMPANY PROFILE NOT FOUND, PLEASE ENTER THE COMPANY PROFILE FIRST ....");
}

TEST_F(QuotationDocumentTest, AFailingQueryStopsThePageWithTheDatabasesText)
{
    // With the notes in place, their table is then dropped, so the query itself fails instead of
    // finding no rows. A quotation that has no notes still gets its page; one whose notes cannot
    // be read does not.
    addEveryNote();
    t.exec("DROP TABLE M_TBL_ITINERARY_NOTES");
    const BuiltDocument built = buildQuotationDocument(t.db(), in);
    EXPECT_FALSE(built.outcome.ok);
    EXPECT_FALSE(built.outcome.error.isEmpty());
    EXPECT_TRUE(built.html.isEmpty());
}

} // namespace
