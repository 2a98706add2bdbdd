#include "platform/report_document.h"
#include "db/owner_only_file.h"
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <utility>

namespace {

const QUrl kLogo("vanteo://report-logo");

// The logo's box at the top left of each group, in the document's pixels
// (96 to the inch): two inches by four fifths of an inch.
constexpr int kLogoWidth = 192;
constexpr int kLogoHeight = 77;

QSize logoSize(const QImage &logo)
{
    return logo.size().scaled(kLogoWidth, kLogoHeight, Qt::KeepAspectRatio);
}

} // namespace

ReportDocument::ReportDocument(QString title, ReportLetterhead letterhead, QStringList groups)
    : m_title(std::move(title)), m_letterhead(std::move(letterhead)), m_groups(std::move(groups))
{
}

QString ReportDocument::letterheadHtml() const
{
    QString logo;
    if (!m_letterhead.logo.isNull()) {
        const QSize size = logoSize(m_letterhead.logo);
        logo = QString("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                   .arg(kLogo.toString())
                   .arg(size.width())
                   .arg(size.height());
    }
    QStringList lines;
    for (const QString &line : m_letterhead.lines)
        lines << report_html::text(line);
    return QString("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                   "<td width=\"%1\" valign=\"top\">%2</td>"
                   "<td valign=\"top\" style=\"font-family: Verdana; font-size: 9.75pt;\">%3</td>"
                   "</tr></table><hr>")
        .arg(kLogoWidth + 12)
        .arg(logo, lines.join("<br>"));
}

std::unique_ptr<QTextDocument> ReportDocument::layout() const
{
    auto document = std::make_unique<QTextDocument>();
    QFont font("Arial");
    font.setPointSizeF(8.25);
    document->setDefaultFont(font);
    document->setMetaInformation(QTextDocument::DocumentTitle, m_title);
    if (!m_letterhead.logo.isNull())
        document->addResource(QTextDocument::ImageResource, kLogo, QVariant::fromValue(m_letterhead.logo));

    const QString head = letterheadHtml();
    QTextCursor cursor(document.get());
    for (qsizetype i = 0; i < m_groups.size(); ++i) {
        if (i > 0) {
            // A block of its own that starts the next page.
            QTextBlockFormat breakBefore;
            breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(breakBefore);
        }
        cursor.insertHtml(head + QString(m_groups.at(i)).replace(report_html::kLetterheadAgain, head));
    }
    return document;
}

bool ReportDocument::print(QPagedPaintDevice *device) const
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // Laid out for the device itself, so that fonts, pictures and lengths take
    // its resolution; the device's page margins frame the report.
    std::unique_ptr<QTextDocument> document = layout();
    document->documentLayout()->setPaintDevice(device);
    document->setDocumentMargin(0);
    const QSizeF page(device->width(), device->height());
    document->setPageSize(page);
    for (int i = 0; i < document->pageCount(); ++i) {
        if (i > 0)
            device->newPage();
        painter.save();
        painter.translate(0, -page.height() * i);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page.height() * i), page);
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return true;
}

Outcome ReportDocument::writePdf(const QString &path) const
{
    // Written under a temporary name and put in place whole, so that a failed
    // run leaves an earlier file as it was; owner-only, as it holds the
    // customers' names and amounts.
    QString error;
    const bool written = owner_only_file::write(path, [this](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setTitle(m_title);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        return print(&writer);
    }, &error);
    if (!written)
        return Outcome::failed("The PDF file could not be written: " + (error.isEmpty() ? path : error));
    return Outcome::done();
}

namespace report_html {

QString text(const QString &value)
{
    QString escaped = value.toHtmlEscaped();
    escaped.replace("\r\n", "<br>").replace('\r', "<br>").replace('\n', "<br>");
    return escaped;
}

} // namespace report_html
