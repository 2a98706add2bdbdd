/*
 * Builds and runs the joined lead query and turns its rows into list cells and colours. A list of
 * LeadField drives both halves: leadSelectList lays out the columns and leadRowFrom walks them by
 * position, so the two must agree on the order and on a stamp taking two columns. Conditions grow
 * as a pair, the WHERE text and its bound values, and each added "?" needs its value appended in
 * the same order. Lead_ReadForRole puts the role's bounds first, lets the option narrow them, and
 * passes the result to Lead_ReadRows, which feeds the sink row by row.
 */
#include "leads/lead_rows.h"
#include "app/number_text.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/row_cursor.h"
#include "db/sql_reads.h"
#include "leads/lead_record.h"

namespace {

// After the shown fields: the six colour parts.
const char *kTail = ", S.L_RED, S.L_GREEN, S.L_BLUE, S.L_F_RED, S.L_F_GREEN, S.L_F_BLUE";

} // namespace

QString leadSelectList(const QList<LeadField> &fields)
{
    QStringList columns;
    for (const LeadField &field : fields) {
        columns << field.column;
        // The "when" column must directly follow its "who", because appendStamp reads it at who +
        // 1.
        if (field.kind == LeadCell::Stamp)
            columns << field.second;
    }
    return columns.join(", ") + kTail;
}

namespace {

void appendCell(LeadCell kind, const RowCursor &rows, int column, const DateText &dates, QString &into)
{
    switch (kind) {
    case LeadCell::Date: rows.appendDate(column, dates, into); break;
    case LeadCell::DateTime: rows.appendDateTime(column, dates, into); break;
    // Only Text comes here from leadRowFrom, which sends stamps to appendStamp instead.
    default: rows.appendTrimmed(column, into); break;
    }
}

// Who, " - ", when: as leadStampText writes it.
void appendStamp(const RowCursor &rows, int who, const DateText &dates, QString &into)
{
    rows.appendTrimmed(who, into);
    into += QLatin1StringView(" - ");
    rows.appendDateTime(who + 1, dates, into);
}

} // namespace

QList<LeadField> leadOpeningFields()
{
    return {{"T.DOC_DATE", LeadCell::Date},
            {"T.DOC_NO"},
            {"T.FILENO"},
            {"C.CONSULTANT_NAME"},
            {"T.CONSUTLTANT_RESPONSETXT"}};
}

QList<LeadField> leadKindFields()
{
    return {{"P.BUSINESS_RELTYPE"}, {"T.PARTY_CODE"}, {"LT.LEAD_TYPE"}, {"LN.LEADREQ_TYPE"}};
}

QList<LeadField> leadTourFields()
{
    return {
        {"T.NOOF_PAX"},
        {"T.NOOF_CHILD"},
        {"T.CHILD_AGES"},
        {"T.START_DT", LeadCell::Date},
        {"T.TOUR_DAYS"},
        {"T.END_DT", LeadCell::Date},
        {"T.TOURIST_NAME"},
        {"T.TOURIST_MOBNO"},
        {"T.TOURIST_EMAIL"},
        {"S.LEAD_STATUS"},
        {"T.CREATED_BY", LeadCell::Stamp, "T.CREATED_ON"},
        {"T.UPDATE_BY", LeadCell::Stamp, "T.UPDATE_ON"},
    };
}

QString leadDateRange(const QDate &from, const QDate &to, QVariantList &values)
{
    // The end of the last day is bound, so a lead stored at 15:30 on that day still passes the <=
    // test.
    values << QString(kLeadCode) << dialect::toStored(from) << dialect::endOfDay(to);
    return "T.DOC_CODE = ? AND T.DOC_DATE >= ? AND T.DOC_DATE <= ?";
}

QString leadRoleWhere(QSqlDatabase db, const LeadAccess &access, const QDate &from, const QDate &to,
                      const QString &status, QVariantList &values)
{
    QString where = leadDateRange(from, to, values);
    where += " AND " + dialect::likeNoCase(db, "S.LEAD_STATUS", "?");
    // No wildcard is added to the status, so a caller wanting a partial match passes its own "%".
    values << status.trimmed();
    // Roles without list rights get no owner condition here, so mayList must be checked before
    // this text is used for a read, as Lead_ReadForRole does.
    if (access.ownLeadsOnly()) {
        where += " AND T.CONSULTANT_CODE = ?";
        values << access.ownCode;
    }
    return where;
}

// The column name goes into the SQL as text and must be a fixed name from the code; only the typed
// number is bound.
bool addNumberCondition(QString &where, QVariantList &values, const QString &column, const QString &typed)
{
    const auto number = wholeNumber(typed);
    if (!number)
        return false;
    where += " AND " + column + " = ?";
    values << *number;
    return true;
}

bool addConsultantCondition(const LeadAccess &access, QString &where, QVariantList &values, const QString &typed)
{
    // An operator with code 7 who types 12 still gets the leads of 7, since leadRoleWhere has
    // already bound his own code.
    return !access.seesAll() || addNumberCondition(where, values, "T.CONSULTANT_CODE", typed);
}

Outcome Lead_ReadForRole(QSqlDatabase db, const LeadAccess &access, const QList<LeadField> &fields, const QDate &from,
                         const QDate &to, const QString &status, const LeadOptionCondition &option,
                         const LeadRowSink &sink)
{
    // A role without list rights gets a successful, empty result: no query runs and the sink is
    // not called.
    if (!access.mayList())
        return Outcome::done();
    QVariantList values;
    QString where = leadRoleWhere(db, access, from, to, status, values);
    if (!option(where, values))
        return Outcome::done();
    return Lead_ReadRows(db, fields, where, values, sink);
}

ReadResult<QList<LeadListRow>> Lead_CollectRows(const std::function<Outcome(const LeadRowSink &sink)> &read)
{
    QList<LeadListRow> rows;
    // Rows gathered before a failure are dropped with the local list, so a caller never sees a
    // partial result as complete.
    if (const Outcome outcome = read([&rows](const LeadListRow &row) { rows << row; }); !outcome)
        return ReadResult<QList<LeadListRow>>::failed(outcome);
    return ReadResult<QList<LeadListRow>>::found(rows);
}

int leadColumnCount(const QList<LeadField> &fields)
{
    // The five opening fields give 5 + 6 = 11; the tour fields are 12 with two stamps among them,
    // so 14 + 6 = 20.
    int columns = 6; // the colours
    for (const LeadField &field : fields)
        columns += field.kind == LeadCell::Stamp ? 2 : 1;
    return columns;
}

void leadRowFrom(const RowCursor &rows, const QList<LeadField> &fields, const DateText &dates, LeadListRow &row)
{
    // The row's string keeps its room from one lead to the next.
    row.cells.clear();
    int at = 0;
    for (const LeadField &field : fields) {
        if (field.kind == LeadCell::Stamp) {
            // The lambda sees `at` by reference, so the position moves on only after the cell is
            // written.
            row.cells.appendWith([&](QString &into) { appendStamp(rows, at, dates, into); });
            at += 2;
        } else {
            row.cells.appendWith([&](QString &into) { appendCell(field.kind, rows, at, dates, into); });
            ++at;
        }
    }
    // Here `at` has passed every field and stands on S.L_RED; with the five opening fields the
    // background is columns 5 to 7 and the text colour 8 to 10.
    row.back = leadColour(rows.value(at), rows.value(at + 1), rows.value(at + 2));
    row.fore = leadColour(rows.value(at + 3), rows.value(at + 4), rows.value(at + 5));
}

Outcome Lead_ReadRows(QSqlDatabase db, const QList<LeadField> &fields, const QString &where, const QVariantList &values,
                   const LeadRowSink &sink)
{
    RowCursor rows(db);
    if (const Outcome ran = rows.run("SELECT " + leadSelectList(fields) + " FROM " + leadJoins() + " WHERE " + where +
                                         " ORDER BY " + kLeadOrder,
                                     values);
        !ran)
        return ran;
    const DateText dates;
    // One row object is refilled for each lead, so a sink must copy what it wants to keep, as
    // Lead_CollectRows does.
    LeadListRow row;
    while (rows.next()) {
        leadRowFrom(rows, fields, dates, row);
        sink(row);
    }
    // The loop also stops when a fetch fails; end() carries that failure to the caller.
    return rows.end();
}
