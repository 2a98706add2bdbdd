/*
 * Writes small reports to PDF files in a temporary folder and reads their text, pictures and file
 * modes back. The groups come from group() and the optional heading from letterhead(). The checks
 * cover page breaks, escaping and line breaks, and then what a failed write reports and leaves on
 * disk.
 */
#include "platform/report_document.h"
#include "support/file_size_limit.h"
#include "support/pdf_text.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The plain filled logo gives each page one picture to count, and the three lines give text to
// search for.
ReportLetterhead letterhead()
{
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    return {logo, {"QUORVELIN TOURS", "COCHIN", "KERALA"}};
}

// Only the value is escaped. The title goes into the HTML as it is, so it must not contain markup
// characters.
QString group(const QString &title, const QString &value)
{
    return "<p><b>" + title + "</b></p><p>" + report_html::text(value) + "</p>";
}

} // namespace

TEST(ReportDocument, EachGroupBeginsAPageUnderTheLetterhead)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("report.pdf");
    // The first value holds characters that HTML would read as markup, so it comes back whole only
    // if it was escaped.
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
    // At least two pages for the 120 lines and one for the short group.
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

// A PDF carries the customers' names and amounts: readable by its owner only,
// one an earlier version left readable by everyone included. On a disk that
// was full when the write began the write's own reason is told, and the file
// before it is kept.
TEST(ReportDocument, APdfIsOwnerOnlyAndAFullDiskIsToldAsSuch)
{
    // With this mask a new file would normally get mode 0644, so finding 0600 shows that the
    // writer sets the mode itself. The mask belongs to the whole process, so the old one is kept
    // to be put back.
    const mode_t previous = ::umask(022);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("invoice.pdf");
    const auto modeOf = [](const QString &path) {
        struct stat info {};
        // A failed stat gives -1, which equals no file mode.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    ASSERT_TRUE(ReportDocument("R", {}, {group("ONE", "1")}).writePdf(pdf).ok);
    EXPECT_EQ(modeOf(pdf), 0600);
    ASSERT_TRUE(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(ReportDocument("R", {}, {group("TWO", "2")}).writePdf(pdf).ok);
    EXPECT_EQ(modeOf(pdf), 0600);
    QFile before(pdf);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();

    Outcome written;
    {
        // The inner block ends the limit before the files are examined. A limit of 0 bytes takes
        // the part of the full disk, which is why EFBIG is the reason expected.
        const FileSizeLimit full(0);
        written = ReportDocument("R", letterhead(), {group("THREE", "3")}).writePdf(pdf);
    }
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error.toStdString(), std::string("The PDF file could not be written: ") + std::strerror(EFBIG));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), kept);
    // Hidden files are listed too, so a partly written temporary file would show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"invoice.pdf"});
    ::umask(previous);
}
