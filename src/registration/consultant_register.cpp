/*
 * Reads, checks and stores consultants and keeps the logins pointing at them. One set of functions
 * serves every ConsultantKind, which supplies the table, the code counter and the login column. A
 * save passes from Consultant_Save to saveConsultantWhole, which checks the record, settles its
 * code and then writes record and login link in one transaction. The caller's MasterKey tells
 * which record is meant and takes up the code drawn for a new one.
 */
#include "registration/consultant_register.h"
#include "registration/registration_columns.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

QString spaced(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " " + dateTimeText(on);
}

// Points the login at the consultant, and every other login that still points
// at him back at none (0): a login left linked would go on acting as him.
Outcome relink(QSqlDatabase db, const ConsultantKind &kind, qint64 code, qint64 loginId)
{
    // A column name cannot be bound as a value, so it is joined into the statement; the code and
    // login number are bound.
    const QString column = kind.loginColumn;
    // Moving consultant 12 from login 3 to login 5 sets the column of login 3 to 0 here. Login 5
    // is left out because the next statement sets it.
    if (const Outcome cleared = sql::run(db, "UPDATE MST_LOGINDETAILS SET " + column + " = 0 WHERE " + column +
                                                 " = ? AND LOGIN_ID <> ?",
                                         {code, loginId});
        !cleared)
        return cleared;
    // A login has one such column, so a link it had to another consultant is replaced.
    return sql::run(db, "UPDATE MST_LOGINDETAILS SET " + column + " = ? WHERE LOGIN_ID = ?", {code, loginId});
}

} // namespace

ReadResult<QString> Consultant_LoginName(QSqlDatabase db, const QString &loginCode)
{
    // Text that is no whole number is answered as not found without asking the database, so a
    // caller can treat it like a number that no login has.
    const auto id = wholeNumber(loginCode);
    if (!id)
        return ReadResult<QString>::notFound();
    return sql::readOne(db, "SELECT USER_NAME FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {*id},
                        [](const QSqlQuery &query) { return query.value(0).toString().trimmed(); });
}

ReadResult<QList<ConsultantListRow>> Consultant_List(QSqlDatabase db, const QString &text, const ConsultantKind &kind)
{
    // SQL dialects put the row limit either after SELECT or at the end, so both helpers get the
    // same 50 and must be changed together. The text matches anywhere in a name; an empty one
    // becomes "%%" and lists the first 50 names.
    return sql::readList(db,
                         "SELECT " + dialect::topPrefix(db, 50) +
                             "CONSULTANT_CODE, CONSULTANT_NAME, MOBILE_NO, TC_ROLE, LOGIN_CODE, CREATED_BY, CREATED_ON, "
                             "UPDATE_BY, UPDATE_ON FROM " + QString(kind.table) + " WHERE CONSULTANT_NAME LIKE ? "
                             "ORDER BY CONSULTANT_NAME" + dialect::limitSuffix(db, 50),
                         {"%" + text.trimmed() + "%"}, [](const QSqlQuery &query) {
                             // Filled by position: the SELECT list and the fields of
                             // ConsultantListRow must keep the same order, with each stamp made
                             // from two columns.
                             return ConsultantListRow{query.value(0).toString().trimmed(),
                                                      query.value(1).toString().trimmed(),
                                                      query.value(2).toString().trimmed(),
                                                      query.value(3).toString().trimmed(),
                                                      query.value(4).toString().trimmed(),
                                                      spaced(query.value(5), query.value(6)),
                                                      spaced(query.value(7), query.value(8))};
                         });
}

ReadResult<StoredConsultant> Consultant_Read(QSqlDatabase db, qint64 code, const ConsultantKind &kind)
{
    // An outer join: a consultant whose login was deleted still shows his own
    // values and login code, so a save cannot replace them with blanks.
    return sql::readOne(db,
                        "SELECT a.CONSULTANT_NAME, a.MOBILE_NO, a.TC_ROLE, a.LOGIN_CODE, b.USER_NAME, a.CREATED_BY, "
                        "a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON FROM " + QString(kind.table) + " a "
                        "LEFT JOIN MST_LOGINDETAILS b ON b.LOGIN_ID = a.LOGIN_CODE WHERE a.CONSULTANT_CODE = ?",
                        {code}, [](const QSqlQuery &query) {
                            StoredConsultant c;
                            c.record.name = query.value(0).toString().trimmed();
                            c.record.mobile = query.value(1).toString().trimmed();
                            c.record.role = query.value(2).toString().trimmed();
                            // A NULL login code becomes 0.
                            c.record.loginId = query.value(3).toLongLong();
                            // NULL when the join found no login; it becomes an empty text, and the
                            // form then shows no login name.
                            c.loginName = query.value(4).toString().trimmed();
                            c.createdBy = query.value(5);
                            c.createdOn = query.value(6);
                            c.updateBy = query.value(7);
                            c.updateOn = query.value(8);
                            return c;
                        });
}

FieldCheck Consultant_Check(const ConsultantRecord &record)
{
    // Tested trimmed, as the save stores it, so spaces around the text do not count towards its
    // length. The name goes first, and only the first refusal is returned.
    if (FieldCheck name = checkText(record.name.trimmed(), consultant_columns::name(), "CONSULTANT NAME", "txt_Name");
        !name.ok())
        return name;
    return checkText(record.mobile.trimmed(), consultant_columns::mobile(), "MOBILE NOS", "txt_MobNO");
}

namespace {

Outcome saveConsultantWhole(QSqlDatabase db, MasterKey &key, const ConsultantRecord &record, const QString &user,
                            const ConsultantKind &kind)
{
    // Repeated here so that the rules hold for a caller that did not check first.
    if (const FieldCheck refused = Consultant_Check(record); !refused.ok())
        return Outcome::failed(refused.message);
    const QString table = kind.table;
    // Drawn before the transaction below opens, so undoing the write does not undo the draw.
    if (const Outcome drawn = drawCodeIfNeeded(db, kind.counter, key); !drawn)
        return drawn;
    // Asked of new records only: the code of a stored one is in use by the record itself.
    if (key.isNew)
        if (const Outcome free = refuseCodeInUse(db, table, "CONSULTANT_CODE", kind.counter, key); !free)
            return free;
    const qint64 code = key.code;
    // Record and login link are written together, so that a failed relink does not leave a
    // consultant stored without his link.
    const Outcome saved = inTransaction(db, [&]() -> Outcome {
        Outcome read;
        const QVariant found =
            sql::scalar(db, "SELECT COUNT(*) FROM " + table + " WHERE CONSULTANT_CODE = ?", {code}, &read);
        // Without this test a failed count would read as 0 and lead to an INSERT.
        if (!read)
            return read;
        // Taken once, so a new record's CREATED_ON and UPDATE_ON are equal.
        const QString now = workstationNow();
        // These six fill the first placeholders of both statements, so their order binds both. The
        // UPDATE adds the code for its seventh; the INSERT adds code, user and time to reach nine.
        const QVariantList values = {record.name.trimmed(), record.mobile.trimmed(), record.loginId,
                                     record.role.trimmed(), user, now};
        Outcome written;
        // The count decides, not key.isNew: a consultant deleted while he was being edited is
        // inserted again under his old code.
        if (found.toLongLong() > 0)
            written = sql::run(db,
                               "UPDATE " + table + " SET CONSULTANT_NAME = ?, MOBILE_NO = ?, LOGIN_CODE = ?, "
                               "TC_ROLE = ?, UPDATE_BY = ?, UPDATE_ON = ? WHERE CONSULTANT_CODE = ?",
                               values + QVariantList{code});
        else
            written = sql::run(db,
                               "INSERT INTO " + table + " (CONSULTANT_NAME, MOBILE_NO, LOGIN_CODE, TC_ROLE, UPDATE_BY, "
                               "UPDATE_ON, CONSULTANT_CODE, CREATED_BY, CREATED_ON) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               values + QVariantList{code, user, now});
        if (!written)
            return written;
        return relink(db, kind, code, record.loginId);
    });
    if (!saved)
        return saved;
    // Changed only after the transaction succeeded, so a new record whose save failed is still
    // treated as new at the next try.
    key.isNew = false;
    return Outcome::done();
}

} // namespace

Outcome Consultant_Save(QSqlDatabase db, MasterKey &key, const ConsultantRecord &record, const QString &user,
                        const ConsultantKind &kind)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, key, [=](MasterKey &own) { return saveConsultantWhole(db, own, record, user, kind); });
}

QString Consultant_Confirmation(const QString &name, const QString &loginCode, const QString &loginName)
{
    // The texts come as the form shows them, the login name with a leading space, so each is
    // trimmed.
    return QStringList{" YOU ARE ABOUT TO UPDATE CONSULTANT ...", " CONSULTANT NAME : " + name.trimmed(),
                       " LOGIN CODE : " + loginCode.trimmed(), " LOGIN NAME : " + loginName.trimmed(),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}
