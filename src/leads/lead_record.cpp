/*
 * Checks, saves and reads business leads, which are rows of M_TBL_TRANSACTION told apart by
 * kLeadCode and their number. A full entry goes through Lead_Check, which tests rights and
 * required boxes, and then Lead_Save, which tests only the column limits again before handing one
 * row to the ledger. A shorter path, Lead_CheckAction and Lead_SaveAction, changes just the file
 * number, response and status of a lead. The reads fill their structs by column name, so each
 * select list and the function that unpacks it must be changed together.
 */
#include "leads/lead_record.h"
#include "db/field_limits.h"
#include "leads/lead_columns.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql_reads.h"
#include "leads/lead_kind.h"
#include "leads/lead_lookups.h"
#include "registration/registration_common.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Looks the column up by name, so the order of the select list does not matter. A name that is not
// in the result gives index -1 and reads as empty text, just as NULL does, so a misspelt column
// shows up as a blank field and not as an error.
QString text(const QSqlQuery &query, const char *column)
{
    return query.value(query.record().indexOf(column)).toString().trimmed();
}

// The same lookup without conversion, for numbers, dates and stamps whose callers need the raw
// value.
QVariant value(const QSqlQuery &query, const char *column)
{
    return query.value(query.record().indexOf(column));
}

// The field is the name of the input the message belongs to, so that a caller can tell which box
// was refused.
LeadCheck fail(const QString &message, const QString &field) { return {message, field}; }

// The consultant named on the lead must exist, and a user limited to his own
// leads may save only leads that are his, before and after the save.
LeadCheck checkConsultant(QSqlDatabase db, const LeadEntry &entry, const LeadAccess &access)
{
    const auto code = wholeNumber(entry.consultantCode.trimmed());
    if (!code)
        return fail("PLEASE ENTER CONSULTANT CODE ....", "txt_ConsCode");
    // A check that could not be made refuses the save with the database's text.
    const ReadResult<bool> exists = Lead_ConsultantExists(db, entry.consultantCode);
    if (exists.isFailed())
        return fail(exists.error(), "txt_ConsCode");
    // Reading the value is meaningful only after the failure test above; a failed read must not be
    // reported as a missing consultant.
    if (!exists.value())
        return fail(QString("THERE IS NO TOUR CONSULTANT WITH CODE %1 ....").arg(*code), "txt_ConsCode");
    if (!access.maySave())
        return fail("YOU ARE NOT ALLOWED TO SAVE BUSINESS LEADS ....", "txt_ConsCode");
    // This tests the consultant typed in the entry, that is, who would own the lead after the
    // save.
    if (!access.mayWorkOn(*code))
        return fail("YOU CAN UPDATE YOUR OWN BUSINESS LEADS ONLY ....", "txt_ConsCode");
    // Number 0 marks a lead not yet saved, which has no earlier owner. For a stored lead the owner
    // in the database is tested as well: a user limited to consultant 7 who opens a lead of
    // consultant 9 and types 7 passes the test above but is refused here.
    if (entry.number != 0) {
        const ReadResult<qint64> owner = Lead_Owner(db, entry.number);
        if (owner.isFailed())
            return fail(owner.error(), "txt_ConsCode");
        // A number without a stored row has no owner to compare, so it is not refused at this
        // point.
        if (owner.isFound() && !access.mayWorkOn(owner.value()))
            return fail("YOU CAN UPDATE YOUR OWN BUSINESS LEADS ONLY ....", "txt_ConsCode");
    }
    return {};
}

// Each typed text as stored (trimmed) and each count, within its column.
LeadCheck checkLimits(const LeadEntry &e)
{
    using namespace lead_columns;
    // All checks are gathered first and the first failure in list order is reported, so the order
    // here decides which message the user sees. The description is the one text checked with
    // Lines::Several.
    QList<FieldCheck> checks = {
        checkText(e.description.trimmed(), description(), "DESCRIPTION", "txt_Desc", Lines::Several)};
    // A count that is no whole number at all is the entry checks' to refuse.
    if (const auto count = wholeNumber(e.pax.trimmed()))
        checks << checkCount(*count, pax(), "NO OF PAX", "txt_NoOfPax");
    if (const auto count = wholeNumber(e.children.trimmed()))
        checks << checkCount(*count, children(), "NO OF CHILD", "txt_NoOfChild");
    checks << checkText(e.childAges.trimmed(), childAges(), "CHILD AGES", "txt_ChildAges")
           << checkText(e.touristName.trimmed(), touristName(), "TOURIST NAME", "txt_TouristName")
           << checkText(e.touristMobile.trimmed(), touristMobile(), "MOBILE NO", "txt_TouristMob")
           << checkText(e.touristEmail.trimmed(), touristEmail(), "EMAIL ADDRESS", "txt_EmailAdd");
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return fail(check.message, check.field);
    return {};
}

} // namespace

// The index starts with DOC_CODE and continues with CONSULTANT_CODE, which fits searches that fix
// the document code and then narrow to one consultant.
void addLeadColumns(Schema &schema)
{
    ledger::addKindColumns(schema, leadKind());
    schema.addIndex({"IX_TRAN_LEAD_CONSULTANT", ledger::kTable, {"DOC_CODE", "CONSULTANT_CODE"}, false});
}

// Every join is inner, so a lead that lacks any one of these master rows drops out of the result.
// The aliases are part of the contract, since callers write their select lists and conditions with
// them. P has to come before PT, whose condition refers to it.
QString leadJoins()
{
    return "M_TBL_TRANSACTION T "
           "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
           "INNER JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
           "INNER JOIN M_TBL_LEADNATURE LN ON LN.LEADREQ_CODE = T.LEADREQ_CODE "
           "INNER JOIN M_TBL_LEADTYPE LT ON LT.LEADTYPE_CODE = T.LEADTYPE_CODE "
           "INNER JOIN M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE "
           "INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = T.CONSULTANT_CODE";
}

// Counts the start day as day one: a tour of 5 days from 10 March ends on 14 March, and a tour of
// 1 day ends on the day it starts. An invalid start, text that is no whole number, or a count
// below 1 gives an invalid date, which Lead_Check uses as its test of the days box.
QDate Lead_EndDate(const QDate &start, const QString &days)
{
    const auto count = wholeNumber(days.trimmed());
    if (!start.isValid() || !count || *count < 1)
        return {};
    // The stored form of a date has a year of four digits.
    const QDate end = start.addDays(*count - 1);
    // For example, 2 days from 31 December 9999 would end in the year 10000, so the result is an
    // invalid date.
    return end.year() <= 9999 ? end : QDate();
}

// Stops at the first refusal, so the user is shown one message at a time. The consultant and the
// user's rights come first, then the required boxes, and the column limits last, which lets a
// blank or non-numeric box get its own message before any length or range is looked at.
LeadCheck Lead_Check(QSqlDatabase db, const LeadEntry &e, const LeadAccess &access)
{
    if (LeadCheck consultant = checkConsultant(db, e, access); !consultant.ok())
        return consultant;
    if (e.partyName.trimmed().isEmpty())
        return fail("PLEASE ENTER PARTY CODE PROPERLY .....", "txt_Code");
    // Contact details are demanded only when the relation is exactly "B2C" after trimming; for any
    // other relation the three boxes may stay blank.
    if (e.relationType.trimmed() == "B2C") {
        if (e.touristName.trimmed().isEmpty())
            return fail("TOURIST NAME IS NECESSARY FOR B2C ....", "txt_TouristName");
        if (e.touristMobile.trimmed().isEmpty())
            return fail("TOURIST MOBILE NO IS NECESSARY FOR B2C ....", "txt_TouristMob");
        if (e.touristEmail.trimmed().isEmpty())
            return fail("E-MAIL ADDRESS IS NECESSARY FOR B2C ....", "txt_EmailAdd");
    }
    // A code of 0 means that nothing was chosen, here and in the two checks that follow.
    if (e.leadTypeCode == 0)
        return fail("PLEASE SELECT LEAD TYPE PROPERLY FROM THE LIST ....", "Cmb_LeadType");
    if (e.leadForCode == 0)
        return fail("PLEASE SELECT LEAD FOR FROM THE LIST ....", "Cmb_LeadFor");
    if (e.statusCode == 0)
        return fail("PLEASE SELECT LEAD STATUS PROPERLY FROM THE LIST ....", "Cmb_LeadStatus");
    if (e.description.trimmed().isEmpty())
        return fail("DESCRIPTION CANNOT BE BLANK ....", "txt_Desc");
    const auto pax = wholeNumber(e.pax.trimmed());
    if (!pax || *pax <= 0)
        return fail("PLEASE ENTER NO OF PAX ....", "txt_NoOfPax");
    // Zero children is valid but has to be typed; a blank box is refused. Ages are then required
    // only for a count above zero.
    const auto children = wholeNumber(e.children.trimmed());
    if (!children || *children < 0)
        return fail("PLEASE ENTER NO OF CHILD PROPERLY ....", "txt_NoOfChild");
    if (*children > 0 && e.childAges.trimmed().isEmpty())
        return fail("PLEASE ENTER AGES OF CHILDREN ....", "txt_ChildAges");
    // One test covers a missing start date, a bad day count and an end beyond the year 9999, so
    // all of them produce this message.
    if (!Lead_EndDate(e.startDate, e.days).isValid())
        return fail("PLEASE ENTER NO OF DAYS ....", "txt_NoOfDays");
    return checkLimits(e);
}

// Only builds the question; nothing is checked or saved. The status name is passed in because the
// entry holds just the status code.
QString Lead_Confirmation(const LeadEntry &e, const QString &statusName)
{
    return QStringList{" YOU ARE ABOUT TO UPDATE BUSINESS LEAD ....",
                       " PARTY NAME : " + e.partyName.trimmed(),
                       " NO OF PAX : " + e.pax.trimmed() + " TOURS DAYS : " + e.days.trimmed() +
                           " LEAD STATUS : " + statusName.trimmed(),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\n");
}

// Expects an entry that Lead_Check has accepted: required boxes, codes and user rights are not
// tested again here. The entry is taken by reference because its number is updated from the ledger
// document.
Outcome Lead_Save(QSqlDatabase db, LeadEntry &e, const QString &user, const QDateTime &now)
{
    // Repeating the limits here keeps values that do not fit their columns from reaching the
    // ledger, even if the entry changed after Lead_Check.
    if (const LeadCheck refused = checkLimits(e); !refused.ok())
        return Outcome::failed(refused.message);
    const QDate end = Lead_EndDate(e.startDate, e.days);
    ledger::Document doc;
    doc.number = e.number;
    // Numbers typed as text are parsed again for storing, and text that does not parse becomes 0.
    // TOUR_DAYS is stored as text, but it is written from the parsed number and not as typed.
    // END_DT is worked out from the start and the days, and is NULL when they give no valid date.
    doc.rows.append({kLeadCode,
                     {{"DOC_DATE", dialect::toStored(e.docDate)},
                      {"LEADTYPE_CODE", e.leadTypeCode},
                      {"LEADREQ_CODE", e.leadForCode},
                      {"PARTY_CODE", wholeNumber(e.partyCode.trimmed()).value_or(0)},
                      {"DOC_DESC", e.description.trimmed()},
                      {"NOOF_PAX", wholeNumber(e.pax.trimmed()).value_or(0)},
                      {"NOOF_CHILD", wholeNumber(e.children.trimmed()).value_or(0)},
                      {"CHILD_AGES", e.childAges.trimmed()},
                      {"START_DT", dialect::toStored(e.startDate)},
                      {"TOUR_DAYS", QString::number(wholeNumber(e.days.trimmed()).value_or(0))},
                      {"END_DT", end.isValid() ? QVariant(dialect::toStored(end)) : QVariant()},
                      {"TOURIST_NAME", e.touristName.trimmed()},
                      {"TOURIST_MOBNO", e.touristMobile.trimmed()},
                      {"TOURIST_EMAIL", e.touristEmail.trimmed()},
                      {"CONSULTANT_CODE", wholeNumber(e.consultantCode.trimmed()).value_or(0)},
                      {"LEADSTATUS_CODE", e.statusCode}}});
    const Outcome saved = ledger::save(db, doc, user, now);
    // Copied back before the outcome is returned, and also when the save failed, so the entry
    // always holds the number that the document has after the call.
    e.number = doc.number;
    return saved;
}

namespace {

// Each name used here must appear in the select list of Lead_Read; a new field needs both. Dates
// become QDate values, while counts and codes other than the status stay trimmed text.
StoredLead storedLeadFrom(const QSqlQuery &query)
{
    StoredLead s;
    s.number = value(query, "DOC_NO").toLongLong();
    s.docDate = dialect::dateFrom(value(query, "DOC_DATE"));
    s.startDate = dialect::dateFrom(value(query, "START_DT"));
    s.endDate = dialect::dateFrom(value(query, "END_DT"));
    s.consultantCode = text(query, "CONSULTANT_CODE");
    s.consultantName = text(query, "CONSULTANT_NAME");
    s.partyCode = text(query, "PARTY_CODE");
    s.partyName = text(query, "PARTY_NAME");
    s.relationType = text(query, "BUSINESS_RELTYPE");
    s.leadType = text(query, "LEAD_TYPE");
    s.leadFor = text(query, "LEADREQ_TYPE");
    s.statusName = text(query, "LEAD_STATUS");
    s.statusCode = value(query, "LEADSTATUS_CODE").toLongLong();
    s.description = text(query, "DOC_DESC");
    s.pax = text(query, "NOOF_PAX");
    s.children = text(query, "NOOF_CHILD");
    s.childAges = text(query, "CHILD_AGES");
    s.days = text(query, "TOUR_DAYS");
    s.touristName = text(query, "TOURIST_NAME");
    s.touristMobile = text(query, "TOURIST_MOBNO");
    s.touristEmail = text(query, "TOURIST_EMAIL");
    s.createdByOn = leadStampText(value(query, "CREATED_BY"), value(query, "CREATED_ON"));
    s.updateByOn = leadStampText(value(query, "UPDATE_BY"), value(query, "UPDATE_ON"));
    s.lock = text(query, "LCK_LEAD");
    s.lockByOn = leadStampText(value(query, "LCK_UPDATEBY"), value(query, "LCK_UPDATEON"));
    return s;
}

} // namespace

// Because leadJoins is inner throughout, a lead whose party, party type, request type, lead type,
// status or consultant row is missing is reported as not found, even though its own row exists.
ReadResult<StoredLead> Lead_Read(QSqlDatabase db, qint64 number)
{
    const QString statement =
        "SELECT T.DOC_NO, T.DOC_DATE, T.CONSULTANT_CODE, C.CONSULTANT_NAME, T.PARTY_CODE, P.PARTY_NAME, "
        "P.BUSINESS_RELTYPE, LT.LEAD_TYPE, LN.LEADREQ_TYPE, S.LEAD_STATUS, T.LEADSTATUS_CODE, T.DOC_DESC, "
        "T.NOOF_PAX, T.NOOF_CHILD, T.CHILD_AGES, T.START_DT, T.TOUR_DAYS, T.END_DT, T.TOURIST_NAME, "
        "T.TOURIST_MOBNO, T.TOURIST_EMAIL, T.CREATED_BY, T.CREATED_ON, T.UPDATE_BY, T.UPDATE_ON, T.LCK_LEAD, "
        "T.LCK_UPDATEBY, T.LCK_UPDATEON FROM " +
        leadJoins() + " WHERE T.DOC_CODE = ? AND T.DOC_NO = ?";
    return sql::readOne(db, statement, {QString(kLeadCode), number}, storedLeadFrom);
}

// Reads the lead's row alone, without the master joins, so the ownership test in checkConsultant
// still works for a lead that Lead_Read would not find. A NULL consultant code reads as 0.
ReadResult<qint64> Lead_Owner(QSqlDatabase db, qint64 number)
{
    return sql::readOne(db, "SELECT CONSULTANT_CODE FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                        {QString(kLeadCode), number}, [](const QSqlQuery &query) { return query.value(0).toLongLong(); });
}

namespace {

// Unlike storedLeadFrom, this turns dates into display text at once, so the result is for showing
// and not for date arithmetic. Its names must match the select list of Lead_ReadForAction.
LeadForAction actionLeadFrom(const QSqlQuery &query)
{
    LeadForAction a;
    a.docDate = leadDateText(value(query, "DOC_DATE"));
    a.partyCode = text(query, "PARTY_CODE");
    a.description = text(query, "DOC_DESC");
    a.pax = text(query, "NOOF_PAX");
    a.children = text(query, "NOOF_CHILD");
    a.childAges = text(query, "CHILD_AGES");
    a.startDate = leadDateText(value(query, "START_DT"));
    a.days = text(query, "TOUR_DAYS");
    a.endDate = leadDateText(value(query, "END_DT"));
    a.fileNo = text(query, "FILENO");
    a.response = text(query, "CONSUTLTANT_RESPONSETXT");
    a.statusCode = value(query, "LEADSTATUS_CODE").toLongLong();
    a.statusName = text(query, "LEAD_STATUS");
    a.createdByOn = leadStampText(value(query, "CREATED_BY"), value(query, "CREATED_ON"));
    a.updateByOn = leadStampText(value(query, "UPDATE_BY"), value(query, "UPDATE_ON"));
    return a;
}

} // namespace

// Joins only the status table. A lead with a missing party or consultant row can therefore still
// be read here, although Lead_Read leaves it out; a missing status row hides it from both.
ReadResult<LeadForAction> Lead_ReadForAction(QSqlDatabase db, qint64 number)
{
    return sql::readOne(
        db,
        "SELECT T.DOC_DATE, T.PARTY_CODE, T.DOC_DESC, T.NOOF_PAX, T.NOOF_CHILD, T.CHILD_AGES, T.START_DT, "
        "T.TOUR_DAYS, T.END_DT, T.FILENO, T.CONSUTLTANT_RESPONSETXT, T.LEADSTATUS_CODE, S.LEAD_STATUS, "
        "T.CREATED_BY, T.CREATED_ON, T.UPDATE_BY, T.UPDATE_ON FROM M_TBL_TRANSACTION T INNER JOIN "
        "M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE WHERE T.DOC_CODE = ? AND T.DOC_NO = ?",
        {QString(kLeadCode), number}, actionLeadFrom);
}

QString Lead_ActionConfirmation(qint64 number, const QString &description)
{
    return QStringList{" YOU ARE ABOUT TO UPDATE LEAD ...", " LEAD CODE : " + QString::number(number),
                       " DESC : " + description.trimmed(), " ARE YOU SURE WANT TO UPDATE (Y/N) ?"}
        .join("\r\n");
}

LeadCheck Lead_CheckAction(const QString &fileNo, const QString &response)
{
    FieldCheck check = checkText(fileNo.trimmed(), lead_columns::fileNo(), "FILE NO", "txt_FileNO");
    // The response is checked only once the file number has passed, because the second result
    // overwrites the first and would otherwise hide its message.
    if (check.ok())
        check = checkText(response.trimmed(), lead_columns::response(), "RES. ACTION", "txt_ResAction");
    return {check.message, check.field};
}

// Names only the three columns this action may change. The status code is passed on as given, so
// the caller must have chosen a valid one.
Outcome Lead_SaveAction(QSqlDatabase db, qint64 number, const QString &fileNo, const QString &response,
                        qint64 statusCode, const QString &user, const QDateTime &now)
{
    if (const LeadCheck refused = Lead_CheckAction(fileNo, response); !refused.ok())
        return Outcome::failed(refused.message);
    ledger::Document doc;
    doc.number = number;
    // Lead_Save leaves this mode at its default because it also takes new leads with number 0;
    // this path is meant for a lead that already exists.
    doc.write = ledger::Write::EditOnly;
    doc.rows.append({kLeadCode,
                     {{"FILENO", fileNo.trimmed()},
                      {"CONSUTLTANT_RESPONSETXT", response.trimmed()},
                      {"LEADSTATUS_CODE", statusCode}}});
    return ledger::save(db, doc, user, now);
}

QString leadDateText(const QVariant &v, const DateText &dates)
{
    return dates.date(v);
}

QString leadStampText(const QVariant &by, const QVariant &on, const DateText &dates)
{
    // Both arguments are texts by now, so the call picks the QString overload below and does not
    // come back to this one.
    return leadStampText(by.toString().trimmed(), dates.dateTime(on));
}

// The separator is added even when a part is empty, so two empty texts give " - " and not an empty
// string.
QString leadStampText(const QString &who, const QString &when)
{
    QString text;
    // The 3 is the length of the separator. A name of 5 characters and a time of 16 reserve 24,
    // which lets the appends run without growing the string again.
    text.reserve(who.size() + 3 + when.size());
    return text.append(who).append(QStringLiteral(" - ")).append(when);
}
