#pragma once
#include "db/outcome.h"
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A printed report: HTML laid out by QTextDocument, one group (one voucher,
// one invoice) after another, each beginning a new page under the firm's
// letterhead. Fields are flowing text, so a long value grows its field.

// The firm's logo and the lines of its address at the top of every group,
// and its name as the documents sign for it.
struct ReportLetterhead {
    QImage logo;        // none when null
    QStringList lines;  // plain text, escaped when laid out
    QString firm;       // plain text, as the company's profile holds it
};

class ReportDocument {
public:
    // `groups`: the HTML of each group's body, its stored values already escaped.
    ReportDocument(QString title, ReportLetterhead letterhead, QStringList groups);

    const QString &title() const { return m_title; }
    qsizetype groupCount() const { return m_groups.size(); }

    // The report laid out as one document, ready to be printed.
    std::unique_ptr<QTextDocument> layout() const;
    // Paints the report on a printer or PDF writer, page by page; false when
    // the device cannot be painted on.
    bool print(QPagedPaintDevice *device) const;
    // Writes the report as a PDF file of A4 pages.
    Outcome writePdf(const QString &path) const;

private:
    QString letterheadHtml() const;

    QString m_title;
    ReportLetterhead m_letterhead;
    QStringList m_groups;
};

namespace report_html {

// A stored value as report text: escaped, its line breaks kept.
QString text(const QString &value);

// Written into a group's HTML, lays the letterhead out once more at that
// place: a second copy of a document on the same page has its own.
inline constexpr const char *kLetterheadAgain = "<!--vanteo-letterhead-->";

} // namespace report_html
