#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "db/row_cursor.h"
#include "leads/lead_list.h"
#include "leads/lead_role.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>

// The joined lead read that the listing and the search share: the lead with its
// six masters (leadJoins), the cells each list shows in its own order, and the
// status colours and description of every row.
enum class LeadCell {
    Text,     // the value trimmed
    Date,     // a date without its time of day
    DateTime, // a date with its time of day
    Stamp,    // two columns: who, " - ", when
};

struct LeadField {
    QString column; // a column of the joined read; for a stamp the "who" column
    LeadCell kind = LeadCell::Text;
    QString second = {}; // the "when" column of a stamp
};

// The fields the lead list and the lead search open with: date, number,
// file number, consultant and the consultant's response.
QList<LeadField> leadOpeningFields();

// The lead's kind, which every lead list shows side by side: the party's
// business relation, the party code, the lead type and the lead's request.
QList<LeadField> leadKindFields();

// The fields every lead list ends with, in this order: pax, children, ages,
// tour start, days, end, tourist name, mobile, e-mail, status, and the created
// and updated stamps.
QList<LeadField> leadTourFields();

// The lead conditions of the date range: DOC_CODE BLFC01 and DOC_DATE from the
// from day to the to day, both days whole. Appends the values.
QString leadDateRange(const QDate &from, const QDate &to, QVariantList &values);

// The conditions of a list that the user's role bounds: the date range, the
// status name LIKE `status` (trimmed), and for a user limited to his own leads
// his consultant code. Appends the values.
QString leadRoleWhere(QSqlDatabase db, const LeadAccess &access, const QDate &from, const QDate &to,
                      const QString &status, QVariantList &values);

// Adds " AND column = ?" with the whole number typed in a box; false, adding
// nothing, when the text is no whole number.
bool addNumberCondition(QString &where, QVariantList &values, const QString &column, const QString &typed);

// The consultant option's condition: the whole number typed, for a user who
// sees every consultant's leads; an operator's consultant is already his own,
// whatever the box holds. False, adding nothing, when the text is no whole number.
bool addConsultantCondition(const LeadAccess &access, QString &where, QVariantList &values, const QString &typed);

// The part of a lead list's conditions that its option adds to the role's:
// false when the option's text matches nothing.
using LeadOptionCondition = std::function<bool(QString &where, QVariantList &values)>;

// Reads a list the user's role bounds (leadRoleWhere) and its option narrows,
// as Lead_ReadRows does; nothing when the role may list no leads or the
// option matches nothing.
Outcome Lead_ReadForRole(QSqlDatabase db, const LeadAccess &access, const QList<LeadField> &fields, const QDate &from,
                         const QDate &to, const QString &status, const LeadOptionCondition &option,
                         const LeadRowSink &sink);

// Gathers the rows `read` hands to its sink into one list; a failed read
// answers its failure.
ReadResult<QList<LeadListRow>> Lead_CollectRows(const std::function<Outcome(const LeadRowSink &sink)> &read);

// Newest first and, within a day, highest number first.
inline constexpr const char *kLeadOrder = "T.DOC_DATE DESC, T.DOC_NO DESC";

// The columns of `fields` in order, a stamp's two together, then the six
// parts of the status colours (S).
QString leadSelectList(const QList<LeadField> &fields);

// How many columns leadSelectList(fields) selects, the colours included.
int leadColumnCount(const QList<LeadField> &fields);

// Writes the cursor's row, read from leadSelectList(fields), into `row`: its
// cells in the order of `fields` and its colours.
void leadRowFrom(const RowCursor &rows, const QList<LeadField> &fields, const DateText &dates, LeadListRow &row);

// Reads the leads that `where` (on the aliases of leadJoins) selects, newest
// first and, within a day, highest number first, handing each row to `sink` as
// it is read, so that a listing of many leads holds no second copy of them.
// A failed read answers the database's text; rows handed over before a fetch
// failed are then to be dropped. One DateText writes the dates of all the rows.
Outcome Lead_ReadRows(QSqlDatabase db, const QList<LeadField> &fields, const QString &where, const QVariantList &values,
                   const LeadRowSink &sink);
