#pragma once
#include <QString>

class QFileDevice;
class QSaveFile;

// Puts a file written through QSaveFile in place only when every byte reached
// it. QSaveFile's own commit() renames the file even when the last of its
// buffered bytes could not be written (a full disk), leaving a file cut short
// and reporting success; here the buffer is written out first, and a file
// that failed is dropped. `error` gets writeFailure(): the drop would put
// "Writing canceled by application" in the file's errorString() in its place.
bool commitWhole(QSaveFile &file, QString *error);

// Why a write into `file` failed: the file system's own description ("No
// space left on device"), or, where the system cut a write short without one
// (a disk that filled up during it), that the file could not be written whole.
QString writeFailure(const QFileDevice &file);
