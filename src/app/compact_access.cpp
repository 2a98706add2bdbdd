/*
 * Runs a compaction of a desk-top database and tells the user when it did not succeed, and words
 * the size report separately. CompactAccess shows nothing on success; the caller has the true
 * answer to go by, and passes the two sizes to compactionReport itself.
 */
#include "app/compact_access.h"
#include "app/message_service.h"
#include "platform/desktop_db.h"
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringList>

bool CompactAccess(const QString &path, const QString &password, int kind, MessageService &messages,
                   QWidget *parent)
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // writableLocation only names the folder, which may not exist yet on a first run; mkpath makes
    // it with its parents.
    QDir().mkpath(dataFolder);

    const CompactResult result = compactDesktopDatabase(path, password, kind, dataFolder);
    // `unsupported` is tested before `ok`, so that an unsupported kind gets its own message and
    // not the error report.
    if (result.unsupported) {
        messages.warning(parent, QStringLiteral("Invalid Database or database is not yet supported with the code!"),
                         QStringLiteral("Not Supported"));
        return false;
    }
    if (!result.ok) {
        QString version = QCoreApplication::applicationVersion();
        if (version.isEmpty())
            version = QStringLiteral("1.0.0");
        messages.warning(parent,
                         unexpectedErrorText(result.errorNumber, result.description, QStringLiteral("ModDatabase"),
                                             QStringLiteral("CompactAccess"), result.lineNumber, version),
                         QStringLiteral("VANTEO: Unexpected Error"));
        return false;
    }
    return true;
}

QString compactionReport(qint64 before, qint64 after)
{
    // Sizes are written as plain digits without grouping: 2048 before gives "Size Before Compact:
    // 2048 bytes".
    return QStringList{QStringLiteral("Compacting Database Result"), QString(43, QLatin1Char('-')),
                       QStringLiteral("Size Before Compact: ") + QString::number(before) + QStringLiteral(" bytes"),
                       QStringLiteral("Siza After Compact: ") + QString::number(after) + QStringLiteral(" bytes")}
        .join(QStringLiteral("\r\n"));
}
