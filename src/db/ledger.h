#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>

// The document ledger M_TBL_TRANSACTION: every document but the quotation is one
// row, a pair of rows, or a header with its lines, found by DOC_CODE + DOC_NO.
namespace ledger {

inline constexpr const char *kTable = "M_TBL_TRANSACTION";
inline constexpr const char *kApproved = "APPRV";
inline constexpr const char *kCancelled = "CNCL";

struct Row {
    QString docCode;
    FieldValues fields;        // the document's columns; DOC_CODE, DOC_NO and stamps are added
    QStringList lookupColumns; // further columns (present in fields) that identify the row
};

enum class Write {
    FindOrAdd,  // edit the row found by code, number (and lookup columns), else add it
    AddOnly,    // add without looking (vouchers, bulk postings)
    EditOnly,   // modification forms: the row must exist
};

struct Document {
    QString counterCode;       // drawn when number is 0
    qint64 number = 0;         // the form's number label; set to the number used
    QList<Row> rows;
    Write write = Write::FindOrAdd;
    QStringList replaceCodes;  // rows of these codes under the number are removed first (invoice lines)
    bool approve = true;       // false for rows that carry no status (leads, vehicle booking sheets)
};

// Saves the document: draws its number if needed (committed on its own), then
// writes every row in one transaction. A cancelled document is never written
// back. `user` stamps CREATED_BY / UPDATE_BY.
Outcome save(QSqlDatabase db, Document &doc, const QString &user,
             const QDateTime &now = QDateTime::currentDateTime());

// The codes that one cancellation marks for a document code (both codes of a pair).
QStringList cancelCodes(const QString &docCode);

// Marks every row of the document cancelled in one transaction, with the server's
// time; for ANCP08 and ANDP08 also the rows that point to it.
Outcome cancel(QSqlDatabase db, const QString &docCode, qint64 number, const QString &reason,
               const QString &user);

// DOC_STATUS of the document's first row, empty when it has none or no row.
QString status(QSqlDatabase db, const QString &docCode, qint64 number, bool *found = nullptr);

// Description cut to the length its code allows (unchanged for uncut codes).
QString cutDescription(const QString &docCode, const QString &description);

// The common columns of the ledger; each document adds its own.
void addCommonColumns(Schema &schema);

} // namespace ledger
