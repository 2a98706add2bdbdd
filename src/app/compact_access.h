#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;
class MessageService;

// Compacts the desk-top database file at `path` in place (kind 0 or 1); the
// temporary copy goes to the user's writable data folder. An unsupported kind
// shows "Not Supported", a failure the unexpected-error report; both return
// false and leave the file as it was.
bool CompactAccess(const QString &path, const QString &password, int kind, MessageService &messages,
                   QWidget *parent = nullptr);

// The four lines the menu export shows after a compaction, joined by "\r\n".
QString compactionReport(qint64 before, qint64 after);
