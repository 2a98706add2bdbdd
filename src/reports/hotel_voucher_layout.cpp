/*
 * Builds the HTML body of each hotel voucher from texts already prepared by the read, and gathers
 * the bodies into one report. A body is the heading followed by the hotel, guest, stay and closing
 * blocks, each closing the tables it opens. Captions are fixed wording, while voucher values go
 * through report_html::text before they join the HTML.
 */
#include "reports/hotel_voucher_layout.h"

namespace {

using report_html::text;

// Adds no escaping of its own, so a stored value has to be wrapped as bold(text(value)), as
// hotelBlock does.
QString bold(const QString &caption)
{
    return "<b>" + caption + "</b>";
}

// A caption and its value on the left, another pair on the right.
QString detailRow(const QString &leftCaption, const QString &leftValue, const QString &rightCaption = {},
                  const QString &rightValue = {})
{
    // The four texts go into one arg call, which fills the places in a single pass; with chained
    // calls a value containing %3 would be taken for a place to fill. The widths 18, 44, 14 and 24
    // add up to 100 percent.
    return QString("<tr><td width=\"18%\">%1</td><td width=\"44%\">%2</td>"
                   "<td width=\"14%\" align=\"right\">%3</td><td width=\"24%\">%4</td></tr>")
        .arg(bold(leftCaption), text(leftValue), bold(rightCaption), text(rightValue));
}

QString hotelBlock(const HotelVoucher &v)
{
    return "<p style=\"margin-top: 6px;\">" + bold("TO,") + "<br>" + bold("RECEPTION DESK") + "<br>" +
           bold(text(v.hotelName)) + "<br>" + bold(text(v.hotelAddress)) + "</p>" +
           "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr><td width=\"18%\">" +
           bold("CONTACT NO :") + "</td><td>" + bold(text(v.hotelMobiles)) + "</td></tr></table><hr>";
}

QString guestBlock(const HotelVoucher &v)
{
    // The pax row is written out because its second cell holds the pax count and then the child
    // caption and count. It keeps the four columns of detailRow, so the right-hand pairs stay
    // aligned.
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">" +
           detailRow("GUEST NAME", v.touristName, "QUOT NO :", v.quotationNo) +
           QString("<tr><td>%1</td><td>%2&nbsp;&nbsp;&nbsp;&nbsp;%3 %4</td><td align=\"right\">%5</td><td>%6</td></tr>")
               .arg(bold("NO. OF PAX :"), text(v.pax), bold("CHILD :"), text(v.children), bold("QUOT DT :"),
                    text(v.quotationDate)) +
           detailRow("CHECK IN DT :", v.checkIn, "LEAD NO :", v.leadNo) +
           detailRow("CHECK OT DT :", v.checkOut, "FILE NO :", v.fileNo) + detailRow("NO. OF NIGHTS :", v.nights) +
           "</table><hr>";
}

// The stay in a box: meal plan, room type, then the counts under their captions.
QString stayBlock(const HotelVoucher &v)
{
    // The counts must stand in the order of the captions below, since the two rows match only by
    // position: the fourth count, childrenWithBed, falls under CWB. There are five of each, which
    // is why the meal plan and room type values span four columns after their caption.
    const QString counts[] = {v.rooms, v.singleRooms, v.extraBeds, v.childrenWithBed, v.childrenNoBed};
    QString captionRow = "<tr>";
    for (const char *caption : {"NO. OF ROOMS", "SINGLE ROOM", "EXTRA BED / MATTRESS", "CWB", "CNB"})
        captionRow += "<td>" + bold(caption) + "</td>";
    QString countRow = "<tr>";
    for (const QString &count : counts)
        countRow += "<td>" + text(count) + "</td>";
    return "<table width=\"85%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
           "style=\"border-collapse: collapse; border-color: #000000;\">"
           "<tr><td width=\"18%\">" +
           bold("MEAL PLAN :") + "</td><td colspan=\"4\">" + text(v.mealPlan) + "</td></tr>" + "<tr><td>" +
           bold("ROOM TYPE :") + "</td><td colspan=\"4\">" + text(v.roomType) + "</td></tr>" + captionRow +
           "</tr>" + countRow + "</tr></table>";
}

QString closingBlock(const HotelVoucher &v)
{
    return "<p style=\"margin-top: 8px;\">" + bold("PLEASE PROVIDE THE SERVICES AS PER ABOVE MENTIONED DETAILS") +
           "</p><table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr><td width=\"10%\" valign=\"top\">" +
           bold("NOTES :") + "</td><td>" + text(v.remarks) + "</td></tr></table>" +
           "<p align=\"right\" style=\"margin-top: 48px;\">" + bold("FOR FURTHER DETAILS") + "<br>" +
           text(v.consultantName) + "<br>" + text(v.consultantMobile) + "</p>";
}

} // namespace

QString hotelVoucherHtml(const HotelVoucher &voucher)
{
    return "<p align=\"center\" style=\"font-family: 'Bookman Old Style'; font-size: 12pt; font-weight: 600;\">"
           "HOTEL VOUCHER</p>" +
           hotelBlock(voucher) + guestBlock(voucher) + stayBlock(voucher) + closingBlock(voucher);
}

ReportDocument hotelVoucherReport(const QList<HotelVoucher> &vouchers, const ReportLetterhead &letterhead)
{
    QStringList groups;
    for (const HotelVoucher &voucher : vouchers)
        groups << hotelVoucherHtml(voucher);
    return ReportDocument("HOTEL VOUCHER", letterhead, groups);
}
