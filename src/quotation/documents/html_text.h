#pragma once
#include <QString>
#include <QStringList>

// Text of the HTML documents. Every value from the form or the database goes
// in escaped, so a name holding < & " ' shows as typed and cannot change the page.
namespace html_text {

// The value with & < > " ' written as entities; line breaks stay as they are
// (a browser runs them together).
QString escaped(const QString &value);

// A note as the note blocks show it: trimmed, escaped, each CR LF a "<br>"
// (a lone LF stays as it is).
QString noteHtml(const QString &note);

// The page as written: one fragment a line, each line ended by CR LF.
class Lines {
public:
    Lines &operator<<(const QString &line)
    {
        m_lines << line;
        return *this;
    }
    Lines &operator<<(const QStringList &lines)
    {
        m_lines << lines;
        return *this;
    }
    QString text() const;

private:
    QStringList m_lines;
};

} // namespace html_text
