#pragma once
#include "db/field_limits.h"
#include "db/read_result.h"
#include "db/schema.h"
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// The ten small code lists edited in a grid bound to their table. Each is one
// entry of this table; one form class shows any of them.
enum class LookupColumnKind { Code, Name, Description, Percent };

struct LookupColumn {
    QString field;
    QString caption;
    LookupColumnKind kind = LookupColumnKind::Name;
    int widthTwips = 1500;
};

struct LookupMaster {
    QString formName;        // frm_PartyType ...
    QString caption;         // the form's caption
    QString dataName;        // the data control's name (Adodc1, Ado_Bank, Ado_PayMode)
    QString dataCaption;     // the data control's caption
    QString table;
    QString codeField;       // the whole-number key, shown first
    QString orderBy;         // empty: the database's order
    QList<LookupColumn> columns;
};

const QList<LookupMaster> &lookupMasters();
// The member whose form is `formName`; nullptr when there is none.
const LookupMaster *lookupMaster(const QString &formName);

// Fields of a stored row that must not change because other forms rely on the
// row (the "." bank with id 0, "CASH COUNTER", the "CASH" mode, tax code 1). A
// row with any locked field may not be deleted either.
QStringList lockedLookupFields(const QString &table, const QSqlRecord &row);

// The column as its table declares it: a code BIGINT, a name 100 characters,
// a description 200, a percent an amount.
Column lookupColumnDeclaration(const LookupColumn &column);

// A value typed into the column, judged before anything is sent: the code
// (the table's key, never left blank) a whole number within its column, a
// name or description no longer than its column and without control
// characters, a percent a figure an amount column holds exactly. What is
// judged is what is written.
CellValue lookupCellValue(const LookupColumn &column, const QVariant &value);

// The code offered for a new row: one above the highest in use (1 on an empty table).
ReadResult<qint64> nextLookupCode(QSqlDatabase db, const LookupMaster &master);
