/*
 * Fetches the bytes of one picture, over HTTP through libcurl or from a local file, together with
 * a file name for it. readPicture picks the route by the URL scheme, and both routes fill the same
 * byte array and share one size limit. An error from either comes back wrapped with the address.
 */
#include "platform/picture_source.h"
#include "platform/curl_easy.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// A company picture is small; anything far larger is not what was meant.
constexpr qsizetype kMostBytes = 20 * 1024 * 1024;

size_t keepBytes(char *data, size_t size, size_t count, void *target)
{
    auto *bytes = static_cast<QByteArray *>(target);
    const size_t length = size * count;
    // Tested before appending, so the array never passes the limit: with 20,971,000 bytes held, a
    // chunk of 520 is kept and one of 521 is refused.
    if (bytes->size() + qsizetype(length) > kMostBytes)
        return 0;  // stops the transfer
    bytes->append(data, qsizetype(length));
    return length;
}

Outcome download(const QString &address, QByteArray &data)
{
    CurlEasy curl;
    if (!curl.valid())
        return Outcome::failed("The mail library could not be started.");
    const QByteArray url = address.toUtf8();
    curl.set(CURLOPT_URL, url.constData());
    curl.set(CURLOPT_PROTOCOLS_STR, "http,https");
    curl.set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.set(CURLOPT_MAXREDIRS, 5L);
    // Without this, a reply such as 404 would count as success and its error page would be kept as
    // the picture.
    curl.set(CURLOPT_FAILONERROR, 1L);
    curl.set(CURLOPT_CONNECTTIMEOUT, 20L);
    curl.set(CURLOPT_TIMEOUT, 60L);
    curl.set(CURLOPT_WRITEFUNCTION, keepBytes);
    curl.set(CURLOPT_WRITEDATA, &data);
    const CURLcode fetched = curl.perform();
    if (fetched != CURLE_OK)
        return Outcome::failed(curl.failure(fetched));
    return Outcome::done();
}

Outcome readFile(const QString &path, QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failed(file.errorString());
    if (file.size() > kMostBytes)
        return Outcome::failed("the file is too large");
    data = file.readAll();
    return Outcome::done();
}

} // namespace

PictureBytes readPicture(const QString &source, const QString &baseFolder)
{
    PictureBytes picture;
    const QString address = source.trimmed();
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    Outcome read;
    if (scheme == "http" || scheme == "https") {
        // Taking the name from the path alone drops the query: "/a/logo.png?v=2" gives "logo.png".
        picture.fileName = QFileInfo(url.path()).fileName();
        read = download(address, picture.data);
    } else {
        // A drive letter parses as a scheme ("C:/a.png" gives "c"), so every scheme but "file" is
        // treated as a plain path here.
        QString path = scheme == "file" ? url.toLocalFile() : address;
        if (QFileInfo(path).isRelative() && !baseFolder.isEmpty())
            path = QDir(baseFolder).filePath(path);
        picture.fileName = QFileInfo(path).fileName();
        read = readFile(path, picture.data);
    }
    if (!read)
        picture.outcome = Outcome::failed("Cannot read the picture " + address + ": " + read.error);
    return picture;
}
