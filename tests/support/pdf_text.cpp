/*
 * Runs poppler's command-line tools on a PDF and sorts their output by page. A tool that cannot
 * start, fails or takes over 60 seconds gives an empty list.
 */
#include "support/pdf_text.h"
#include <QProcess>
#include <QRegularExpression>

QStringList pdfPages(const QString &path)
{
    QProcess tool;
    tool.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // the text after the last page break
    return pages;
}

QList<int> pdfPicturesPerPage(const QString &path)
{
    QProcess tool;
    tool.start("pdfimages", {"-list", path});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    QList<int> perPage;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n');
    // Counts rows of type "image" only; the heading and mask rows do not match.
    static const QRegularExpression row(R"(^\s*(\d+)\s+\d+\s+image\b)");
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        const int page = match.captured(1).toInt();
        // A first row for page 3 grows the list to 0, 0, 0, then its last entry becomes 1.
        while (perPage.size() < page)
            perPage << 0;
        ++perPage[page - 1];
    }
    return perPage;
}
