/*
 * Escapes values for HTML and joins page fragments into one text.
 */
#include "quotation/documents/html_text.h"

namespace html_text {

QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // A single pass, so the & of an entity just written is not escaped again.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

QString noteHtml(const QString &note)
{
    // Escaping comes first; otherwise the inserted break tags would be escaped too.
    return escaped(note.trimmed()).replace("\r\n", "<br>");
}

QString Lines::text() const
{
    QString out;
    for (const QString &line : m_lines)
        out += line + "\r\n";
    return out;
}

} // namespace html_text
