#include "platform/desktop_db.h"
#include "db/query.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVersionNumber>

namespace {

constexpr int kStepCompact = 38;
constexpr int kStepMoveAside = 40;
constexpr int kStepPutInPlace = 42;
constexpr int kStepCleanUp = 44;

constexpr int kSqliteCantOpen = 14;  // SQLite's own code for a file it cannot open
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteBusy = 5;

CompactResult succeeded()
{
    CompactResult result;
    result.ok = true;
    return result;
}

CompactResult failure(int step, int number, const QString &description)
{
    CompactResult result;
    result.errorNumber = number;
    result.description = description;
    result.lineNumber = step;
    return result;
}

CompactResult sqlFailure(int step, const QSqlError &error)
{
    bool numeric = false;
    const int number = error.nativeErrorCode().toInt(&numeric);
    return failure(step, numeric ? number : -1, error.text());
}

CompactResult fileFailure(int step, const QFile &file, const QString &what)
{
    return failure(step, int(file.error()), what + QStringLiteral(": ") + file.errorString());
}

// A connection of its own to one file, released when the object goes; read-only
// so that opening never creates or changes a file.
class FileConnection {
public:
    explicit FileConnection(const QString &path)
        : m_name(QStringLiteral("vanteo_compact_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError();
    }
    ~FileConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlError error() const { return m_error; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QSqlError m_error;
};

// The copy takes the original's mode from its creation on (an owner-only file
// is never readable by others, not even while it is written); the engine
// writes into an empty file as into a new one.
CompactResult createWithModeOf(const QString &path, const QString &temp)
{
    const QFileDevice::Permissions mode = QFileInfo(path).permissions();
    QFile copy(temp);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, mode))
        return fileFailure(kStepCompact, copy, QStringLiteral("Could not create the temporary file '") + temp + '\'');
    copy.close();
    // The creation mask may have narrowed it further.
    if (!copy.setPermissions(mode))
        return fileFailure(kStepCompact, copy, QStringLiteral("Could not set the mode of '") + temp + '\'');
    return succeeded();
}

CompactResult compactInto(const QString &path, const QString &temp)
{
    if (CompactResult created = createWithModeOf(path, temp); !created.ok)
        return created;
    FileConnection source(path);
    if (!source.isOpen())
        return sqlFailure(kStepCompact, source.error());
    sql::Query vacuum(source.db());
    if (!vacuum.run(QStringLiteral("VACUUM INTO ?"), {temp}))
        return sqlFailure(kStepCompact, vacuum.lastError());
    return succeeded();
}

CompactResult checkCopy(const QString &temp)
{
    FileConnection copy(temp);
    if (!copy.isOpen())
        return sqlFailure(kStepCompact, copy.error());
    sql::Query check(copy.db());
    if (!check.run(QStringLiteral("PRAGMA integrity_check")))
        return sqlFailure(kStepCompact, check.lastError());
    const QString verdict = check.next() ? check.value(0).toString() : QString();
    if (verdict != QLatin1String("ok"))
        return failure(kStepCompact, kSqliteCorrupt,
                       QStringLiteral("The compacted copy '") + temp + QStringLiteral("' is damaged: ") + verdict);
    return succeeded();
}

} // namespace

CompactResult compactDesktopDatabase(const QString &path, const QString &password, int kind,
                                     const QString &tempFolder)
{
    Q_UNUSED(password);
    if (kind != 0 && kind != 1) {
        CompactResult result;
        result.unsupported = true;
        return result;
    }
    const QString temp = QDir(tempFolder).filePath(kind == 0 ? QStringLiteral("Compact.mdb")
                                                             : QStringLiteral("Compact.accdb"));
    const QString backup = path + QStringLiteral(".bak");

    // Checked first, so that the report names the missing file.
    if (!QFileInfo(path).isFile())
        return failure(kStepCompact, kSqliteCantOpen, QStringLiteral("Could not find file '") + path + QStringLiteral("'."));
    // A journal beside the file belongs to a connection still open or one that
    // died mid-write; it would be replayed onto the compacted copy and spoil it.
    for (const char *suffix : {"-wal", "-journal"}) {
        if (QFile::exists(path + QLatin1String(suffix)))
            return failure(kStepCompact, kSqliteBusy,
                           QStringLiteral("The database '") + path + QStringLiteral("' is in use or was not closed properly."));
    }
    // A copy left by an earlier failed run would make the compaction refuse to
    // write; it holds nothing the original does not.
    if (QFile leftover(temp); leftover.exists() && !leftover.remove())
        return fileFailure(kStepCompact, leftover, QStringLiteral("Could not remove the old temporary file '") + temp + '\'');

    CompactResult step = compactInto(path, temp);
    if (step.ok)
        step = checkCopy(temp);
    if (!step.ok) {
        QFile::remove(temp);
        return step;
    }

    // A backup that is still there may be the only copy of an earlier run's
    // data: never overwrite it.
    if (QFile::exists(backup)) {
        QFile::remove(temp);
        return failure(kStepMoveAside, int(QFileDevice::RenameError),
                       QStringLiteral("The backup file '") + backup + QStringLiteral("' of an earlier compaction is in the way."));
    }
    QFile original(path);
    if (!original.rename(backup)) {
        QFile::remove(temp);
        return fileFailure(kStepMoveAside, original, QStringLiteral("Could not move '") + path + QStringLiteral("' aside"));
    }

    QFile compacted(temp);
    if (!compacted.rename(path)) {
        CompactResult result = fileFailure(kStepPutInPlace, compacted,
                                           QStringLiteral("Could not put the compacted copy in place of '") + path + '\'');
        QFile restore(backup);
        if (restore.rename(path))
            QFile::remove(temp);
        else
            result.description += QStringLiteral("; the original is kept as '") + backup + QStringLiteral("' and the compacted copy as '") + temp + '\'';
        return result;
    }

    QFile aside(backup);
    if (!aside.remove())
        return fileFailure(kStepCleanUp, aside, QStringLiteral("Could not remove '") + backup + '\'');
    if (QFile rest(temp); rest.exists() && !rest.remove())
        return fileFailure(kStepCleanUp, rest, QStringLiteral("Could not remove '") + temp + '\'');

    // Step 46, releasing the engine, is the connections closing above; it
    // cannot fail here.
    return succeeded();
}

QString unexpectedErrorText(int errorNumber, const QString &description, const QString &module,
                            const QString &procedure, int lineNumber, const QString &version)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    const QString build = QStringLiteral("%1.%2.%3")
                              .arg(number.majorVersion())
                              .arg(number.minorVersion())
                              .arg(number.microVersion());
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("An Unexpected Error has Occured in VANTEO (Build ") + build + QStringLiteral(").");
    text += crlf + crlf + QStringLiteral("Please report this problem by contacting the author so it can be resolved.") + crlf + crlf;
    text += QStringLiteral("Technical Information:") + crlf;
    text += QStringLiteral("Error ID: ") + QString::number(errorNumber) + crlf;
    text += QStringLiteral("Description: ") + description + crlf;
    text += QStringLiteral("Module: ") + module + crlf;
    text += QStringLiteral("Function: ") + procedure;
    if (lineNumber != 0)
        text += crlf + crlf + QStringLiteral("Line Number: ") + QString::number(lineNumber);
    text += crlf + crlf + QStringLiteral("Press Ctrl + C to copy this information to the clipboard");
    return text;
}
