#pragma once
#include <QString>

// The workstation's log file, for an administrator: what the database
// driver said of a failure the user was told in the program's words.
// Beside the embedded database (vanteo.log in the program's data folder),
// owner-only, kept to about a megabyte: a full file is moved to vanteo.log.1.
namespace event_log {

QString path();
// Appends one line, stamped with the time; a log that cannot be written is passed over.
void write(const QString &line);

} // namespace event_log
