#pragma once
#include "db/document_kinds.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "db/schema.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <functional>

// The document ledger M_TBL_TRANSACTION: every document but the quotation is one
// row, a pair of rows, or a header with its lines, found by DOC_CODE + DOC_NO.
// What each code is (its counter, partner, limit, cancellation) comes from the
// kinds the areas register (document_kinds.h).
//
// A row is told apart from the other rows of its code under one number by
// DOC_SLNO (0 for the first); DOC_CODE + DOC_NO + DOC_SLNO is unique.
namespace ledger {

inline constexpr const char *kApproved = "APPRV";
inline constexpr const char *kCancelled = "CNCL";

struct Row {
    QString docCode;
    FieldValues fields;  // the document's columns; DOC_CODE, DOC_NO, DOC_SLNO and stamps are added
};

enum class Write {
    FindOrAdd,  // edit the row found by code, number (and the kind's lookup columns), else add it
    AddOnly,    // add without looking (vouchers, bulk postings)
    EditOnly,   // modification forms: the row must exist
};

struct Document {
    qint64 number = 0;  // the form's number: 0 for a new document; set to the number used
    QList<Row> rows;    // the first row's code names the document's kind
    Write write = Write::FindOrAdd;
    // The three below run with the save on the database layer's thread
    // (db/transaction.h): what they capture by reference is the saving
    // function's own, never a value of its caller's.
    //
    // Optional: completes the rows once the number is known (a description
    // that names the number), before anything is written.
    std::function<void(qint64 number, QList<Row> &rows)> withNumber = {};
    // Optional: run first inside the transaction, before the rows are
    // written (again when the transaction is retried): reads what the rows
    // must carry as it stands when the save commits (the booking's party of
    // a receipt) and sets it on them; a failure stores nothing.
    std::function<Outcome(QList<Row> &rows)> readInside = {};
    // Optional: the save's further writes (write-backs to other documents and
    // checks that must hold when it commits), run after the rows inside the
    // same transaction; a failure stores nothing of the document. Run again
    // when the transaction is retried after a lock.
    std::function<Outcome(qint64 number)> alsoWrite = {};
};

// Saves the document. A new one (number 0) draws its number from its kind's
// counter (committed on its own) and ADDS every row: it never edits a stored
// row, and a number already in use is refused with "... IS ALREADY IN USE ...",
// the stored document left whole and the number handed back as 0 so that the
// next save draws afresh. A document with a number edits its rows as `write`
// says, its first row held first so that two workstations saving it at once
// follow one another (the last save wins); the lines of a header-and-lines
// kind are replaced whole. Every row is
// written in one transaction; a cancelled document is never written back.
// `user` stamps CREATED_BY / UPDATE_BY, `now` CREATED_ON / UPDATE_ON; a row
// that carries its own CREATED_BY or CREATED_ON keeps it when it is added,
// and an edit never changes them. The whole save, a new document's draw
// included, is one hand-over to the database layer's thread (db/transaction.h).
Outcome save(QSqlDatabase db, Document &doc, const QString &user,
             const QDateTime &now = QDateTime::currentDateTime());

// Two documents with a number of their own each, written together and
// pointing at each other (kinds linked OwnNumbers: the single window service's
// debit on the customer and credit on the vendor). Each half holds one row of
// its own code; the first half's code names the second half's partner code.
struct LinkedPair {
    Document first;
    Document second;
};

// Draws a number for a new document of `docCode` from its kind's counter,
// committed on its own, unless `number` already holds one (a save that failed
// keeps the number it drew). Lets a caller name the number in the rows it then
// saves; such a caller runs the draw and the save in one hand-over
// (inOneHandOver, db/transaction.h).
Outcome drawNumberIfNew(QSqlDatabase db, const QString &docCode, qint64 &number);

// Saves both halves in one transaction; each row's IN_DOCCODE and IN_DOCNO
// name the other half, whatever the rows say. The halves' `write` says how:
// - AddOnly (a new pair): a half whose number is 0 draws it from its counter,
//   the first half first, each draw committed on its own; a half keeps a
//   number it already holds, so a save that failed is retried under the same
//   numbers. Both rows are added: a number that another document holds is
//   refused ("... IS ALREADY IN USE ..."), that half's number handed back as
//   0, and nothing is written.
// - EditOnly (a stored pair): both rows must exist, still point at each other
//   and not be cancelled; they are rewritten in place, created stamps kept.
// Its draws and its transaction are one hand-over, as save's are.
Outcome saveLinked(QSqlDatabase db, LinkedPair &pair, const QString &user,
                   const QDateTime &now = QDateTime::currentDateTime());

// Holds a stored document's first row (DOC_SLNO 0 of the kind's own code)
// until the transaction ends. Every write of a stored document (an edit, a
// cancellation, a status or party change, any rewrite) takes it before it
// touches any other row of the document, so that two writes of one document
// follow one another instead of each holding a row the other waits for.
// Found (true) when the row is held; not found when the document has no such
// row, committed, at this moment: a write that needs the document stored
// then stops, or it would meet the rows of a save that commits meanwhile
// without holding them first.
ReadResult<bool> holdDocument(QSqlDatabase db, const QString &docCode, qint64 number);

// A document as a write names it: the code of its first row and its number.
struct DocumentKey {
    QString code;
    qint64 number = 0;
};
// Holds the first rows of several documents that one write rewrites
// together, always in one order (by code, then number) whatever the order
// they are named in, so that two writes of the same documents queue. Not
// found when any of them has no first row (the others are held).
ReadResult<bool> holdDocuments(QSqlDatabase db, QList<DocumentKey> documents);

// The codes that one cancellation marks for a document code (both codes of a
// pair); empty for a code that is never cancelled or not registered.
QStringList cancelCodes(const QString &docCode);

// Marks every row of the document cancelled in one transaction, with the server's
// time; for ANCP08 and ANDP08 also the rows that point to it. The document's
// first row (and the first rows of the documents pointing at it) are held
// first, as every write of a stored document holds them. Only rows not yet
// cancelled are marked: when none is (cancelled before, or no such document)
// the cancellation is refused with notCancelledText and nothing is stamped
// again. `alsoWrite` (optional) runs in the same transaction after the marks:
// the caller's checks that must hold when it commits, and its further writes;
// its failure cancels nothing.
Outcome cancel(QSqlDatabase db, const QString &docCode, qint64 number, const QString &reason,
               const QString &user, const std::function<Outcome()> &alsoWrite = {});
QString notCancelledText(const QString &docCode, qint64 number);

// DOC_STATUS of the document's first row (empty when that row has none); not
// found when the document has no row.
ReadResult<QString> status(QSqlDatabase db, const QString &docCode, qint64 number);

// Every row of a document (its own code and its partner's or lines'), with the
// ledger's common columns and its kind's own, in the order they were added.
struct DocumentRows {
    Outcome outcome;          // failed: the database's message; the rows are then empty
    QList<QSqlRecord> rows;   // empty when there is no such document
    bool found() const { return outcome.ok && !rows.isEmpty(); }
};
DocumentRows read(QSqlDatabase db, const QString &docCode, qint64 number);

// Description cut to the length its code allows (unchanged for uncut codes).
QString cutDescription(const QString &docCode, const QString &description);

// The refusal of a document whose number another document already holds.
QString inUseText(const QString &docCode, qint64 number);

// The common columns of the ledger and its unique key; each document adds its own.
const QList<Column> &commonColumns();
void addCommonColumns(Schema &schema);

} // namespace ledger
