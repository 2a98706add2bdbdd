/*
 * Reads and changes the web password stamp and scramble that M_TBL_PARTY keeps for a party. The
 * checks run on text alone: check() judges the password as typed, checkStorable() judges it
 * together with its scramble, and neither touches the database. lastChange() and save() both turn
 * the party code into a number first. save() repeats the length and NUL tests on the scramble, so
 * it does not depend on a caller having run the checks.
 */
#include "admin/party_web_password.h"
#include "admin/admin_columns.h"
#include "app/encrypt_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace party_web_password {

namespace {

// Blanks around the code are dropped and the rest must be a whole number: " 42 " gives 42, while
// "" and "42A" return false.
bool partyNumber(const QString &code, qint64 &number)
{
    bool ok = false;
    number = code.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

QString check(const QString &passwordBox, const QString &scrambleKey)
{
    const QString typed = passwordBox.trimmed();
    if (typed.isEmpty())
        return "PASSWORD CANNOT BE BLANK .....";
    return passwordRefusal(typed, scrambleKey);
}

QString lastChange(QSqlDatabase db, const QString &partyCode)
{
    qint64 code = 0;
    if (!partyNumber(partyCode, code))
        return {};
    sql::Query query(db);
    if (!query.run("SELECT PASSWD_UPDBY, PASSWD_UPDON FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {code}) ||
        !query.next())
        return {};
    const QDateTime when = dialect::dateTimeFrom(query.value(1));
    // A stamp that does not read as a date is shown as its raw text instead of being lost.
    const QString whenText = when.isValid() ? dialect::toStored(when) : query.value(1).toString().trimmed();
    return " " + query.value(0).toString().trimmed() + " - " + whenText;
}

FieldCheck checkStorable(const QString &typed, const QString &scrambled)
{
    if (const FieldCheck text = checkText(typed.trimmed(), admin_columns::partyPassword(), "PASSWORD", "txt_Password");
        !text.ok())
        return text;
    if (scrambled.contains(QChar(0)))
        return {scrambledNulRefusal(), "txt_Password"};
    return {};
}

Outcome save(QSqlDatabase db, const QString &partyCode, const QString &scrambled, const QString &user)
{
    if (scrambled.size() > admin_columns::partyPassword().size)
        return Outcome::failed(tooLongMessage("PASSWORD", admin_columns::partyPassword().size));
    if (scrambled.contains(QChar(0)))
        return Outcome::failed(scrambledNulRefusal());
    qint64 code = 0;
    if (!partyNumber(partyCode, code))
        return Outcome::failed("The party code '" + partyCode.trimmed() + "' is not a number; nothing was saved.");
    sql::Query query(db);
    // The server's time is an SQL expression, so it is joined into the statement; the values are
    // bound.
    const Outcome result = query.run("UPDATE M_TBL_PARTY SET PARTY_PASSWORD = ?, PASSWD_UPDBY = ?, PASSWD_UPDON = " +
                                        dialect::serverNow(db) + " WHERE PARTY_CODE = ?",
                                    {scrambled, user.trimmed(), code});
    // An update that matches no row still succeeds as a statement, so the row count is what tells
    // an unknown party.
    if (result && query.numRowsAffected() == 0)
        return Outcome::failed(QString("There is no party %1; nothing was saved.").arg(code));
    return result;
}

} // namespace party_web_password
