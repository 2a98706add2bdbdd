/*
 * Checks a login against the stored accounts, rereads the consultant linked to it, and creates the
 * first account together with the company row. Passwords are compared and stored in the form
 * Encrypt_Text gives them, so login and createFirstLogin need the same scramble key. The form can
 * ask noLoginExists first, then have the entry checked and written. Read failures are reported
 * separately from a plain no, because an unreachable database must not look like a wrong password
 * or an empty login table.
 */
#include "app/logon_logic.h"
#include "app/encrypt_text.h"
#include "db/query.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QSqlQuery>

namespace logon {

namespace {

// Login names are compared as the office's original database compared them:
// without regard to letter case or trailing blanks. The logon types names in
// capitals, while the logins are stored as typed ("admin").
const QString kSameUserName = "UPPER(RTRIM(USER_NAME)) = UPPER(?)";

// The texts as stored, within their columns (the scrambled password keeps the
// typed length).
FieldProblem checkFirstLoginTexts(const FirstLogin &entry)
{
    using namespace foundation_columns;
    // Texts are measured in the form they are stored in. The full name is put in capitals before
    // the check because that can lengthen it: a German sharp s becomes SS.
    const QList<FieldCheck> checks = {
        checkText(entry.company.name.trimmed(), companyName(), "COMPANY NAME", "txt_CompName"),
        checkText(entry.company.city.trimmed(), companyCity(), "CITY NAME", "txt_CityName"),
        checkText(entry.company.state.trimmed(), companyState(), "STATE NAME", "txt_StateName"),
        checkText(entry.userName.trimmed(), userName(), "LOGIN NAME", "txt_LoginName"),
        checkText(entry.fullName.trimmed().toUpper(), fullName(), "EMPLOYEE NAME", "txt_EmplName"),
        checkText(entry.password.trimmed(), userPassword(), "PASSWORD", "txt_Password")};
    // The first failing check in the order above decides the message and the field it belongs to.
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return {check.message, check.field};
    return {};
}

// The table holds the company's one row, which has no key to single it out.
Outcome storeCompany(QSqlDatabase db, const Company &company)
{
    const QVariantList values = {company.name.trimmed(), company.city.trimmed(), company.state.trimmed()};
    Outcome read;
    const QVariant any = sql::scalar(db, "SELECT 1 FROM MST_LOCATIONDETAILS", {}, &read);
    // Without this test a failed read would look like an empty table, and the INSERT below would
    // be tried where an UPDATE may be due.
    if (!read)
        return read;
    if (!any.isValid())
        return sql::run(db, "INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, Add1, State) VALUES (?, ?, ?)", values);
    return sql::run(db, "UPDATE MST_LOCATIONDETAILS SET LOC_NAME = ?, Add1 = ?, State = ?", values);
}

} // namespace

LocationRead readLocationName(QSqlDatabase db)
{
    LocationRead read;
    sql::Query query(db);
    if (!query.run("SELECT LOC_NAME FROM MST_LOCATIONDETAILS")) {
        read.ok = false;
        return read;
    }
    // No row can mean an empty table or a fetch that broke off; end() tells the two apart. An
    // empty table leaves the name empty and is not marked as a failure.
    if (query.next())
        read.name = query.value(0).toString().trimmed();
    else if (!query.end())
        read.ok = false;
    return read;
}

UserCheck checkUserName(QSqlDatabase db, const QString &userName)
{
    UserCheck check;
    // No stored name holds a control character; PostgreSQL would refuse or cut one.
    if (holdsControlCharacter(userName))
        return check;
    const ReadResult<QString> name =
        sql::readOne(db, "SELECT FULL_NAME FROM MST_LOGINDETAILS WHERE " + kSameUserName, {userName.trimmed()},
                     [](const QSqlQuery &query) { return query.value(0).toString(); });
    // Without this text a caller could not tell a failed read from an unknown name, as found is
    // not set in either case.
    check.readError = name.error();
    if (name.isFound()) {
        check.found = true;
        check.fullName = name.value();
    }
    return check;
}

// Fills values only once a matching row has been read, so a refused login leaves them as they
// were. The typed password is scrambled and compared with the stored form in the query itself.
bool login(QSqlDatabase db, const QString &userName, const QString &password, const QString &scrambleKey,
           LoginValues &values, const QDateTime &now, QString *readError)
{
    const QString scrambled = Encrypt_Text(password, scrambleKey);
    // A NUL would cut the compared text short on PostgreSQL: such a password matches nothing.
    if (holdsControlCharacter(userName) || scrambled.contains(QChar(0)))
        return false;
    sql::Query query(db);
    const Outcome ran = query.run("SELECT LOGIN_ID, FULL_NAME, CONSULTANT_CODE FROM MST_LOGINDETAILS "
                                 "WHERE " + kSameUserName + " AND USER_PASSWORD = ?",
                                 {userName.trimmed(), scrambled});
    if (!ran || !query.next()) {
        // A query that ran but gave no row is asked through end() whether the fetch broke off. For
        // a plain mismatch readError is left untouched, so the caller should pass it in empty.
        if (const Outcome failed = ran ? query.end() : ran; !failed && readError)
            *readError = failed.error;
        return false;
    }
    // The identifier is kept as read, besides its double form in values, so that the stamp below
    // matches the row by the database's own value.
    const QVariant loginId = query.value(0);
    values.User_LoginID = loginId.toDouble();
    values.User_FullName = query.value(1).toString();
    // An empty, null or non-numeric code becomes 0, the value for a login without a consultant; "
    // 12 " becomes 12.
    values.User_ConsultantCode = query.value(2).toString().trimmed().toInt();
    query.finish();
    // A failed stamp does not stop the login.
    sql::run(db, "UPDATE MST_LOGINDETAILS SET LAST_LOGIN = ?, Last_LoginTime = ? WHERE LOGIN_ID = ?",
             {dialect::toStored(now.date()), dialect::toStoredTime(now.time()), loginId});
    return true;
}

// The found value says whether the code changed. If the link to consultant 5 was removed, the
// first call stores 0 and gives true, and the next gives false. When the login row is gone or the
// read fails, values keeps the old code.
ReadResult<bool> rereadConsultant(QSqlDatabase db, LoginValues &values)
{
    const ReadResult<int> code =
        sql::readOne(db, "SELECT CONSULTANT_CODE FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?",
                     {static_cast<qint64>(values.User_LoginID)},
                     [](const QSqlQuery &query) { return query.value(0).toString().trimmed().toInt(); });
    if (!code.isFound())
        return code.isFailed() ? ReadResult<bool>::failed(code.error()) : ReadResult<bool>::notFound();
    const bool changed = code.value() != values.User_ConsultantCode;
    values.User_ConsultantCode = code.value();
    return ReadResult<bool>::found(changed);
}

bool noLoginExists(QSqlDatabase db, bool *readFailed)
{
    Outcome outcome;
    const QVariant count = sql::scalar(db, "SELECT COUNT(*) FROM MST_LOGINDETAILS", {}, &outcome);
    if (readFailed)
        *readFailed = !outcome.ok;
    // A failed read answers false, so it cannot pass for an empty login table; readFailed, which
    // may be null, tells the caller why.
    return outcome.ok && count.toLongLong() == 0;
}

// Returns the first problem together with the field it concerns, or an empty message when the
// entry can be stored. The column widths are checked last, once the required texts are known to be
// filled.
FieldProblem checkFirstLogin(const FirstLogin &entry, const QString &scrambleKey)
{
    for (const auto &[value, field] : {std::pair{entry.company.name, "txt_CompName"},
                                       std::pair{entry.company.city, "txt_CityName"},
                                       std::pair{entry.company.state, "txt_StateName"}})
        if (value.trimmed().isEmpty())
            return {"All the Records are Essential", field};
    if (entry.userName.trimmed().isEmpty())
        return {"All the Records are Essential", "txt_LoginName"};
    if (const FieldCheck name = checkText(entry.userName.trimmed(), foundation_columns::userName(), "LOGIN NAME",
                                          "txt_LoginName");
        !name.ok())
        return {name.message, name.field};
    if (entry.fullName.trimmed().isEmpty())
        return {"All the Records are Essential", "txt_EmplName"};
    if (entry.password.trimmed().isEmpty())
        return {"All the Records are Essential", "txt_Password"};
    if (const QString refusal = passwordRefusal(entry.password.trimmed(), scrambleKey); !refusal.isEmpty())
        return {refusal, "txt_Password"};
    // Both are compared trimmed, as the password is stored: "abc" and "abc " count as the same.
    if (entry.password.trimmed() != entry.passwordAgain.trimmed())
        return {"The two passwords differ. Please type the same password twice.", "txt_PasswordAgain"};
    return checkFirstLoginTexts(entry);
}

namespace {

Outcome createFirstLoginWhole(QSqlDatabase db, const FirstLogin &entry, const QString &scrambleKey)
{
    // The checks run again at the point of writing, so a caller that skipped checkFirstLogin still
    // gets a refusal before a number is drawn.
    if (const FieldProblem refused = checkFirstLoginTexts(entry); !refused.message.isEmpty())
        return Outcome::failed(refused.message);
    if (Encrypt_Text(entry.password.trimmed(), scrambleKey).contains(QChar(0)))
        return Outcome::failed(scrambledNulRefusal());
    // Drawn before the transaction opens: if the draw fails, neither the login nor the company is
    // written.
    const CounterDraw id = Draw_Counter(db, "LoginId");
    if (!id.outcome)
        return id.outcome;
    return inWriteTransaction(db, [&] {
        const Outcome login =
            sql::run(db,
                     "INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, Module_For, "
                     "USER_DESIGNATION) VALUES (?, ?, ?, ?, ?, ?)",
                     {id.number, entry.userName.trimmed(), Encrypt_Text(entry.password.trimmed(), scrambleKey),
                      entry.fullName.trimmed().toUpper().left(50), QString(), QString("ADMIN")});
        // The company is stored only after the login went in, and the outcome of whichever step
        // failed is handed to the transaction, which covers both writes.
        return login ? storeCompany(db, entry.company) : login;
    });
}

} // namespace

Outcome createFirstLogin(QSqlDatabase db, const FirstLogin &typed, const QString &key)
{
    // The login's number drawn and the login written: one hand-over to the
    // database layer's thread, on copies of its own.
    const FirstLogin entry = typed;
    const QString scrambleKey = key;
    return inOneHandOver(db, [&] { return createFirstLoginWhole(db, entry, scrambleKey); });
}

} // namespace logon
