/*
 * Exports the menu catalogue to an SQLite file and imports it back. Both ways first check that the
 * file holds the expected table. Export reads the catalogue, fills a copy of the file and renames
 * the copy over the original. Import reads and checks the whole file before it opens a
 * transaction, then updates or inserts each entry and fills in missing rights rows. Connections to
 * the file are kept in short scopes, because the file must be closed before it is copied, replaced
 * or left.
 */
#include "admin/menu_transfer.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include "db/transaction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <filesystem>

namespace menu_transfer {

namespace {

// The readers and the INSERT go by position, so this order must match the value(0) to value(4)
// reads and the order of the bound values.
const QString kFileColumns = "Menu_Id, Group_Id, Group_Name, Menu_Name, Menu_Caption";

// A connection of its own to the file, released when the object goes. The
// file must exist: opening never creates one.
class FileConnection {
public:
    // Qt keeps connections by name, and adding one under a name in use replaces the older; the
    // random part keeps two of these objects apart.
    FileConnection(const QString &path, bool readOnly)
        : m_name("vanteo_menu_file_" + QUuid::createUuid().toString(QUuid::Id128))
    {
        // SQLite would create a missing file when opening it for writing. On this path no
        // connection is added, and the destructor finds nothing to close.
        if (!QFileInfo(path).isFile()) {
            m_error = "Could not find file '" + path + "'.";
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open())
            m_error = db.lastError().text();
    }
    ~FileConnection()
    {
        {
            // This handle has its own block because removeDatabase needs every handle to the
            // connection gone. For the same reason, a user of this class must let its queries and
            // db() copies end before the object, which declaring them after it ensures.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would share the connection name, and the first of the two destroyed would close the
    // connection under the other.
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    Outcome opened() const { return m_error.isEmpty() ? Outcome::done() : Outcome::failed(m_error); }
    // The false keeps Qt from opening the connection as a side effect of fetching it. Call
    // opened() first: after a failure this handle may be invalid or closed.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    QString m_error;
};

// The same five names as kFileColumns, as a list for the shape check; a change to one must be made
// in both.
const QStringList kFileColumnNames = {"Menu_Id", "Group_Id", "Group_Name", "Menu_Name", "Menu_Caption"};

// SQLite's answer to a file that is no database of its kind.
const QString kNotADatabase = "26";

Outcome notACatalogue(const QString &path, const QString &why)
{
    return Outcome::failed("The file '" + QFileInfo(path).fileName() + "' is not a menu catalogue: " + why + ".");
}

// The columns of the file's table that it lacks, compared without regard to case.
QStringList missingColumns(const QStringList &present)
{
    QStringList missing;
    for (const QString &column : kFileColumnNames)
        if (!present.contains(column, Qt::CaseInsensitive))
            missing << column;
    return missing;
}

// That the opened file holds the table with its five columns, told in the
// program's words when it does not; a file that cannot be read for another
// reason is told in the engine's.
Outcome checkShape(QSqlDatabase file, const QString &path)
{
    // SQLite does not read the file's header until the first statement, so a text file, say, can
    // pass open() and fail only here.
    sql::Query tables(file);
    if (Outcome read = tables.run("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                  "UPPER(name) = 'M_TBL_MENUDETAILS'");
        !read) {
        if (tables.lastError().nativeErrorCode() == kNotADatabase)
            return notACatalogue(path, "it is not a database file of the kind the catalogue is kept in (SQLite)");
        return read;
    }
    // No row can mean no such table or a read that broke off; end() separates the two, so a read
    // error is not reported as a missing table.
    if (!tables.next()) {
        if (Outcome ended = tables.end(); !ended)
            return ended;
        return notACatalogue(path, "it holds no table M_TBL_MENUDETAILS");
    }
    const ReadResult<QStringList> columns =
        sql::readTexts(file, "SELECT name FROM pragma_table_info(?)", {tables.value(0).toString()});
    if (columns.isFailed())
        return Outcome::failed(columns.error());
    // A result without rows is taken as an empty list, so all five columns are then named as
    // missing.
    if (const QStringList missing = missingColumns(columns.isFound() ? columns.value() : QStringList());
        !missing.isEmpty())
        return notACatalogue(path, "its table M_TBL_MENUDETAILS has no column " + missing.join(", "));
    return Outcome::done();
}

Outcome openCatalogue(const FileConnection &file, const QString &path)
{
    if (Outcome opened = file.opened(); !opened)
        return opened;
    return checkShape(file.db(), path);
}

// Rows are appended to entries, which the caller passes in empty. After a failure the list may
// hold part of the catalogue and must not be used.
Outcome readCatalogue(QSqlDatabase db, QList<Entry> &entries)
{
    sql::Query query(db);
    if (Outcome read = query.run("SELECT MENU_ID, GROUP_ID, GROUP_NAME, Menu_Name, MENU_CAPTION FROM "
                                       "M_TBL_MENUDETAILS");
        !read)
        return read;
    while (query.next())
        entries << Entry{query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString()};
    return query.end();
}

// The entry's texts as they are stored (trimmed), within their columns.
Outcome checkTexts(const Entry &entry)
{
    using namespace foundation_columns;
    // The field names are left empty because these texts come from a file and there is no box to
    // focus.
    const QList<FieldCheck> checks = {checkText(entry.groupName.trimmed(), menuGroupName(), "GROUP NAME", {}),
                                      checkText(entry.menuName.trimmed(), menuName(), "MENU NAME", {}),
                                      checkText(entry.caption.trimmed(), menuCaption(), "MENU CAPTION", {})};
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return Outcome::failed(QString("The file's row with Menu_Id '%1': %2").arg(entry.menuId).arg(check.message));
    return Outcome::done();
}

// Each entry once: of two rows of one entry the import would keep the last
// alone and count both, so such a file is refused, naming the two rows.
Outcome checkOneRowEach(const QList<Entry> &entries)
{
    // The key is the pair, as in the import's WHERE clause: (12, 3) and (12, 4) are two entries,
    // while (12, 3) twice is refused. The stored pointers stay valid because the list is not
    // changed meanwhile.
    QHash<QPair<qint64, qint64>, const Entry *> seen;
    for (const Entry &entry : entries) {
        // Looking up a new key inserts a null pointer, which is how a first sighting is
        // recognised; the reference then lets it be filled in place.
        const Entry *&first = seen[{entry.menuId, entry.groupId}];
        if (!first) {
            first = &entry;
            continue;
        }
        return Outcome::failed(QString("The file holds two rows of the entry with Menu_Id '%1' and Group_Id '%2' "
                                       "(\"%3\" and \"%4\"); nothing was imported. Keep one of them in the file.")
                                   .arg(entry.menuId)
                                   .arg(entry.groupId)
                                   .arg(first->caption.trimmed(), entry.caption.trimmed()));
    }
    return Outcome::done();
}

// The file's values must be whole numbers where the catalogue keeps them, and
// texts that the catalogue's columns hold.
Outcome readFileRows(QSqlDatabase file, QList<Entry> &entries)
{
    sql::Query query(file);
    if (Outcome read = query.run("SELECT " + kFileColumns + " FROM M_TBL_MENUDETAILS"); !read)
        return read;
    while (query.next()) {
        bool menuOk = false, groupOk = false;
        // SQLite columns may hold values of other types, so the number is parsed from text: " 7 "
        // is taken as 7, while "7.5", an empty value or a null is refused.
        const qint64 menuId = query.value(0).toString().trimmed().toLongLong(&menuOk);
        const qint64 groupId = query.value(1).toString().trimmed().toLongLong(&groupOk);
        if (!menuOk || !groupOk)
            return Outcome::failed("The file's row with Menu_Id '" + query.value(0).toString() + "' and Group_Id '" +
                                   query.value(1).toString() + "' does not hold whole numbers.");
        entries << Entry{menuId, groupId, query.value(2).toString(), query.value(3).toString(),
                         query.value(4).toString()};
        // Lengths are tested on the trimmed texts, but the entry keeps them as read; importFrom
        // trims them again when it writes.
        if (Outcome storable = checkTexts(entries.last()); !storable)
            return storable;
    }
    if (Outcome ended = query.end(); !ended)
        return ended;
    // Duplicates are looked for only after the whole file has been read, since the two rows may
    // stand anywhere in it.
    return checkOneRowEach(entries);
}

QString entryText(const Entry &entry)
{
    return "EXPORTING MENU DETAILS.... \nMENU ID : " + QString::number(entry.menuId) +
           "\nGROUP ID : " + QString::number(entry.groupId) + "\nGROUP NAME: " + entry.groupName +
           "\nMENU NAME: " + entry.menuName + "\nCAPTION: " + entry.caption;
}

// Works on the copy alone, so a failure at any step costs only a file that exportTo deletes. The
// connection closes on return, before the caller renames or removes the copy.
Outcome writeCopy(const QString &copy, const QList<Entry> &entries, const Progress &progress)
{
    FileConnection file(copy, false);
    if (Outcome opened = file.opened(); !opened)
        return opened;
    QSqlDatabase db = file.db();
    {
        // The block ends the transaction and the insert query before the compaction, because
        // SQLite refuses VACUUM inside an open transaction.
        Transaction transaction(db);
        if (!transaction.started())
            return Outcome::failed(transaction.error());
        if (Outcome cleared = sql::run(db, "DELETE FROM M_Tbl_MenuDetails"); !cleared)
            return cleared;
        sql::Query insert(db);
        for (const Entry &entry : entries) {
            // Progress is optional: an empty std::function tests false, and calling it would
            // throw.
            if (progress)
                progress(entryText(entry));
            if (Outcome added = insert.run("INSERT INTO M_TBL_MENUDETAILS (" + kFileColumns + ") VALUES (?, ?, ?, ?, ?)",
                                         {entry.menuId, entry.groupId, entry.groupName, entry.menuName, entry.caption});
                !added)
                return added;
        }
        if (Outcome committed = transaction.commit(); !committed)
            return committed;
    }
    // The deleted rows' space goes back, as a compaction would give it.
    sql::run(db, "VACUUM");
    // The compaction's outcome is not looked at: the rows are committed by then, and a file that
    // stays larger still holds them all.
    return Outcome::done();
}

// Puts `copy` in the place of `path` in one step of the file system.
Outcome swapIn(const QString &copy, const QString &path)
{
    // The rename replaces an existing target. It cannot cross file systems, which is why exportTo
    // puts the copy in the target's own folder. The error_code form reports a failure instead of
    // throwing.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(copy.toStdString()), std::filesystem::path(path.toStdString()),
                            error);
    if (error)
        return Outcome::failed("Could not put the exported file in place of '" + path +
                               "': " + QString::fromStdString(error.message()));
    return Outcome::done();
}

} // namespace

// Opens read-only, so checking does not alter the file, and the connection is closed again on
// return.
Outcome checkFile(const QString &path)
{
    FileConnection file(path, true);
    return openCatalogue(file, path);
}

Exported exportTo(QSqlDatabase db, const QString &path, const Progress &progress)
{
    Exported result;
    // Checked before the catalogue is read, so an unsuitable file is refused before any copy is
    // made.
    if (result.outcome = checkFile(path); !result.outcome)
        return result;
    QList<Entry> entries;
    // The whole catalogue is in memory before anything is put on disk, so a database failure
    // leaves no copy behind.
    if (result.outcome = readCatalogue(db, entries); !result.outcome)
        return result;
    const QFileInfo target(path);
    // For "menus.db" this gives a name such as ".menus.db.1a2b3c4d.tmp". The random part matters
    // because QFile::copy refuses to overwrite an existing file.
    const QString copy = target.absoluteDir().filePath("." + target.fileName() + "." +
                                                       QUuid::createUuid().toString(QUuid::Id128).left(8) + ".tmp");
    if (!QFile::copy(path, copy)) {
        result.outcome = Outcome::failed("Could not copy '" + path + "' for the export.");
        return result;
    }
    // After the rename the copy's permissions are those of the chosen file, so they are set to
    // match it first.
    QFile::setPermissions(copy, QFile::permissions(path));
    result.outcome = writeCopy(copy, entries, progress);
    if (result.outcome)
        result.outcome = swapIn(copy, path);
    // Covers a failed write and a failed rename alike. The row count is set only when the new file
    // is in place.
    if (!result.outcome)
        QFile::remove(copy);
    else
        result.rows = int(entries.size());
    return result;
}

Imported importFrom(QSqlDatabase db, const QString &path, const Progress &progress)
{
    Imported result;
    QList<Entry> entries;
    {
        // The block closes the file before the database transaction starts; from then on the
        // import works from the list in memory.
        FileConnection file(path, true);
        if (result.outcome = openCatalogue(file, path); !result.outcome)
            return result;
        if (result.outcome = readFileRows(file.db(), entries); !result.outcome)
            return result;
    }
    // An empty file returns the success of the read with rows at 0, and no transaction is started.
    if (entries.isEmpty())
        return result;

    // Nothing is committed before the last step, so a return from any of the loops below leaves
    // the import unfinished as a whole, not half applied.
    Transaction transaction(db);
    if (!transaction.started()) {
        result.outcome = Outcome::failed(transaction.error());
        return result;
    }
    sql::Query write(db);
    for (const Entry &entry : entries) {
        Outcome read;
        // An invalid value means either no such row or a failed query, so read must be tested
        // before known is relied on. Entries of the database that the file lacks are not touched.
        const bool known = sql::scalar(db, "SELECT 1 FROM M_TBL_MENUDETAILS WHERE MENU_ID = ? AND GROUP_ID = ?",
                                       {entry.menuId, entry.groupId}, &read)
                               .isValid();
        if (!read) {
            result.outcome = read;
            return result;
        }
        // The texts come first and the two keys last, so one list fits both statements: the UPDATE
        // has its keys in the WHERE clause, and the INSERT names its columns in that same order.
        const QVariantList values{entry.groupName.trimmed(), entry.menuName.trimmed(), entry.caption.trimmed(),
                                  entry.menuId, entry.groupId};
        result.outcome = known ? write.run("UPDATE M_TBL_MENUDETAILS SET GROUP_NAME = ?, Menu_Name = ?, MENU_CAPTION = ? "
                                          "WHERE MENU_ID = ? AND GROUP_ID = ?",
                                          values)
                               : write.run("INSERT INTO M_TBL_MENUDETAILS (GROUP_NAME, Menu_Name, MENU_CAPTION, MENU_ID, "
                                          "GROUP_ID) VALUES (?, ?, ?, ?, ?)",
                                          values);
        if (!result.outcome)
            return result;
    }

    // The logins are read to the end before the loop below inserts into the same table, so no open
    // read runs over rows being added.
    QList<qint64> logins;
    {
        sql::Query query(db);
        if (result.outcome = query.run("SELECT DISTINCT LOGIN_ID FROM M_TBL_MENUSHOW WHERE LOGIN_ID IS NOT NULL "
                                             "ORDER BY LOGIN_ID");
            !result.outcome)
            return result;
        while (query.next())
            logins << query.value(0).toLongLong();
        if (result.outcome = query.end(); !result.outcome)
            return result;
    }
    for (const qint64 login : logins) {
        if (progress)
            progress("SETTING MENU ACCESS FOR MEMBERS  ....\nLOGIN ID : " + QString::number(login));
        // Only missing rows are added, so rights already set stay. With entries 1 to 5 in the
        // catalogue and a login holding 1 as "N" and 2 as "Y", it gains 3, 4 and 5 as "Y" and 1
        // stays "N". The login is bound twice, for the new rows and for the NOT EXISTS test.
        result.outcome = write.run("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU, MENU_DISP) "
                                  "SELECT DISTINCT CAST(? AS BIGINT), D.MENU_ID, 'Y', '.Enabled=TRUE' FROM M_TBL_MENUDETAILS D "
                                  "WHERE NOT EXISTS (SELECT 1 FROM M_TBL_MENUSHOW S WHERE S.LOGIN_ID = ? "
                                  "AND S.MENU_ID = D.MENU_ID)",
                                  {login, login});
        if (!result.outcome)
            return result;
    }
    // The count is that of the file's entries, updated and inserted together, and is set only once
    // the commit has succeeded.
    if (result.outcome = transaction.commit(); result.outcome)
        result.rows = int(entries.size());
    return result;
}

} // namespace menu_transfer
