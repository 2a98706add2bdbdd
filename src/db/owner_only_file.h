#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Files that hold secrets (the settings with the database password, the
// embedded database with the password scrambles) or the customers' details
// (documents, PDFs, list exports) are readable by their owner only, from the
// moment they exist: a file made with the usual mode and narrowed afterwards
// can be opened by another local user in between.
namespace owner_only_file {

// Creates the file empty with mode 0600 when it does not exist yet (its folder
// too). True when the file exists afterwards; false with a message otherwise.
bool create(const QString &path, QString *error = nullptr);

// Takes every right of group and others away from an existing file (one made
// by an earlier version). A missing file, or one that is not ours, is left alone.
void restrict(const QString &path);

// Writes `bytes` as the file of a folder that exists, owner-only, whole or
// not at all: the new content is written under a temporary name of the file's
// mode and takes the file's place in one step. A write that fails leaves the file before it as it was
// (none when there was none) and gives the file system's description.
bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// As replace, for content written piece by piece: `writeTo` writes it into
// the device and answers false when it could not. `error` gets the file
// system's description of what failed, empty when the device reported none
// (`writeTo` gave up on its own).
bool write(const QString &path, const std::function<bool(QIODevice &)> &writeTo, QString *error = nullptr);

} // namespace owner_only_file
