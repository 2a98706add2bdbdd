/*
 * Runs inlinePictures over small HTML pages and checks the four things it hands back: the
 * rewritten page, the picture parts, the sources left out and the charset. The fixture writes two
 * picture files into a temporary folder, and most tests pass that folder as the base for relative
 * sources. The web test serves the same folder over HTTP and passes an empty base instead.
 */
#include "platform/inline_pictures.h"
#include "support/mail_test_server.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InlinePicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The subfolder must exist before write() runs, since QFile::open creates files but no
        // folders.
        ASSERT_TRUE(QDir(folder.path()).mkpath("pics"));
        write("pics/compname.jpg", banner);
        write("logo.png", logo);
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        // A failure here leaves only write(), but gtest then skips the test body because the fatal
        // failure happened during SetUp.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    // The length is passed explicitly: 4 escaped bytes, a blank and 6 letters make 11. The blank
    // also ends the last hex escape, which would otherwise swallow the letters "ba".
    const QByteArray banner = QByteArray("\xFF\xD8\xFF\xE0 banner", 11);
    const QByteArray logo = QByteArray("\x89PNG\r\n\x1a\n logo", 13);
};

} // namespace

TEST_F(InlinePicturesTest, EachSourceBecomesOneRelatedPartNamedByContentId)
{
    // The sources cover single quotes, an upper-case tag with a file URL, no quotes at all, and
    // two kinds that need no file.
    const QByteArray page = "<html><body>"
                            "<img border='0' src='pics/compname.jpg' width='919'>"
                            "<IMG SRC=\"file://" + QFile::encodeName(folder.filePath("logo.png")) + "\">"
                            "<img src=pics/compname.jpg>"
                            "<img src=\"cid:kept@elsewhere\"><img src=\"data:image/png;base64,AAAA\">"
                            "</body></html>";
    const InlinedPage inlined = inlinePictures(page, folder.path());
    ASSERT_TRUE(inlined.outcome.ok) << inlined.outcome.error.toStdString();
    ASSERT_EQ(inlined.pictures.size(), 2) << "one part per distinct source";
    const MailPicture &first = inlined.pictures[0];
    const MailPicture &second = inlined.pictures[1];
    EXPECT_EQ(first.data, banner);
    EXPECT_EQ(first.fileName, "compname.jpg");
    EXPECT_EQ(first.mimeType, "image/jpeg");
    EXPECT_EQ(second.data, logo);
    EXPECT_EQ(second.mimeType, "image/png");
    EXPECT_NE(first.contentId, second.contentId);

    const QString html = QString::fromUtf8(inlined.html);
    // Three tags name a file but two of them share one, so the first id stands twice in the page
    // and the second once.
    EXPECT_EQ(html.count("\"cid:" + first.contentId + "\""), 2);
    EXPECT_EQ(html.count("\"cid:" + second.contentId + "\""), 1);
    EXPECT_TRUE(html.contains("<img border='0' src=\"cid:" + first.contentId + "\" width='919'>"));
    EXPECT_TRUE(html.contains("\"cid:kept@elsewhere\""));
    EXPECT_TRUE(html.contains("data:image/png;base64,AAAA"));
    EXPECT_FALSE(html.contains("compname.jpg"));
    EXPECT_EQ(inlined.charset, "utf-8");
}

TEST_F(InlinePicturesTest, PageBytesAndDeclaredCharsetAreKept)
{
    const QByteArray page = "<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>"
                            "</head><body>Caf\xE9 <img src='logo.png'></body></html>";
    const InlinedPage inlined = inlinePictures(page, folder.path());
    ASSERT_TRUE(inlined.outcome.ok) << inlined.outcome.error.toStdString();
    EXPECT_EQ(inlined.charset, "windows-1252");
    // The lone byte E9 is a letter in windows-1252 but invalid as UTF-8, so decoding and
    // re-encoding the page would change it. The comparison is therefore made on bytes.
    EXPECT_TRUE(inlined.html.contains("Caf\xE9 <img src=\"cid:"));
}

// The reader could not fetch it either: the tag goes, once per source told why.
TEST_F(InlinePicturesTest, AMissingPictureIsLeftOutWithItsTagAndNamed)
{
    const InlinedPage inlined = inlinePictures(
        "<p>Dear</p><img border='0' src='pics/missing.jpg' width='919'><img src='logo.png'>"
        "<img src=pics/missing.jpg><p>Greetings</p>",
        folder.path());
    ASSERT_TRUE(inlined.outcome.ok) << inlined.outcome.error.toStdString();
    ASSERT_EQ(inlined.leftOut.size(), 1);
    // Only the start is compared, because the reason after the colon depends on the system.
    EXPECT_TRUE(inlined.leftOut[0].startsWith("Cannot read the picture pics/missing.jpg: "))
        << inlined.leftOut[0].toStdString();
    ASSERT_EQ(inlined.pictures.size(), 1);
    EXPECT_EQ(QString::fromLatin1(inlined.html),
              "<p>Dear</p><img src=\"cid:" + inlined.pictures[0].contentId + "\"><p>Greetings</p>");
}

// The company profile keeps the web address of its pictures.
TEST_F(InlinePicturesTest, PictureAtAWebAddressIsFetched)
{
    WebFolderServer web(folder.path());
    ASSERT_TRUE(web.started());
    const QByteArray page = "<img src=\"" + web.baseUrl().toUtf8() + "/pics/compname.jpg\">";
    // With no base folder given, the bytes can only have come through the server.
    const InlinedPage inlined = inlinePictures(page, QString());
    ASSERT_TRUE(inlined.outcome.ok) << inlined.outcome.error.toStdString();
    ASSERT_EQ(inlined.pictures.size(), 1);
    EXPECT_EQ(inlined.pictures[0].data, banner);

    const InlinedPage missing = inlinePictures("<img src=\"" + web.baseUrl().toUtf8() + "/none.jpg\">", {});
    EXPECT_EQ(missing.leftOut.size(), 1) << "a web error is no picture";
    EXPECT_TRUE(missing.pictures.isEmpty());
}
