#pragma once
#include <QString>

// The desk-top database files (the menu catalogue export) are SQLite files.
// Compaction copies the live data into a fresh file and puts that copy in the
// file's place. The step numbers of a failure are those of the error report:
// 38 compacting into the temporary file, 40 moving the file aside, 42 putting
// the compacted copy in its place, 44 removing what is left over, 46 releasing
// the engine.
struct CompactResult {
    bool ok = false;
    bool unsupported = false;  // a kind other than 0 or 1; nothing was touched
    int errorNumber = 0;       // the engine's error code, or the file error of a file step
    QString description;
    int lineNumber = 0;        // the failing step; 0 = none
};

// `kind` 0 and 1 are supported; the temporary file is "Compact.mdb" or
// "Compact.accdb" in `tempFolder` (a writable folder of the user: the program's
// folder may be read-only). The original is moved aside, never deleted, until
// its compacted copy is complete and in place; a failure leaves it as it was.
// SQLite files carry no password, so `password` is accepted and not used.
CompactResult compactDesktopDatabase(const QString &path, const QString &password, int kind,
                                     const QString &tempFolder);

// The text of the unexpected-error report. `version` is the program's version
// ("1.2.3"); `lineNumber` 0 leaves out the line number part.
QString unexpectedErrorText(int errorNumber, const QString &description, const QString &module,
                            const QString &procedure, int lineNumber, const QString &version);
