/*
 * Supplies small HTML pieces that the voucher layouts join as text, such as headings, stamps and
 * caption rows. Stored values are escaped here, while captions and styles go in unchanged.
 */
#include "reports/posting_report_parts.h"
#include "platform/report_document.h"

namespace posting_report {

QString firmName(const QString &companyName)
{
    // Upper case comes before escaping, because the reverse would also change the letters of the
    // escape codes.
    return report_html::text(companyName.trimmed().toUpper());
}

QString firmStamp()
{
    return "<p align=\"center\" style=\"font-family: 'Bookman Old Style'; font-size: 36pt; font-weight: 600; "
           "color: #E0E0E0; margin-top: 4px; margin-bottom: 4px;\">ZEVU VANTEO</p>";
}

QString statusStamp(const QString &message)
{
    if (message.isEmpty())
        return QString();
    return "<p align=\"center\" style=\"font-family: 'Bookman Old Style'; font-size: 20.25pt; font-weight: 600; "
           "color: #C0C0C0; margin-top: 2px; margin-bottom: 2px;\">" +
           report_html::text(message) + "</p>";
}

QString heading(const QString &text, const QString &style)
{
    // The style sits inside double quotes, so font names in it need single quotes.
    return "<p align=\"center\" style=\"" + style + "\">" + report_html::text(text) + "</p>";
}

QString rowsBegin()
{
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">";
}

QString rowsEnd()
{
    return "</table>";
}

QString row(const QString &caption, const QString &value)
{
    // The caption is not escaped, so it must be ready HTML.
    return "<tr><td width=\"18%\" valign=\"top\">" + caption + "</td><td valign=\"top\">" +
           report_html::text(value) + "</td></tr>";
}

} // namespace posting_report
