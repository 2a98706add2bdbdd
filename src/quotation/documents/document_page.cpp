/*
 * Builds the HTML of one quotation document as a growing list of lines, starting with the frame
 * table that frameHead opens and ending with the tags of frameEnd, so those two must enclose the
 * blocks. Between them the blocks append rows to the frame table, reading the company, hotel,
 * vehicle, itinerary, cost and note data as they go. The blocks share m_failure: once a read has
 * filled it, later blocks write nothing and finished() hands out the failure instead of the lines.
 * Order matters in one place above all, since greeting leaves its frame row open and
 * packageDetails closes it.
 */
#include "quotation/documents/document_page.h"
#include "admin/printed_profile.h"
#include "quotation/documents/document_formats.h"

using html_text::escaped;

namespace {

const QString kNbsp = "&nbsp;";

QString percent(int width)
{
    return QString::number(width) + "%";
}

} // namespace

const PageStyle &offerStyle()
{
    // The values fill PageStyle by position: frame border, block border, title background, title
    // text, label background. The object is made on the first call and lives until the program
    // ends, so the returned reference stays valid.
    static const PageStyle style{"#66CCFF", "#000080", "#88C4FF", "#FFFFFF", "#DDF4FF"};
    return style;
}

const PageStyle &sheetStyle()
{
    // Labels and titles have the same white background as the data cells, so on this sheet the
    // borders and bold type alone set them apart.
    static const PageStyle style{"#111111", "#111111", "#FFFFFF", "#000000", "#FFFFFF"};
    return style;
}

namespace page_messages {

QString noCompanyProfile()
{
    return "COMPANY PROFILE NOT FOUND, PLEASE ENTER THE COMPANY PROFILE FIRST ....";
}

QString noConsultant(const QString &code)
{
    // The code is printed trimmed because it comes straight from the form, where it may carry
    // blanks.
    return "TOUR CONSULTANT NOT FOUND : " + code.trimmed() + " ....";
}

QString noQuotationHeader(qint64 quotationNo)
{
    return "QUOTATION NOT FOUND : " + QString::number(quotationNo) + " ....";
}

// Names both the code and the quotation, because the quotation row itself was found and just its
// tax code has no row in the tax table.
QString noTax(const QString &taxCode, qint64 quotationNo)
{
    return "TAX CODE " + taxCode.trimmed() + " OF QUOTATION NO : " + QString::number(quotationNo) +
           " NOT FOUND IN THE TAX MASTER ....";
}

} // namespace page_messages

// Input and style are copied into the page, so a caller's later change to its own DocumentInput
// does not reach a page already begun. The database handle is moved in, but it still refers to the
// same connection.
DocumentPage::DocumentPage(QSqlDatabase db, const DocumentInput &input, const PageStyle &style)
    : m_db(std::move(db)), m_input(input), m_style(style)
{
}

void DocumentPage::fail(const QString &reason)
{
    // The first reason is kept, as later ones would hide the cause. An empty reason gets a general
    // text because failed() just tests whether m_failure is empty: storing an empty one would let
    // the page carry on as if nothing had happened.
    if (m_failure.isEmpty())
        m_failure = reason.isEmpty() ? QString("THE DOCUMENT COULD NOT BE MADE ....") : reason;
}

// Does not check that the frame was closed, so frameEnd has to be called before it.
BuiltDocument DocumentPage::finished() const
{
    // Blocks may have stopped halfway through a table, so the lines written so far are dropped and
    // the text of the result stays empty.
    if (failed())
        return {Outcome::failed(m_failure), {}};
    return {Outcome::done(), m_lines.text()};
}

// ---- cell kinds ------------------------------------------------------------

QString DocumentPage::blockTable(const QString &id, const QString &extra) const
{
    // The extra attributes get a space in front to keep them apart from cellpadding: "height='48'"
    // ends the tag as cellpadding='0' height='48'>, while an empty extra ends it as
    // cellpadding='0'>. The caller has to write the closing table tag.
    return QString("<table border='3' cellspacing='0' style='border-collapse: collapse' bordercolor='%1'   "
                   "width='100%' id='%2' cellpadding='0'%3>")
        .arg(m_style.blockBorder, id, extra.isEmpty() ? QString() : " " + extra);
}

// The columns must equal the number of cells in the rows below, such as 4 for the label and value
// pairs of packageDetails or 12 for the hotels, or the bar does not span the table. With 1 the
// colspan is left out.
QStringList DocumentPage::titleBar(const QString &caption, int columns) const
{
    const QString span = columns > 1 ? QString(" colspan='%1'").arg(columns) : QString();
    return {"<tr>",
            QString("<td width='100%'%1 height='30' bgcolor='%2' ><b>").arg(span, m_style.titleBack),
            QString("<font face='Verdana' size='4' color='%1'>&nbsp;%2</font></b></td>")
                .arg(m_style.titleText, escaped(caption)),
            "</tr>"};
}

// The two lines make up one cell, with the bold tag opened in the first and closed in the second,
// so they have to stay together. The caller writes the row tags around it.
QStringList DocumentPage::labelCell(int width, const QString &caption) const
{
    return {QString("<td width='%1' height='19' bgcolor='%2' ><b>").arg(percent(width), m_style.labelBack),
            QString("<font face='Verdana' size='2'>&nbsp;%1</font></b></td>").arg(escaped(caption))};
}

// Escapes but does not trim, so form values must be trimmed by the caller, as packageDetails does.
// Unlike dataCell it sets no background.
QStringList DocumentPage::valueCell(int width, const QString &value) const
{
    return {QString("<td width='%1' height='19'>").arg(percent(width)),
            QString("<font face='Verdana' size='2'>&nbsp;%1</font></td>").arg(escaped(value))};
}

QString DocumentPage::columnHeader(int width, const QString &caption, bool leadingSpace, const QString &face) const
{
    // The space is a ready HTML entity and is joined to the caption after escaping; passed through
    // escaped() it would show up as text.
    return QString("<td width='%1' bgcolor='%2' align='center'><b><font face='%3' size='2'>%4%5</font></b></td>")
        .arg(percent(width), m_style.labelBack, face, leadingSpace ? kNbsp : QString(), escaped(caption));
}

QString DocumentPage::dataCell(int width, const QString &value) const
{
    // Both values go into a single arg() call, which fills the markers in one pass, so a name that
    // itself contains "%1" is printed as it stands.
    return QString("<td width='%1' bgcolor='#FFFFFF'><font face='Verdana' size='2'>&nbsp;%2</font></td>")
        .arg(percent(width), escaped(value));
}

QStringList DocumentPage::spacerRow()
{
    // This is a row of the frame table, so it belongs between blocks and not inside a block's own
    // table.
    return {"<tr>", "<td width='100%'>&nbsp;</td>", "</tr>"};
}

// Must be matched by closeFrameRow with the same flag, otherwise the div and center tags are left
// unbalanced.
QStringList DocumentPage::openFrameRow(bool centred)
{
    QStringList lines{"<tr>", "<td width='100%'>"};
    if (centred)
        lines << "<div align='center'>" << "<center>";
    return lines;
}

QStringList DocumentPage::closeFrameRow(bool centred)
{
    QStringList lines;
    // The tags close in the reverse of the order in which openFrameRow opened them.
    if (centred)
        lines << "</center>" << "</div>";
    return lines << "</td>" << "</tr>";
}

// ---- blocks ----------------------------------------------------------------

void DocumentPage::frameHead()
{
    if (failed())
        return;
    // The body, div, center and table tags stay open here for frameEnd to close; whatever is
    // written between the two must be whole rows of this table. The charset is utf-8, so the text
    // has to be stored or sent in that encoding.
    m_lines << "<html>" << "<head>"
            << "<meta http-equiv='Content-Language' content='en-us'>"
            << "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>"
            << "<title></title>" << "</head>" << "<body topmargin='0' leftmargin='0'>"
            << "<div align='center'>" << "<center>"
            << QString("<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                       "bordercolor='%1' width='100%' id='AutoNumber1'>")
                   .arg(m_style.frameBorder);
}

void DocumentPage::frameEnd()
{
    if (failed())
        return;
    m_lines << "</table>" << "</center>" << "</div>" << "</body>" << "</html>";
}

void DocumentPage::spacer()
{
    if (!failed())
        m_lines << spacerRow();
}

const company_profile::Profile *DocumentPage::company()
{
    // Only a profile that was found is kept, so banner and greeting share one read. After a
    // failure m_company stays empty, but both callers test failed() first and so do not ask again.
    // The pointer refers into this page and is valid only as long as the page lives.
    if (!m_company)
        m_company = required(company_profile::read(m_db), page_messages::noCompanyProfile());
    return m_company ? &*m_company : nullptr;
}

void DocumentPage::banner()
{
    if (failed())
        return;
    const company_profile::Profile *profile = company();
    if (!profile)
        return;
    m_lines << "<tr>" << "<td width='100%' height='111'>";
    if (profile->photoPath.isEmpty()) {
        QStringList address;
        // The address lines are escaped one by one before they are joined, because escaping the
        // joined text would turn the line breaks between them into visible tags.
        for (const QString &line : printed_profile::addressBlock(*profile))
            address << escaped(line);
        m_lines << "<p align='center'><b><font face='Verdana' size='4'>" + escaped(printed_profile::name(*profile)) +
                       "</font></b><br>"
                << "<font face='Verdana' size='2'>" + address.join("<br>") + "</font></td>";
    } else {
        // The profile holds the location without a file name, so the fixed name is added: "pics"
        // becomes "pics/compname.jpg".
        const QString picture = profile->photoPath + "/compname.jpg";
        m_lines << QString("<p align='center'><img border='0' src='%1' width='919' height='111'></td>")
                       .arg(escaped(picture));
    }
    m_lines << "</tr>";
}

void DocumentPage::greeting(const QStringList &closing)
{
    if (failed())
        return;
    const company_profile::Profile *profile = company();
    if (!profile)
        return;
    // The inner table is closed here but the outer cell and row are not. The closing lines are
    // added as markup, unescaped, and must end the font, bold and cell tags opened just before the
    // salutation, since the row's end tag follows directly.
    m_lines << "<tr>" << "<td width='100%'>"
            << QString("<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                       "bordercolor='%1' width='100%' id='AutoNumber9'>")
                   .arg(m_style.frameBorder)
            << "<tr>"
            << "<td width='100%'><b><font face='Verdana' size='2'><br><br><br>Dear Sir / Madam,<br>"
            << "Greetings from " + escaped(printed_profile::name(*profile)) + " !<br>" << closing << "</tr>"
            << "</table>";
    // "Package Details :" follows in the same frame cell; it closes the row.
}

// Opens no frame row of its own: it continues in the cell that greeting left open and closes that
// row at the end. Called without greeting before it, its table would stand outside a frame cell
// and its end tags would match nothing.
void DocumentPage::packageDetails(const DocumentContact &contact, const QStringList &firstRows)
{
    if (failed())
        return;
    const DocumentInput &in = m_input;
    // Makes one row of two label and value pairs, with widths 18 + 32 + 25 + 25 = 100 percent. The
    // rows passed in as firstRows must likewise fill four columns. Values are trimmed here because
    // they come from the form.
    const auto row = [this](const QString &leftLabel, const QString &leftValue, const QString &rightLabel,
                            const QString &rightValue) {
        return QStringList{"<tr>"} + labelCell(18, leftLabel) + valueCell(32, leftValue.trimmed()) +
               labelCell(25, rightLabel) + valueCell(25, rightValue.trimmed()) + QStringList{"</tr>"};
    };
    m_lines << "<div align='center'>" << "<center>" << blockTable("AutoNumber2", "height='48'")
            << titleBar("Package Details :", 4) << firstRows
            << row("Lead NO ", in.leadNo, "Quotation NO ", QString::number(in.quotationNo))
            << row("Enquiry /File NO ", in.fileNo, "Date ", document_formats::shortDate(in.docDate))
            << row("Name", contact.name, "No of Adults", in.adults)
            << row("Mobile NO", contact.mobile, "No of Child", in.children)
            << row("Email Address", contact.email, "Journey Start Dt", document_formats::shortDate(in.journeyStart))
            << row("Duration", in.duration, "Journey End Dt", document_formats::shortDate(in.journeyEnd))
            << "</table>" << closeFrameRow(true);
}

void DocumentPage::contactBlock(const QStringList &touristValue, const QStringList &middleRows)
{
    if (failed())
        return;
    m_lines << openFrameRow(false) << blockTable("AutoNumber8") << "<tr>" << labelCell(18, "Tourist Name")
            << touristValue << "</tr>" << middleRows;
    // The number is read after the table has been begun. If the consultant is missing the table
    // stays unfinished, which does no harm because a failed page's lines are not handed out.
    const std::optional<QString> mobile = required(document_reads::consultantMobile(m_db, m_input.consultantCode),
                                                   page_messages::noConsultant(m_input.consultantCode));
    if (!mobile)
        return;
    m_lines << "<tr>" << labelCell(18, "Emergency Contact Numbers")
            << QString("<td width='82%'>&nbsp;%1</td>").arg(escaped(*mobile)) << "</tr>" << "</table>"
            << closeFrameRow(false);
}

void DocumentPage::hotelBlock(bool similar)
{
    if (failed())
        return;
    const std::optional<QList<document_reads::HotelLine>> hotels =
        ifPresent(document_reads::hotelLines(m_db, m_input.quotationNo));
    // An empty optional means the read failed and the page has stopped; an empty list means the
    // quotation has no hotels. Both return before the spacer row, so no gap or bare heading is
    // left behind.
    if (!hotels || hotels->isEmpty())
        return;
    m_lines << spacerRow() << openFrameRow() << blockTable("AutoNumber4") << titleBar("Hotel Details :", 12) << "<tr>"
            << columnHeader(10, "Check-In", true) << columnHeader(10, "Check-Ot", true)
            << columnHeader(5, "Nts", true) << columnHeader(26, "Place", true) << columnHeader(25, "Hotel Name")
            << columnHeader(23, "Meal Plan") << columnHeader(10, "Rooms") << columnHeader(6, "SNG", false, "Verdana")
            << columnHeader(6, "Ext Bed") << columnHeader(5, "CWB") << columnHeader(5, "CNB")
            << columnHeader(8, "Room Type") << "</tr>";
    // With similar set, a hotel "Sea View" is printed as "Sea View / Similar". The plan and its
    // description share one cell: "CP" and "Breakfast" give "CP ( Breakfast ) ". The order of the
    // cells must follow the headings above.
    for (const document_reads::HotelLine &line : *hotels) {
        m_lines << "<tr>" << dataCell(10, document_formats::shortDate(line.checkIn))
                << dataCell(10, document_formats::shortDate(line.checkOut)) << dataCell(5, line.nights)
                << dataCell(26, line.place) << dataCell(25, similar ? line.hotelName + " / Similar" : line.hotelName)
                << dataCell(23, line.mealPlan + " ( " + line.planDesc + " ) ") << dataCell(10, line.rooms)
                << dataCell(6, line.singles) << dataCell(6, line.extraBeds) << dataCell(5, line.cwb)
                << dataCell(5, line.cnb) << dataCell(8, line.roomType) << "</tr>";
    }
    m_lines << "</table>" << closeFrameRow();
}

void DocumentPage::vehicleBlock()
{
    if (failed())
        return;
    const std::optional<QList<document_reads::VehicleLine>> vehicles =
        ifPresent(document_reads::vehicleLines(m_db, m_input.quotationNo));
    if (!vehicles || vehicles->isEmpty())
        return;
    // The fifth column is blank in both heading and rows, and brings the widths 5 + 22 + 43 + 10 +
    // 20 to 100 percent. The rate that vehicleLines also returns is not printed here.
    m_lines << spacerRow() << openFrameRow() << blockTable("AutoNumber5") << titleBar("Vehicle Details :", 5)
            << "<tr>" << columnHeader(5, "Sl No") << columnHeader(22, "Date") << columnHeader(43, "Vehicle Brand")
            << columnHeader(10, "No of Vehicle")
            << QString("<td width='20%' bgcolor='%1' align='center'>&nbsp;</td>").arg(m_style.labelBack) << "</tr>";
    // The serial is counted here in the order of the read, by tour date and then account code; it
    // is not a stored number.
    int serial = 1;
    for (const document_reads::VehicleLine &line : *vehicles) {
        m_lines << "<tr>" << dataCell(5, QString::number(serial++))
                << dataCell(22, document_formats::shortDate(line.start) + " - " + document_formats::shortDate(line.end))
                << dataCell(43, line.brand) << dataCell(10, line.vehicles)
                << "<td width='20%' bgcolor='#FFFFFF'>&nbsp;</td>" << "</tr>";
    }
    m_lines << "</table>" << closeFrameRow();
}

// The day number is the stored text, but the date is counted from the line's place in the list.
// For a journey starting on 10 March the third line has position 2 and gets 12 March, whatever its
// stored day says. A day "3" at "Lakeside" that is not date-wise gives "Day 3 : Lakeside".
QString DocumentPage::dayTitle(const document_reads::DayLine &day, int position, const DocumentInput &input)
{
    QString title = "Day " + day.day;
    if (input.dateWise)
        title += " ( " + document_formats::dateWiseDay(input.journeyStart.addDays(position)) + ") " + day.place;
    else
        title += " : " + day.place;
    // Only a capital "Y" shows the figure. It is added as stored, so distance "120" and hours "4"
    // append " KM :120 HRS :4".
    if (day.showDistance == "Y")
        title += " KM :" + day.distance;
    if (day.showHours == "Y")
        title += " HRS :" + day.hours;
    return title;
}

// Unlike the hotel, vehicle, cost and note blocks it puts no spacer row in front of itself, so a
// caller wanting a gap has to call spacer() first.
void DocumentPage::itineraryBlock()
{
    if (failed())
        return;
    const std::optional<QList<document_reads::DayLine>> days =
        ifPresent(document_reads::dayLines(m_db, m_input.itineraryNo, m_input.quotationNo));
    if (!days || days->isEmpty())
        return;
    m_lines << openFrameRow() << blockTable("AutoNumber3", "height='90'")
            << titleBar(m_input.itineraryName.trimmed() + " :");
    // Each day takes two rows of one cell, a shaded title and then the description, which is why
    // the title bar needs no colspan. The index is passed on because dayTitle works out the date
    // from it.
    for (int position = 0; position < days->size(); ++position) {
        const document_reads::DayLine &day = days->at(position);
        m_lines << "<tr>"
                << QString("<td width='100%' height='19' bgcolor='%1' ><b><font face='Verdana' size='2'>&nbsp;%2"
                           "</font></b></td>")
                       .arg(m_style.labelBack, escaped(dayTitle(day, position, m_input)))
                << "</tr>" << "<tr>"
                << QString("<td width='100%' height='19'><p style='margin: 0 5'><font face='Verdana' size='2'>&nbsp;"
                           "%1</font></td>")
                       .arg(escaped(day.description))
                << "</tr>";
    }
    m_lines << "</table>" << closeFrameRow();
}

void DocumentPage::packageCostBlock()
{
    if (failed())
        return;
    const std::optional<document_reads::HeaderFigures> header =
        required(document_reads::headerFigures(m_db, m_input.docCode, m_input.quotationNo),
                 page_messages::noQuotationHeader(m_input.quotationNo));
    if (!header)
        return;
    // The header read succeeds even when the tax row is missing, so this has to be tested apart.
    // Going on would print the cost with a blank tax name.
    if (!header->taxFound) {
        fail(page_messages::noTax(header->taxCode, m_input.quotationNo));
        return;
    }
    // Joins the total, percent and tax name: a percent of 5 and the name "GST" put " ( 5% GST )"
    // after the formatted grand total.
    const QString cost = document_formats::amount(header->grandTotal) + " ( " + header->taxPer + "% " +
                         header->taxName + " )";
    m_lines << spacerRow() << openFrameRow() << blockTable("AutoNumber6") << "<tr>"
            << QString("<td width='19%' bgcolor='%1'>&nbsp;<b><font face='Verdana' size='4' color='%2'>Package Cost :"
                       "</font></b></td>")
                   .arg(m_style.titleBack, m_style.titleText)
            << QString("<td width='81%'>&nbsp;<b><font face='Verdana' size='5' color='#FF0000'>%1</font></b></td>")
                   .arg(escaped(cost))
            << "</tr>" << "</table>" << closeFrameRow();
}

void DocumentPage::noteBlock(const QString &caption, const ReadResult<QString> &note, NoteCell cell)
{
    if (failed())
        return;
    // A note with no row is left out altogether, while a row with no text still gives the title
    // bar and an empty cell. A failed read stops the page.
    const std::optional<QString> text = ifPresent(note);
    if (!text)
        return;
    // NoMargin is the case named in neither test: it falls through to left alignment and zero
    // margins.
    const QString align = cell == NoteCell::Centred ? "center" : "left";
    const QString margin = cell == NoteCell::SideMargin ? "margin: 0 5" : "margin-top: 0; margin-bottom: 0";
    m_lines << spacerRow() << openFrameRow() << blockTable("AutoNumber7") << titleBar(caption) << "<tr>"
            << QString("<td width='100%' bordercolorlight='#FFFFFF' bordercolor='#FFFFFF' align='%1' bgcolor='%2' >")
                   .arg(align, m_style.labelBack)
            << QString("<p style='%1'><font face='Verdana' size='2'>%2</font></td>")
                   .arg(margin, html_text::noteHtml(*text))
            << "</tr>" << "</table>" << closeFrameRow();
}

void DocumentPage::quotationNoteBlock(const QString &caption, const QString &code, NoteCell cell)
{
    // The test is needed although noteBlock repeats it, because the read is an argument and would
    // run before noteBlock is entered, querying the database for a page that has already stopped.
    if (!failed())
        noteBlock(caption, document_reads::quotationNote(m_db, m_input.itineraryNo, m_input.quotationNo, code), cell);
}

void DocumentPage::itineraryNoteBlock(const QString &caption, const QString &code, NoteCell cell)
{
    // Reads the note kept under the itinerary alone, where quotationNoteBlock takes the one kept
    // for this quotation.
    if (!failed())
        noteBlock(caption, document_reads::itineraryNote(m_db, m_input.itineraryNo, code), cell);
}

void DocumentPage::itineraryNoteBlocks(const QList<MasterNote> &notes)
{
    // Notes without a row are skipped, and after a failed read the remaining turns do nothing.
    for (const MasterNote &note : notes)
        itineraryNoteBlock(note.caption, note.code);
}

void DocumentPage::packagePolicyBlocks()
{
    // The codes are the lookup keys in the notes table. A mistyped one raises no error: the read
    // finds no row and the policy silently drops out of the document.
    itineraryNoteBlocks({{"Documents Required :", "ITN_DOCS"},
                         {"Booking Policy :", "ITN_BOOKING"},
                         {"Cancellation Policy :", "ITN_CNCL"},
                         {"Important Guidelines :", "ITN_CHILD"},
                         {"Hotel Policy :", "ITN_HOTEL"},
                         {"Vehicle Policy :", "ITN_CAB"},
                         {"General Policy :", "ITN_GENERAL"}});
}
