/*
 * Prepares the body of a bulk mail from an HTML page, a single picture or plain text. The two read
 * functions return a MailPage whose outcome tells whether it may be used, and setHtmlBody copies
 * such a page into a message. The two setters clear each other's body, so a message that is filled
 * again carries only the latest kind.
 */
#include "registration/bulk_mail_body.h"
#include "platform/inline_pictures.h"
#include "platform/picture_source.h"
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// A mail page is small; anything far larger is not what was meant.
constexpr qint64 kMostPageBytes = 20 * 1024 * 1024;

// `content` is set only on success; on a failure it keeps what the caller passed in.
Outcome readPageFile(const QString &path, QByteArray &content)
{
    if (path.isEmpty())
        return Outcome::failed("No HTML page has been chosen.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failed("Cannot read the HTML page " + path + ": " + file.errorString());
    // Measured before reading, so an oversized file is never loaded into memory. The limit is
    // 20,971,520 bytes, and a file of exactly that size still passes.
    if (file.size() > kMostPageBytes)
        return Outcome::failed("Cannot read the HTML page " + path + ": the file is too large");
    content = file.readAll();
    return Outcome::done();
}

QString mimeTypeOf(const QString &fileName, const QByteArray &data)
{
    static const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFileNameAndData(fileName, data);
    return type.isValid() ? type.name() : QString("application/octet-stream");
}

} // namespace

MailPage readHtmlPage(const QString &path)
{
    MailPage page;
    const QString file = path.trimmed();
    QByteArray content;
    page.outcome = readPageFile(file, content);
    if (!page.outcome)
        return page;
    // The page's own folder is passed along as the base for the pictures it names.
    const InlinedPage inlined = inlinePictures(content, QFileInfo(file).absolutePath());
    // A bulk mail goes out as its page was made, every picture in it, or not at all.
    page.outcome = inlined.leftOut.isEmpty() ? inlined.outcome : Outcome::failed(inlined.leftOut.first());
    // These are filled even when a picture was left out and the outcome is a failure, so a caller
    // has to test the outcome before using the page.
    page.html = inlined.html;
    page.charset = inlined.charset;
    page.pictures = inlined.pictures;
    return page;
}

QByteArray inlinePictureHtml()
{
    // The cid must equal the contentId that readInlinePicture gives its picture, or the mail would
    // show no image; both take it from kInlinePictureId.
    return "<html><img width=\"100%\" src=\"cid:" + kInlinePictureId.toUtf8() + "\"></html>";
}

MailPage readInlinePicture(const QString &source)
{
    MailPage page;
    const QString address = source.trimmed();
    if (address.isEmpty()) {
        page.outcome = Outcome::failed("No picture has been chosen.");
        return page;
    }
    const PictureBytes read = readPicture(address);
    page.outcome = read.outcome;
    if (!page.outcome)
        return page;
    MailPicture picture;
    picture.contentId = kInlinePictureId;
    // A source that yields no file name falls back to the content id, so the attachment is always
    // given a name. The MIME type below is then judged from that name together with the data.
    picture.fileName = read.fileName.isEmpty() ? kInlinePictureId : read.fileName;
    picture.data = read.data;
    picture.mimeType = mimeTypeOf(picture.fileName, picture.data);
    page.html = inlinePictureHtml();
    page.pictures = {picture};
    return page;
}

void setHtmlBody(MailMessage &message, const MailPage &page)
{
    message.html = page.html;
    message.htmlCharset = page.charset;
    message.pictures = page.pictures;
    // Drops a text left by an earlier setTextBody.
    message.plainText.clear();
}

void setTextBody(MailMessage &message, const QString &text)
{
    message.html.clear();
    message.pictures.clear();
    message.plainText = text;
}
