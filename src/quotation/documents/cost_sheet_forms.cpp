/*
 * Writes the two blank forms as lists of HTML lines, each wrapped in its own frame row so that the
 * caller can append it to the page as it is. Small helpers make the table tag and the cells, and
 * the loops walk fixed lists of widths, captions and rows. Widths and captions are paired by
 * position, so a column added to one list must be added to the other. The texts are constants
 * written into the markup without escaping.
 */
#include "quotation/documents/cost_sheet_forms.h"
#include "quotation/documents/document_page.h"

namespace cost_sheet_forms {

namespace {

// `extra` is pasted straight after the last attribute, so it must start with a blank, as "
// height='403'" does.
QString table(const QString &border, const QString &id, const QString &extra = {})
{
    return QString("<table border='3' cellspacing='0' style='border-collapse: collapse' bordercolor='%1' "
                   "width='100%' id='%2' cellpadding='0'%3>")
        .arg(border, id, extra);
}

QString header(const QString &width, const QString &caption)
{
    return QString("<td width='%1' align='center'><b><font face='Arial' size='2'>%2</font></b></td>").arg(width, caption);
}

// One entry of the cost grid: "*" before bold text, "|" where the file breaks
// the entry over two lines; empty for a blank cell.
QStringList entryCell(const QString &width, int height, const QString &entry)
{
    const QString open = QString("<td width='%1' height='%2'>").arg(width).arg(height);
    // A non-breaking space gives the blank cell some content, as in blankCell().
    if (entry.isEmpty())
        return {open + "&nbsp;</td>"};
    const bool bold = entry.startsWith('*');
    // "*ELEPHANT|SAFARI" loses its star and becomes the lines "ELEPHANT" and "SAFARI", the first
    // carrying the opening tags and the last the closing ones. Without a "|" there is one part,
    // which gets both.
    QStringList parts = (bold ? entry.mid(1) : entry).split('|');
    parts.first().prepend(open + "<font face='Verdana' size='2'>" + (bold ? "<b>" : ""));
    parts.last().append(QString(bold ? "</b>" : "") + "</font></td>");
    return parts;
}

QString blankCell(const QString &width, int height)
{
    return QString("<td width='%1' height='%2'>&nbsp;</td>").arg(width).arg(height);
}

// One row of the grid: the entries for its three captioned columns, in the notation entryCell()
// reads, and the height shared by its seven cells. The entries must be valid HTML as they stand.
struct GridRow {
    const char *hotel;
    const char *vehicle;
    const char *other;
    int height;
};

// The grid's numbering and repetitions are part of the form.
const GridRow kGrid[] = {
    {"1.", "1.", "*JEEP SAFARI", 29},        {"2.", "2.", "*ELEPHANT|SAFARI", 29},
    {"3.", "3.", "*ADDITIONAL|SAFARI", 32},  {"4.", "4.", "*ADDITIONAL|SAFARI", 32},
    {"5.", "5.", "*ADDITIONAL|SAFARI", 32},  {"6.", "6.", "*RAFTING", 29},
    {"7.", "7.", "*TREKKING", 29},           {"8.", "*PARKING", "*NATURE WALK", 29},
    {"9.", "1.", "*ENTRY FEES", 29},         {"10.", "2.", "*NP ENTRY FEE", 29},
    {"11.", "3.", "*NP ENTRY FEE", 30},      {"12.", "4.", "*RIVER CRUISE|/ BOATING", 30},
    {"*ROOM UP GRADE", "*MISC EXPENSE", "*ILP/RAP", 30},
    {"1.", "1.", "*ILP/RAP", 30},            {"2.", "2.", "*ILP/RAP", 30},
    {"3.", "3.", "*TOUR LEADER", 30},        {"4.", "4.", "1. LOCAL", 30},
    {"5.", "5.", "2. OUTSTATION(N)", 30},    {"6.", "6.", "3. OT (AR/NG)", 30},
    {"7.", "7.", "*LOCAL GUIDE", 30},        {"8.", "8.", "1.", 30},
    {"*TL ROOM", "9.", "2.", 30},            {"1.", "10.", "3.", 30},
    {"2.", "11.", "", 30},                   {"3.", "12.", "", 30},
    {"4.", "13.", "", 30},                   {"5.", "14.", "", 30},
    {"6.", "15.", "", 30},                   {"7.", "16.", "", 30},
    {"*ADDITIONAL|MEALS", "17.", "", 30},    {"1.", "", "", 30},
    {"2.", "", "", 30},                      {"3.", "", "", 30},
    {"4.", "", "", 30},                      {"5.", "", "", 30},
    {"6.", "", "", 30},                      {"7.", "", "", 30},
};

} // namespace

QStringList ledger(const QString &border)
{
    // The left half takes 13+13+12+12 = 50%, the divider 1% and the right half 13+12+12+12 = 49%,
    // which agrees with the spans of the two LEDGER headings.
    const QStringList widths = {"13%", "13%", "12%", "12%", "1%", "13%", "12%", "12%", "12%"};
    const QStringList captions = {"DATE", "CREDIT", "DEBIT", "REMARKS", "", "DATE", "CREDIT", "DEBIT", "REMARK"};
    QStringList lines = DocumentPage::openFrameRow();
    lines << table(border, "AutoNumber9") << "<tr>"
          << "<td width='50%' colspan='4' align='center'><b><font face='Verdana'>LEDGER</font></b></td>"
          << "<td width='1%'>&nbsp;</td>"
          << "<td width='49%' colspan='4' align='center'><b><font face='Verdana'>LEDGER</font></b></td>" << "</tr>"
          << "<tr>";
    // The empty caption marks the narrow divider between the halves; it gets a plain blank cell
    // instead of a heading.
    for (int i = 0; i < widths.size(); ++i)
        lines << (captions[i].isEmpty() ? QString("<td width='1%'>&nbsp;</td>") : header(widths[i], captions[i]));
    lines << "</tr>";
    // Rows 0 to 10 inclusive make the eleven blank ones.
    for (int row = 0; row <= 10; ++row) {
        lines << "<tr>";
        for (const QString &width : widths)
            lines << blankCell(width, 30);
        lines << "</tr>";
    }
    return lines << "</table>" << DocumentPage::closeFrameRow();
}

QStringList costGrid(const QString &border)
{
    // Five columns of 14% and two of 15% make 100%. Columns 0, 3 and 5 take the grid's entries,
    // and the other four stay blank for writing in.
    const QStringList widths = {"14%", "14%", "14%", "14%", "14%", "15%", "15%"};
    QStringList lines = DocumentPage::openFrameRow();
    lines << table(border, "AutoNumber10", " height='403'") << "<tr>";
    const QStringList captions = {"HOTEL", "AMOUNT", "KITCHEN SPACE", "VEHICLE ESTIMATE", "AMOUNT", "OTHR COST", "AMOUNT"};
    for (int i = 0; i < captions.size(); ++i)
        lines << QString("<td width='%1' height='32' align='center'><b><font face='Arial' size='2'>%2</font></b></td>")
                     .arg(widths[i], captions[i]);
    lines << "</tr>";
    // The first row gives "1." under HOTEL, "1." under VEHICLE ESTIMATE and a bold JEEP SAFARI
    // under OTHR COST, all 29 high. Near the end the vehicle and other entries run out and
    // entryCell() writes blanks, so each row still has seven cells.
    for (const GridRow &row : kGrid) {
        lines << "<tr>" << entryCell(widths[0], row.height, row.hotel) << blankCell(widths[1], row.height)
              << blankCell(widths[2], row.height) << entryCell(widths[3], row.height, row.vehicle)
              << blankCell(widths[4], row.height) << entryCell(widths[5], row.height, row.other)
              << blankCell(widths[6], row.height) << "</tr>";
    }
    return lines << "</table>" << DocumentPage::closeFrameRow();
}

} // namespace cost_sheet_forms
