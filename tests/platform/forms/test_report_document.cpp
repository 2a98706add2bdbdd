#include "platform/report_document.h"
#include "support/pdf_text.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ReportLetterhead letterhead()
{
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    return {logo, {"QUORVELIN TOURS", "COCHIN", "KERALA"}};
}

QString group(const QString &title, const QString &value)
{
    return "<p><b>" + title + "</b></p><p>" + report_html::text(value) + "</p>";
}

} // namespace

TEST(ReportDocument, EachGroupBeginsAPageUnderTheLetterhead)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    const ReportDocument report("HOTEL VOUCHER", letterhead(),
                                {group("FIRST", "Tea <&\"> County"), group("SECOND", "two"), group("THIRD", "three")});
    const Outcome written = report.writePdf(pdf);
    ASSERT_TRUE(written.ok) << written.error.toStdString();

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const char *titles[] = {"FIRST", "SECOND", "THIRD"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pages[i].contains(titles[i])) << i;
        EXPECT_TRUE(pages[i].contains("QUORVELIN TOURS")) << i;
        EXPECT_TRUE(pages[i].contains("KERALA")) << i;
    }
    EXPECT_TRUE(pages[0].contains("Tea <&\"> County")) << "stored text shown as typed";
    EXPECT_EQ(pdfPicturesPerPage(pdf), (QList<int>{1, 1, 1})) << "the logo on every page";
}

TEST(ReportDocument, LongTextGrowsItsFieldAndKeepsLineBreaks)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QString("REMARK LINE %1").arg(i);
    const ReportDocument report("NOTES", {}, {group("LONG", lines.join("\r\n")), group("NEXT", "short")});
    ASSERT_TRUE(report.writePdf(pdf).ok);

    const QStringList pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 3) << "the long group runs over, the next still starts a page";
    const QString all = pages.join('\n');
    EXPECT_TRUE(all.contains("REMARK LINE 1\n")) << "each stored line on a line of its own";
    EXPECT_TRUE(all.contains("REMARK LINE 120"));
    EXPECT_TRUE(pages.last().contains("NEXT"));
    EXPECT_FALSE(pages[pages.size() - 2].contains("NEXT"));
}

TEST(ReportDocument, AFailedWriteIsReported)
{
    QTemporaryDir folder;
    const ReportDocument report("R", {}, {group("ONE", "1")});
    const Outcome written = report.writePdf(folder.filePath("no/such/folder/report.pdf"));
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.error.startsWith("The PDF file could not be written: ")) << written.error.toStdString();
}
