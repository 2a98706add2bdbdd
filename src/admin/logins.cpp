/*
 * Lists, checks, adds, rewrites and deletes logins, returning failures as outcomes instead of
 * showing them. A caller runs check() first, because add() and change() repeat only its column
 * limits, not its tests for empty fields or for a password the key cannot scramble. Adding goes
 * through add(), addWhole() and addWithoutMenus(): limits, menu catalogue, counter, then the login
 * with its rights rows. What is measured in checkLimits() and what is written from storedValues()
 * must be trimmed and upper-cased alike.
 */
#include "admin/logins.h"
#include "admin/menu_catalogue_rows.h"
#include "app/encrypt_text.h"
#include "db/query.h"
#include "db/counters.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QSqlQuery>

namespace logins {

namespace {

// A value that does not read as a date is shown as its own trimmed text instead of being dropped;
// a null gives an empty text.
QString dateText(const QVariant &value)
{
    const QDate date = dialect::dateFrom(value);
    return date.isValid() ? date.toString("dd/MM/yyyy") : value.toString().trimmed();
}

QString timeText(const QVariant &value)
{
    const QDateTime time = dialect::dateTimeFrom(value);
    return time.isValid() ? time.time().toString("HH:mm:ss") : value.toString().trimmed();
}

// The order is fixed by the callers' SQL: it must match the INSERT's columns after LOGIN_ID and
// the UPDATE's SET list.
QVariantList storedValues(const Entry &entry)
{
    // The scrambled password goes in whole: a scramble may end in a blank or a
    // no-break space, and cutting it would lock the user out.
    return {entry.userName.trimmed(), entry.passwordToSave, entry.fullName.toUpper().trimmed(),
            entry.department.trimmed(), entry.designation.trimmed()};
}

// Each text as it is stored, within its column; the scrambled password
// keeps the typed length, but may not hold a NUL, which no engine stores.
FieldProblem checkLimits(const Entry &entry)
{
    using namespace foundation_columns;
    // The full name is measured after upper-casing because that can lengthen it: "ß" becomes "SS",
    // one character more. The password is measured as typed, in the box's trimmed text.
    const QList<FieldCheck> checks = {
        checkText(entry.userName.trimmed(), userName(), "LOGIN NAME", "txt_LoginName"),
        checkText(entry.passwordBox.trimmed(), userPassword(), "PASSWORD", "txt_Password"),
        checkText(entry.fullName.toUpper().trimmed(), fullName(), "EMPLOYEE NAME", "txt_EmplName"),
        checkText(entry.department.trimmed(), department(), "DEPARTMENT", "Cmb_Department"),
        checkText(entry.designation.trimmed(), designation(), "DESIGNATION", "Cmb_Designation")};
    // The first failing field in list order is the one reported, so the list order decides which
    // box gets the focus.
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return {check.message, check.field};
    if (entry.passwordToSave.contains(QChar(0)))
        return {scrambledNulRefusal(), "txt_Password"};
    return {};
}

// The login with a hidden row for every catalogue entry, in one transaction.
// A login without rights rows sees every entry (so do the logins of a database
// made before this rule); a new one sees none until its rights are granted.
Outcome addWithoutMenus(QSqlDatabase db, qint64 id, const Entry &entry)
{
    // The id goes first to match LOGIN_ID, the INSERT's first column; the five stored texts are
    // appended one by one after it.
    QVariantList values{id};
    values << storedValues(entry);
    return inTransaction(db, [&]() -> Outcome {
        if (Outcome added = sql::run(db,
                                     "INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, "
                                     "Module_For, USER_DESIGNATION) VALUES (?, ?, ?, ?, ?, ?)",
                                     values);
            !added)
            return added;
        // DISTINCT gives one row per MENU_ID even when the catalogue holds that id under several
        // groups. The CAST gives the parameter a type, which a bare one in a select list has no
        // column to take from.
        return sql::run(db,
                        "INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU, MENU_DISP) "
                        "SELECT DISTINCT CAST(? AS BIGINT), MENU_ID, 'N', '.Enabled=FALSE' "
                        "FROM M_TBL_MENUDETAILS",
                        {id});
    });
}

} // namespace

ReadResult<QList<ListedLogin>> list(QSqlDatabase db)
{
    using Result = ReadResult<QList<ListedLogin>>;
    QList<ListedLogin> rows;
    sql::Query query(db);
    if (const Outcome ran = query.run("SELECT LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, Module_For, USER_DESIGNATION, LAST_LOGIN, "
                   "Last_LoginTime FROM MST_LOGINDETAILS ORDER BY FULL_NAME");
        !ran)
        return Result::failed(ran);
    while (query.next()) {
        ListedLogin row;
        row.id = query.value(0).toLongLong();
        row.userName = query.value(1).toString().trimmed();
        row.storedPassword = query.value(2).toString();
        row.fullName = query.value(3).toString().trimmed();
        row.department = query.value(4).toString().trimmed();
        row.designation = query.value(5).toString().trimmed();
        row.loginDate = dateText(query.value(6));
        row.loginTime = timeText(query.value(7));
        rows << row;
    }
    // next() also stops when reading breaks off part-way; end() tells that from the real end, so a
    // cut list is not returned as a whole one.
    if (const Outcome ended = query.end(); !ended)
        return Result::failed(ended);
    return Result::found(rows);
}

QStringList departments(QSqlDatabase db, Outcome *outcome)
{
    QStringList names;
    sql::Query query(db);
    Outcome read = query.run("SELECT Dept_Name FROM Mst_Tbl_Department ORDER BY Dept_Name");
    // When the query did not run, the loop and end() are both skipped and the first failure is
    // kept. Names gathered before a later failure are dropped on return.
    while (read && query.next())
        names << query.value(0).toString();
    if (read)
        read = query.end();
    if (outcome)
        *outcome = read;
    return read ? names : QStringList();
}

QStringList designations()
{
    return {"ADMIN", "OPERATOR"};
}

// A password of blanks alone counts as empty, and the key test gets the trimmed text. Department
// and designation may be empty; they are only held to their column limits.
FieldProblem check(const Entry &entry, const QString &scrambleKey)
{
    static const QString essential = "All the Records are Essential";
    if (entry.userName.trimmed().isEmpty())
        return {essential, "txt_LoginName"};
    if (entry.passwordBox.trimmed().isEmpty())
        return {essential, "txt_Password"};
    if (entry.fullName.trimmed().isEmpty())
        return {essential, "txt_EmplName"};
    if (const QString refusal = passwordRefusal(entry.passwordBox.trimmed(), scrambleKey); !refusal.isEmpty())
        return {refusal, "txt_Password"};
    return checkLimits(entry);
}

namespace {

// The steps that can refuse come before the counter draw, so a text too long or a catalogue that
// cannot be filled uses up no number. Once drawn, a number is not given back: if the insert then
// fails, the next login gets a later one.
Added addWhole(QSqlDatabase db, const Entry &entry)
{
    Added result;
    if (const FieldProblem refused = checkLimits(entry); !refused.message.isEmpty()) {
        result.outcome = Outcome::failed(refused.message);
        return result;
    }
    // The rights rows name catalogue entries: a new database has none until filled.
    if (result.outcome = fillEmptyMenuCatalogue(db); !result.outcome)
        return result;
    const CounterDraw drawn = Draw_Counter(db, "LoginId");
    result.outcome = drawn.outcome;
    if (!drawn.outcome)
        return result;
    result.outcome = addWithoutMenus(db, drawn.number, entry);
    // The id is set only after the insert has succeeded; on failure it stays 0. A duplicate key
    // gets a message naming the cause, for instance when 41 is drawn while a login 41 exists, and
    // keeps its fault kind so that callers can still test for it.
    if (result.outcome)
        result.id = drawn.number;
    else if (result.outcome.duplicateKey())
        result.outcome = Outcome::failed(QString("LOGIN ID %1 IS ALREADY IN USE: THE COUNTER LoginId STANDS BELOW THE "
                                                 "LOGINS IN USE. NOTHING WAS SAVED ....")
                                             .arg(drawn.number),
                                         Outcome::Fault::DuplicateKey);
    return result;
}

} // namespace

Added add(QSqlDatabase db, const Entry &typed)
{
    // The login's number drawn and the login written: one hand-over to the
    // database layer's thread, on a copy of its own.
    const Entry entry = typed;
    Added result;
    // The lambda fills result by reference, and the returned outcome is then assigned over
    // result.outcome, so the caller gets what the hand-over itself reported.
    result.outcome = inOneHandOver(db, [&] {
        result = addWhole(db, entry);
        return result.outcome;
    });
    return result;
}

Outcome change(QSqlDatabase db, qint64 id, const Entry &entry)
{
    if (const FieldProblem refused = checkLimits(entry); !refused.message.isEmpty())
        return Outcome::failed(refused.message);
    QVariantList values = storedValues(entry);
    // The id goes last because the WHERE clause holds the statement's last parameter.
    values << id;
    sql::Query query(db);
    const Outcome result = query.run("UPDATE MST_LOGINDETAILS SET USER_NAME = ?, USER_PASSWORD = ?, FULL_NAME = ?, "
                                    "Module_For = ?, USER_DESIGNATION = ? WHERE LOGIN_ID = ?",
                                    values);
    // An UPDATE that matches no row is no SQL error, so the row count is what shows that the login
    // was deleted in the meantime.
    if (result && query.numRowsAffected() == 0)
        return Outcome::failed(QString("The login %1 no longer exists; nothing was saved.").arg(id));
    return result;
}

// An id that matches no row is not reported, unlike in change(), since no row count is looked at.
Outcome remove(QSqlDatabase db, qint64 id)
{
    return sql::run(db, "DELETE FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {id});
}

} // namespace logins
