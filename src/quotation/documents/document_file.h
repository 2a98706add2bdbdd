#pragma once
#include "db/outcome.h"
#include <QByteArray>
#include <QString>

// Writes `bytes` as the file `path`, readable by its owner only: first under a
// temporary name beside it, then renamed over the old file in one step. A
// write that fails leaves the old file (or none) and the outcome carries the
// file system's description.
Outcome writeDocumentFile(const QString &path, const QByteArray &bytes);
