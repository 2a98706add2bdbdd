#include "platform/inline_pictures.h"
#include "platform/picture_source.h"
#include <QHash>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace {

QString declaredCharset(const QString &page)
{
    static const QRegularExpression meta(R"re(<meta\b[^>]*\bcharset\s*=\s*["']?([A-Za-z0-9_\-:.]+))re",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meta.match(page);
    return match.hasMatch() ? match.captured(1).toLower() : QString("utf-8");
}

// A source as the page writes it, read back into text: entities undone, bytes
// taken in the page's character set.
QString sourceText(const QString &raw, bool utf8)
{
    QString text = utf8 ? QString::fromUtf8(raw.toLatin1()) : raw;
    text.replace("&quot;", "\"").replace("&#39;", "'").replace("&lt;", "<").replace("&gt;", ">");
    return text.replace("&amp;", "&");
}

bool keepsItsSource(const QString &source)
{
    const QString lower = source.trimmed().toLower();
    return lower.isEmpty() || lower.startsWith("cid:") || lower.startsWith("data:");
}

QString mimeTypeOf(const MailPicture &picture)
{
    static const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFileNameAndData(picture.fileName, picture.data);
    return type.isValid() ? type.name() : QString("application/octet-stream");
}

// Reads the picture into a related part of `page` and gives its Content-ID;
// a picture that cannot be read is noted in `page.leftOut`, and gives none.
QString carryPicture(const QString &source, const QString &baseFolder, InlinedPage &page)
{
    const PictureBytes read = readPicture(source, baseFolder);
    if (!read.outcome) {
        page.leftOut << read.outcome.error;
        return {};
    }
    MailPicture picture;
    picture.contentId = QString("picture%1.%2@vanteo")
                            .arg(page.pictures.size() + 1)
                            .arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
    picture.fileName = read.fileName.isEmpty() ? QString("picture") : read.fileName;
    picture.data = read.data;
    picture.mimeType = mimeTypeOf(picture);
    page.pictures << picture;
    return picture.contentId;
}

} // namespace

InlinedPage inlinePictures(const QByteArray &page, const QString &baseFolder)
{
    InlinedPage result;
    // Latin-1 maps each byte to one character and back, so the page's own
    // bytes come through untouched whatever its character set.
    const QString text = QString::fromLatin1(page);
    result.charset = declaredCharset(text);
    const bool utf8 = result.charset == "utf-8" || result.charset == "utf8";

    static const QRegularExpression image(
        R"re((<img\b[^>]*?\bsrc\s*=\s*)(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re",
        QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QString> idOfSource;  // a source read once; empty for one that could not be read
    QString rewritten;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = image.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        int group = 4;  // the source in double quotes, single quotes or none
        if (match.capturedStart(2) >= 0)
            group = 2;
        else if (match.capturedStart(3) >= 0)
            group = 3;
        const QString source = sourceText(match.captured(group), utf8);
        // A tag within a tag already left out goes with it.
        if (keepsItsSource(source) || match.capturedStart(0) < copied)
            continue;
        if (!idOfSource.contains(source))
            idOfSource.insert(source, carryPicture(source, baseFolder, result));
        rewritten += text.mid(copied, match.capturedStart(0) - copied);
        if (const QString id = idOfSource.value(source); !id.isEmpty()) {
            rewritten += match.captured(1) + "\"cid:" + id + "\"";
            copied = match.capturedEnd(0);
        } else {
            // The whole tag goes with its picture.
            const qsizetype tagEnd = text.indexOf('>', match.capturedEnd(0));
            copied = tagEnd < 0 ? text.size() : tagEnd + 1;
        }
    }
    rewritten += text.mid(copied);
    result.html = rewritten.toLatin1();
    return result;
}
