/*
 * Stores, cancels and reads ledger documents, which are groups of rows sharing a number. A save is
 * checked against its document kind, draws a number when it has none, and then writes its rows in
 * one write transaction, holding the first row of a stored document before changing it. When the
 * server is lost during a save, the number is remembered as unsure, so that a repeat which meets
 * its own rows rewrites them instead of being refused. Linked pairs follow the same path with two
 * numbers, and a cancellation marks rows rather than deleting them.
 */
#include "db/ledger.h"
#include "db/field_limits.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/ledger_columns.h"
#include "db/sql_reads.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "db/unsure_saves.h"
#include <QHash>
#include <algorithm>

namespace ledger {

namespace {

// A count of 3 gives "?, ?, ?". A count of 0 gives empty text, which would leave an IN () that SQL
// rejects, so cancel refuses a kind without codes to mark before it gets here.
QString marks(qsizetype count)
{
    QStringList list;
    for (qsizetype i = 0; i < count; ++i)
        list << "?";
    return list.join(", ");
}

// A field that is present with a null value counts as set, so a form that sends null keeps the
// default link, status or creation stamp from being added.
bool hasField(const FieldValues &fields, const QString &name)
{
    for (const auto &field : fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A missing name gives an invalid variant, which Qt binds as NULL. In findRow a comparison with
// NULL matches no row, so a lookup column the form left out makes the row count as not found.
QVariant fieldValue(const FieldValues &fields, const QString &name)
{
    for (const auto &field : fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    return {};
}

// Everything a save needs besides the document itself.
struct SaveContext {
    // Held by reference, so the kind must outlive the save; the contexts built below refer to
    // kinds looked up in kinds().
    const DocumentKind &kind;
    DocumentColumns columns;
    QString user;
    QString stamp;
    // Fixed from the number being 0 before one is drawn, because afterwards the number no longer
    // tells a new document from a stored one. Linked pairs leave it false and go by their write
    // mode instead.
    bool isNew = false;
};

// The fields that the link of the kind sets on a row, unless the form set them.
FieldValues linkFields(const DocumentKind &kind, const QString &rowCode, qint64 number)
{
    // Both rows carry the same number and name each other's code: for a kind A paired with B, row
    // A gets IN_DOCCODE B and row B gets A.
    if (kind.link == Link::EachOther)
        return {{"IN_DOCCODE", rowCode == kind.code ? kind.pairedCode : kind.code}, {"IN_DOCNO", number}};
    // Only the lines point back at the main row; the main row itself gets no link.
    if (kind.link == Link::Lines && rowCode == kind.pairedCode)
        return {{"IN_DOCCODE", kind.code}, {"IN_DOCNO", number}};
    return {};
}

// The row's own columns with the description cut, the link, the status and
// the update stamps added; keys apart.
FieldValues rowFields(const SaveContext &save, const Row &row, qint64 number)
{
    FieldValues fields;
    for (const auto &[name, value] : row.fields) {
        // A null description skips the cut, because toString would turn it into empty text and the
        // column would no longer be null.
        if (name.compare("DOC_DESC", Qt::CaseInsensitive) == 0 && !value.isNull())
            fields.append({name, cutDescription(row.docCode, value.toString())});
        else
            fields.append({name, value});
    }
    // Defaults are added only where the row has no such field, so a link or status set by the form
    // wins and no column is named twice in the statement.
    for (const auto &link : linkFields(save.kind, row.docCode, number))
        if (!hasField(fields, link.first))
            fields.append(link);
    if (save.kind.carriesStatus && !hasField(fields, "DOC_STATUS"))
        fields.append({"DOC_STATUS", QString(kApproved)});
    fields.append({"UPDATE_BY", save.user});
    fields.append({"UPDATE_ON", save.stamp});
    // No unknown name is asked for here: checkDocument or checkLinked has already refused rows
    // with columns the kind does not have.
    return save.columns.ordered(fields, nullptr);
}

Outcome insertRow(QSqlDatabase db, const SaveContext &save, const Row &row, qint64 number, qint64 slno)
{
    FieldValues values = {{"DOC_CODE", row.docCode}, {"DOC_NO", number}, {"DOC_SLNO", slno}};
    values += rowFields(save, row, number);
    // A row may bring its own creation stamp (some documents keep the date alone).
    if (!hasField(row.fields, "CREATED_BY"))
        values += FieldValues{{"CREATED_BY", save.user}};
    if (!hasField(row.fields, "CREATED_ON"))
        values += FieldValues{{"CREATED_ON", save.stamp}};
    // Names and values are gathered in one pass, so the nth mark in the statement meets the nth
    // bound value.
    QStringList names;
    QVariantList bound;
    for (const auto &[name, value] : values) {
        names << name;
        bound << value;
    }
    CachedStatement insert(db, QString("%1 INTO %2 (%3) VALUES (%4)")
                                   .arg(dialect::insertEndingTransaction(db), save.kind.table, names.join(", "),
                                        marks(names.size())));
    return insert.exec(bound);
}

Outcome cancelledRefusal(const QString &docCode, qint64 number)
{
    return Outcome::failed(QString("DOCUMENT %1 NO %2 IS CANCELLED AND CANNOT BE SAVED AGAIN ....").arg(docCode).arg(number));
}

// The row is rewritten only while it is not cancelled: a cancellation that
// another workstation made since the row was read keeps its mark.
Outcome updateRow(QSqlDatabase db, const SaveContext &save, const Row &row, qint64 number, const QVariant &rowId)
{
    QStringList sets;
    QVariantList bound;
    for (const auto &[name, value] : rowFields(save, row, number)) {
        // An edit keeps the row's creation stamps.
        if (name.compare("CREATED_BY", Qt::CaseInsensitive) == 0 || name.compare("CREATED_ON", Qt::CaseInsensitive) == 0)
            continue;
        sets << name + " = ?";
        bound << value;
    }
    // The marks of the WHERE clause come after those of the SET list, so the row id and the
    // cancelled status must be bound last and in this order.
    bound << rowId << QString(kCancelled);
    // The test for NULL is needed because NULL <> 'x' is not true in SQL, and a row without a
    // status would otherwise never be updated.
    CachedStatement update(db, QString("UPDATE %1 SET %2 WHERE ROW_ID = ? AND (DOC_STATUS IS NULL OR DOC_STATUS <> ?)")
                                   .arg(save.kind.table, sets.join(", ")));
    const Outcome updated = update.exec(bound);
    // The row id was read just before, so an update that succeeds and touches 0 rows is taken as a
    // cancellation made in between. A driver that cannot count answers -1, which is not treated as
    // a refusal.
    if (updated && update.query().numRowsAffected() == 0)
        return cancelledRefusal(row.docCode, number);
    return updated;
}

// Holds three cases: a failed outcome means the read broke, a good outcome with an invalid rowId
// means there is no such row, and a valid rowId means it was found. The outcome must be looked at
// first.
struct Found {
    QVariant rowId;
    QString status;
    Outcome outcome;
};

Found findRow(QSqlDatabase db, const SaveContext &save, const Row &row, qint64 number, qint64 slno)
{
    QString where = "DOC_CODE = ? AND DOC_NO = ? AND DOC_SLNO = ?";
    QVariantList keys{row.docCode, number, slno};
    // Kinds with lookup columns narrow the match beyond code, number and serial, using the values
    // the row itself carries. Conditions and keys grow together, so marks and values stay in step.
    for (const QString &column : save.kind.lookupColumns) {
        where += " AND " + column + " = ?";
        keys << fieldValue(row.fields, column);
    }
    CachedStatement select(db, QString("SELECT ROW_ID, DOC_STATUS FROM %1 WHERE %2").arg(save.kind.table, where));
    Found found;
    found.outcome = select.exec(keys);
    if (found.outcome && select.next()) {
        found.rowId = select.query().value(0);
        // Trimmed so that a status padded with blanks still equals kCancelled in the comparison
        // that follows.
        found.status = select.query().value(1).toString().trimmed();
    } else if (found.outcome) {
        // next() is false both at the end of the rows and after a failed fetch. Without this check
        // a broken read would look like a missing row, and the caller would add it a second time.
        found.outcome = sql::fetchEnd(select.query());
    }
    return found;
}

// A stored document: the row found is edited (never a cancelled one), a row
// not found is added, unless the form may only edit.
Outcome editOrAddRow(QSqlDatabase db, const SaveContext &save, const Row &row, Write write, qint64 number,
                     qint64 slno)
{
    // The status read here gives an early refusal; updateRow repeats the test inside its UPDATE
    // for a cancellation that lands between the two statements.
    const Found found = findRow(db, save, row, number, slno);
    if (!found.outcome)
        return found.outcome;
    if (found.rowId.isValid()) {
        if (found.status == kCancelled)
            return cancelledRefusal(row.docCode, number);
        return updateRow(db, save, row, number, found.rowId);
    }
    if (write == Write::EditOnly)
        return Outcome::failed(QString("DOCUMENT %1 NO %2 WAS NOT FOUND ....").arg(row.docCode).arg(number));
    return insertRow(db, save, row, number, slno);
}

// Names the rows that writeRows deletes and adds again. They must be inserted without a lookup,
// since their stored versions are gone by then.
bool isLine(const DocumentKind &kind, const QString &rowCode)
{
    return kind.link == Link::Lines && rowCode == kind.pairedCode;
}

Outcome writeRows(QSqlDatabase db, const SaveContext &save, const Document &doc)
{
    // A stored document's first row is held before anything is written: a
    // second workstation saving or cancelling the same document waits here
    // until this save commits, and then rewrites what this one stored (the
    // last save wins) instead of meeting the lines this one added.
    if (!save.isNew) {
        const ReadResult<bool> held = holdDocument(db, doc.rows.first().docCode, doc.number);
        if (held.isFailed())
            return held.outcome();
        // For the other write modes a missing first row is no failure: a document given its number
        // beforehand may not be stored yet, and its rows are added below.
        if (held.isNotFound() && doc.write == Write::EditOnly)
            return Outcome::failed(QString("DOCUMENT %1 NO %2 WAS NOT FOUND ....").arg(doc.rows.first().docCode).arg(doc.number));
    }
    // A stored invoice's lines are removed and added again from the grid.
    if (!save.isNew && save.kind.link == Link::Lines) {
        // Removing all the lines first means that a grid with fewer lines than before leaves none
        // of the old ones behind: five stored lines saved as three end as three.
        CachedStatement remove(db, QString("DELETE FROM %1 WHERE DOC_CODE = ? AND DOC_NO = ?").arg(save.kind.table));
        if (Outcome removed = remove.exec({save.kind.pairedCode, doc.number}); !removed)
            return removed;
    }
    QHash<QString, qint64> nextSlno;
    for (const Row &row : doc.rows) {
        // Serials count from 0 separately for each code, as a missing hash entry starts at 0: rows
        // A, B, B, B get A 0, then B 0, 1, 2. holdDocument relies on a document having a row with
        // serial 0.
        const qint64 slno = nextSlno[row.docCode]++;
        // Rows are inserted blindly only when none can be stored yet or when a clash should
        // surface as a duplicate key, which saveWhole then interprets. Everything else is looked
        // up first.
        const bool add = save.isNew || doc.write == Write::AddOnly || isLine(save.kind, row.docCode);
        const Outcome written = add ? insertRow(db, save, row, doc.number, slno)
                                    : editOrAddRow(db, save, row, doc.write, doc.number, slno);
        if (!written)
            return written;
    }
    return Outcome::done();
}

// A value its column cannot hold, whichever form or write-back sent it: the
// forms refuse it first in their own words; this keeps every engine alike
// (no server error, no text cut at a NUL, no character lost after half a
// surrogate pair, no byte-order mark lost or misread) for any other path.
Outcome checkStorable(const Column &column, const QVariant &value)
{
    if (value.isNull())
        return Outcome::done();
    const bool date = column.kind == ColumnKind::Date || column.kind == ColumnKind::DateTime;
    if ((column.kind == ColumnKind::Text || date) && value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // Dates that arrive as text are measured against the stored date length instead of the
        // column's own size. For text columns a size of 0 sets no limit.
        const int size = date ? kStoredDateLength : column.size;
        if (const QString character = characterNoEngineStores(text); !character.isEmpty())
            return Outcome::failed(unstorableCharacterMessage(column.name, character));
        if (size > 0 && text.size() > size)
            return Outcome::failed(tooLongMessage(column.name, size));
    }
    if (column.kind == ColumnKind::Integer || column.kind == ColumnKind::BigInt) {
        bool whole = false;
        const qint64 number = value.toLongLong(&whole);
        // The range is tested only for a value that converts to a number; the conversion's own
        // result decides, so a failed one is not mistaken for 0.
        if (whole)
            if (const FieldCheck range = checkCount(number, column, column.name, {}); !range.ok())
                return Outcome::failed(range.message);
    }
    return Outcome::done();
}

// REASON_CNCL as the common columns declare it.
Column reasonColumn()
{
    // Looked up so that the length cancel enforces follows the declared column. The plain text
    // column below serves only when no common column has that name.
    for (const Column &column : commonColumns())
        if (column.name == QLatin1String("REASON_CNCL"))
            return column;
    return col::text("REASON_CNCL");
}

// A programming fault caught before anything is drawn or written.
Outcome checkDocument(const Document &doc, const DocumentKind *kind, const DocumentColumns &columns)
{
    // The document must have at least one row, which saveWhole makes sure of. This check runs
    // again after each callback that may change the rows, as a callback can bring in columns or
    // values that were not there the first time.
    const QString code = doc.rows.first().docCode;
    if (!kind || kind->table != kTable)
        return Outcome::failed(QString("THE DOCUMENT CODE %1 IS NO LEDGER DOCUMENT ....").arg(code));
    if (doc.number == 0 && doc.write == Write::EditOnly)
        return Outcome::failed(QString("DOCUMENT %1 NO %2 WAS NOT FOUND ....").arg(code).arg(doc.number));
    // Number 0 means that one will be drawn, which needs a counter. Refusing here, before the
    // draw, keeps a faulty document from using up a number.
    if (doc.number == 0 && kind->counter.isEmpty())
        return Outcome::failed(QString("THE DOCUMENT %1 HAS NO COUNTER OF ITS OWN ....").arg(code));
    for (const Row &row : doc.rows) {
        if (!kind->rowCodes().contains(row.docCode))
            return Outcome::failed(QString("A %1 ROW IS NO PART OF A DOCUMENT %2 ....").arg(row.docCode, kind->code));
        QString unknown;
        columns.ordered(row.fields, &unknown);
        if (!unknown.isEmpty())
            return Outcome::failed(QString("%1 IS NO COLUMN OF DOCUMENT %2 ....").arg(unknown, kind->code));
        // Must follow the test for unknown names, because the result of find is dereferenced
        // without a null check.
        for (const auto &[name, value] : row.fields)
            if (Outcome storable = checkStorable(*columns.find(name), value); !storable)
                return storable;
    }
    return Outcome::done();
}

// --- Two documents of their own numbers pointing at each other ---

struct LinkedHalf {
    // A reference to the caller's document, so a number drawn or let go through a half shows up in
    // the pair, even though the array of halves is const.
    Document &doc;
    const DocumentKind *kind = nullptr;
};

// A programming fault caught before anything is drawn or written.
Outcome checkLinked(const LinkedPair &pair, const LinkedHalf &first, const LinkedHalf &second)
{
    // Comes first because the checks below take the first row of each half, which an empty
    // document does not have. The kind may still be null at this point.
    for (const Document *doc : {&pair.first, &pair.second})
        if (doc->rows.size() != 1)
            return Outcome::failed("EACH HALF OF A LINKED PAIR IS ONE ROW ....");
    // Find-or-add is refused: a pair of which one half was found and the other added could end up
    // with rows that do not point at each other.
    if (pair.first.write != pair.second.write ||
        (pair.first.write != Write::AddOnly && pair.first.write != Write::EditOnly))
        return Outcome::failed("A LINKED PAIR IS EITHER ADDED OR EDITED WHOLE ....");
    for (const LinkedHalf &half : {first, second}) {
        const QString code = half.doc.rows.first().docCode;
        if (!half.kind || half.kind->table != kTable || half.kind->link != Link::OwnNumbers || half.kind->code != code)
            return Outcome::failed(QString("THE DOCUMENT CODE %1 IS NO HALF OF A LINKED PAIR ....").arg(code));
        QString unknown;
        DocumentColumns(*half.kind).ordered(half.doc.rows.first().fields, &unknown);
        if (!unknown.isEmpty())
            return Outcome::failed(QString("%1 IS NO COLUMN OF DOCUMENT %2 ....").arg(unknown, code));
    }
    // The order within the pair matters: the first half's kind must name the second as its
    // partner, so the same two documents swapped pass only if that kind names its partner too.
    if (first.kind->pairedCode != second.kind->code)
        return Outcome::failed(QString("%1 AND %2 ARE NO LINKED PAIR ....").arg(first.kind->code, second.kind->code));
    if (pair.first.write == Write::EditOnly && (pair.first.number == 0 || pair.second.number == 0))
        return Outcome::failed("THE PAIR TO EDIT WAS NOT FOUND ....");
    return Outcome::done();
}

// The half's row pointing at the other half.
Row pointingAt(const LinkedHalf &half, const LinkedHalf &other)
{
    // Works on a copy, so a second attempt at writing does not append the link fields twice. Both
    // numbers must be drawn before this is called, or the row would point at number 0.
    Row row = half.doc.rows.first();
    row.fields.append({"IN_DOCCODE", other.kind->code});
    row.fields.append({"IN_DOCNO", other.doc.number});
    return row;
}

// A stored half is rewritten only while it is there, uncancelled, and still
// points at the other half.
Outcome editLinkedRow(QSqlDatabase db, const SaveContext &save, const Row &row, qint64 number, const LinkedHalf &other)
{
    CachedStatement select(db, QString("SELECT ROW_ID, DOC_STATUS, IN_DOCCODE, IN_DOCNO FROM %1 "
                                       "WHERE DOC_CODE = ? AND DOC_NO = ? AND DOC_SLNO = 0")
                                   .arg(save.kind.table));
    if (Outcome read = select.exec({row.docCode, number}); !read)
        return read;
    if (!select.next()) {
        // Separates a failed read from a document that is not there, so a lost connection is not
        // reported as a missing document.
        if (const Outcome ended = sql::fetchEnd(select.query()); !ended)
            return ended;
        return Outcome::failed(QString("DOCUMENT %1 NO %2 WAS NOT FOUND ....").arg(row.docCode).arg(number));
    }
    const QVariant rowId = select.query().value(0);
    const QString status = select.query().value(1).toString().trimmed();
    const QString pointsTo = select.query().value(2).toString().trimmed();
    const qint64 pointsToNo = select.query().value(3).toLongLong();
    if (status == kCancelled)
        return cancelledRefusal(row.docCode, number);
    // Both code and number must match. This keeps an edit from joining two halves that belong to
    // other pairs, and after a lost save it shows whether the rows found are really this pair's
    // own.
    if (pointsTo != other.kind->code || pointsToNo != other.doc.number)
        return Outcome::failed(QString("DOCUMENT %1 NO %2 DOES NOT BELONG TO %3 NO %4 ....")
                                   .arg(row.docCode)
                                   .arg(number)
                                   .arg(other.kind->code)
                                   .arg(other.doc.number));
    return updateRow(db, save, row, number, rowId);
}

Outcome writeLinked(QSqlDatabase db, const SaveContext (&saves)[2], const LinkedHalf (&halves)[2])
{
    if (halves[0].doc.write == Write::EditOnly) {
        // Both halves are held before either is read or changed, so another save or cancellation
        // that holds them first finishes before the checks in editLinkedRow see the rows.
        const ReadResult<bool> held = holdDocuments(db, {{halves[0].kind->code, halves[0].doc.number},
                                                         {halves[1].kind->code, halves[1].doc.number}});
        if (held.isFailed())
            return held.outcome();
        if (held.isNotFound())
            return Outcome::failed("THE PAIR TO EDIT WAS NOT FOUND ....");
    }
    for (int i = 0; i < 2; ++i) {
        const LinkedHalf &half = halves[i];
        // With two halves, 1 - i is the other one: 0 gives 1 and 1 gives 0.
        const LinkedHalf &other = halves[1 - i];
        const Row row = pointingAt(half, other);
        // Each half is a single row, so its serial is 0, the one that holdDocument looks for.
        const Outcome written = half.doc.write == Write::AddOnly
                                    ? insertRow(db, saves[i], row, half.doc.number, 0)
                                    : editLinkedRow(db, saves[i], row, half.doc.number, other);
        if (!written)
            return written;
    }
    return Outcome::done();
}

// The document to cancel and, when its cancellation marks them too, the
// documents whose rows point at it.
ReadResult<QList<DocumentKey>> cancelledDocuments(QSqlDatabase db, const DocumentKind &kind, qint64 number)
{
    // The document itself is always in the list, so a caller never holds an empty set. DISTINCT
    // below gives a document with several pointing rows one entry.
    QList<DocumentKey> documents{{kind.code, number}};
    if (!kind.cancelMarksPointing)
        return ReadResult<QList<DocumentKey>>::found(documents);
    CachedStatement pointing(db, QString("SELECT DISTINCT DOC_CODE, DOC_NO FROM %1 WHERE IN_DOCCODE = ? AND IN_DOCNO = ?")
                                     .arg(kind.table));
    if (const Outcome ran = pointing.exec({kind.code, number}); !ran)
        return ReadResult<QList<DocumentKey>>::failed(ran);
    while (pointing.next())
        documents.append({pointing.query().value(0).toString().trimmed(), pointing.query().value(1).toLongLong()});
    if (const Outcome ended = sql::fetchEnd(pointing.query()); !ended)
        return ReadResult<QList<DocumentKey>>::failed(ended);
    return ReadResult<QList<DocumentKey>>::found(documents);
}

ReadResult<bool> numberInUse(QSqlDatabase db, const QString &docCode, qint64 number)
{
    const ReadResult<QString> held = status(db, docCode, number);
    if (held.isFailed())
        return ReadResult<bool>::failed(held.error());
    // Turns "not found" into a found false, so the caller has only a failure and a yes or no to
    // handle.
    return ReadResult<bool>::found(held.isFound());
}

// A save told that the server was lost may have been stored all the same;
// one that was stored, or refused for a number in use, is sure.
void rememberIfUnsure(const QSqlDatabase &db, const Outcome &written, const QString &docCode, qint64 number)
{
    // Any other failure leaves the memory untouched: it says nothing about whether an earlier,
    // lost attempt at the same number was stored.
    if (written.serverLost())
        unsure_saves::remember(db, docCode, number);
    else if (written || written.duplicateKey())
        unsure_saves::forget(db, docCode, number);
}

// The rewrite of a save's own earlier rows, or, when they turn out to be no
// longer what that save stored, the refusal of the number as before.
Outcome sureOrAsBefore(const Outcome &rewritten, const Outcome &refused)
{
    // A second loss of the server is passed on so that the number stays remembered. Any other
    // failure gives back the first duplicate-key refusal, which the callers turn into their
    // message about the number in use.
    return rewritten || rewritten.serverLost() ? rewritten : refused;
}

} // namespace

ReadResult<bool> holdDocument(QSqlDatabase db, const QString &docCode, qint64 number)
{
    // Only the row with serial 0 is held; it stands for the whole document, so everyone who
    // changes the document must hold it first. The hold lasts no longer than the transaction, so
    // this belongs inside one.
    CachedStatement hold(db, QString("SELECT ROW_ID FROM %1%2 WHERE DOC_CODE = ? AND DOC_NO = ? AND DOC_SLNO = 0%3")
                                 .arg(kTable, dialect::holdRowsHint(db), dialect::holdRowsSuffix(db)));
    if (Outcome ran = hold.exec({docCode, number}); !ran)
        return ReadResult<bool>::failed(ran);
    // Taken before the remaining rows are stepped through, since complete moves the query past the
    // row this answer depends on.
    const bool found = hold.next();
    // The rest is stepped through: a driver that fetches rows lazily holds them only once read.
    if (Outcome ended = hold.complete(); !ended)
        return ReadResult<bool>::failed(ended);
    return found ? ReadResult<bool>::found(true) : ReadResult<bool>::notFound();
}

ReadResult<bool> holdDocuments(QSqlDatabase db, QList<DocumentKey> documents)
{
    const auto before = [](const DocumentKey &a, const DocumentKey &b) {
        return a.code != b.code ? a.code < b.code : a.number < b.number;
    };
    // Every caller takes the rows in the same order, by code and then number. Two workstations
    // holding the same pair from opposite ends would otherwise each wait for the other.
    std::sort(documents.begin(), documents.end(), before);
    bool every = true;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        // After sorting, a document that does not come after its neighbour equals it: A 5, A 5, B
        // 2 holds A 5 once and then B 2.
        if (i > 0 && !before(documents[i - 1], documents[i]))
            continue;
        const ReadResult<bool> held = holdDocument(db, documents[i].code, documents[i].number);
        if (held.isFailed())
            return held;
        // A missing document does not end the loop: the rest are still held, and the answer is
        // "not found" if even one was absent.
        every = every && held.isFound();
    }
    return every ? ReadResult<bool>::found(true) : ReadResult<bool>::notFound();
}

QString cutDescription(const QString &docCode, const QString &description)
{
    const DocumentKind *kind = kinds().find(docCode);
    // A code that no kind knows gets the general limit. kUncut is tested separately below because
    // it is a marker and not a length to cut to.
    const int limit = kind ? kind->limitFor(docCode.trimmed()) : kDescriptionLimit;
    return limit == kUncut ? description : description.left(limit);
}

QString inUseText(const QString &docCode, qint64 number)
{
    const DocumentKind *kind = kinds().find(docCode);
    const QString counter = kind ? kind->counter : QString();
    QString text = QString("DOCUMENT %1 NO %2 IS ALREADY IN USE").arg(docCode.trimmed()).arg(number);
    if (!counter.isEmpty())
        text += QString(": THE COUNTER %1 STANDS BELOW THE NUMBERS IN USE").arg(counter);
    return text + ". NOTHING WAS SAVED ....";
}

namespace {

// The whole of a save, its number drawn first when it is new: on the
// database layer's thread, as one hand-over.
Outcome saveWhole(QSqlDatabase db, Document &doc, const QString &user, const QDateTime &now)
{
    if (doc.rows.isEmpty())
        return Outcome::failed("There is nothing to save.");
    const DocumentKind *kind = kinds().find(doc.rows.first().docCode);
    // Built before the kind is known to exist, so an empty kind takes its place when there is
    // none. checkDocument refuses that case before the pointer is dereferenced for the context.
    const DocumentColumns columns(kind ? *kind : DocumentKind{});
    if (Outcome checked = checkDocument(doc, kind, columns); !checked)
        return checked;

    const SaveContext context{*kind, columns, user, dialect::toStored(now), doc.number == 0};
    if (context.isNew) {
        // Drawn before the write transaction begins. The number stays in the document if the save
        // then fails for a reason other than a clash, so a repeat uses it again and can be matched
        // with a remembered lost save.
        const CounterDraw drawn = Draw_Counter(db, kind->counter);
        if (!drawn.outcome)
            return drawn.outcome;
        doc.number = drawn.number;
    }
    if (doc.withNumber) {
        // The callback learns the final number and may change the rows with it, so they are
        // checked again before anything is written.
        doc.withNumber(doc.number, doc.rows);
        if (Outcome checked = checkDocument(doc, kind, columns); !checked)
            return checked;
    }
    // The order inside the transaction is fixed: rows are completed from what is read inside,
    // checked, written, and only then followed by the form's own writes. A failure at one step
    // skips the rest. The body can run a second time below, so its callbacks must bear being
    // repeated.
    const auto rowsWritten = [&] {
        Outcome rows = Outcome::done();
        if (doc.readInside) {
            rows = doc.readInside(doc.rows);
            if (rows)
                rows = checkDocument(doc, kind, columns);
        }
        if (rows)
            rows = writeRows(db, context, doc);
        if (rows && doc.alsoWrite)
            rows = doc.alsoWrite(doc.number);
        return rows;
    };
    Outcome written = inWriteTransaction(db, rowsWritten);
    // A clash is forgiven only for a number remembered as unsure; for any other number the rows
    // found belong to someone else's document and must not be overwritten.
    if (written.duplicateKey() && doc.write == Write::AddOnly && unsure_saves::remembered(db, kind->code, doc.number)) {
        // Stored by this document's own earlier save, told lost: its rows are rewritten in place.
        doc.write = Write::FindOrAdd;
        written = sureOrAsBefore(inWriteTransaction(db, rowsWritten), written);
        // Put back so that the caller's document keeps the mode it was given, whatever the second
        // attempt gave.
        doc.write = Write::AddOnly;
    }
    rememberIfUnsure(db, written, kind->code, doc.number);
    if (written.duplicateKey()) {
        // Kept aside because the number may be set to 0 before the message is written. Only a
        // number drawn by this very call is let go; one the document arrived with stays.
        const qint64 taken = doc.number;
        // The number is another document's: the form lets go of it.
        if (context.isNew)
            doc.number = 0;
        return Outcome::failed(inUseText(kind->code, taken), Outcome::Fault::DuplicateKey);
    }
    return written;
}

} // namespace

Outcome save(QSqlDatabase db, Document &doc, const QString &user, const QDateTime &now)
{
    // On copies of its own (db/transaction.h).
    return inOneHandOverOn(db, doc, [=](Document &own) { return saveWhole(db, own, user, now); });
}

Outcome drawNumberIfNew(QSqlDatabase db, const QString &docCode, qint64 &number)
{
    // A number already there is kept, so repeating a save does not use up another one. The
    // reference is changed only when the draw succeeds.
    if (number != 0)
        return Outcome::done();
    const DocumentKind *kind = kinds().find(docCode);
    if (!kind || kind->counter.isEmpty())
        return Outcome::failed(QString("THE DOCUMENT %1 HAS NO COUNTER OF ITS OWN ....").arg(docCode.trimmed()));
    const CounterDraw drawn = Draw_Counter(db, kind->counter);
    if (drawn.outcome)
        number = drawn.number;
    return drawn.outcome;
}

namespace {

Outcome saveLinkedWhole(QSqlDatabase db, LinkedPair &pair, const QString &user, const QDateTime &now)
{
    const LinkedHalf halves[2] = {
        {pair.first, pair.first.rows.isEmpty() ? nullptr : kinds().find(pair.first.rows.first().docCode)},
        {pair.second, pair.second.rows.isEmpty() ? nullptr : kinds().find(pair.second.rows.first().docCode)}};
    if (Outcome checked = checkLinked(pair, halves[0], halves[1]); !checked)
        return checked;

    // If the second draw fails, the first half keeps its number, and the next attempt draws only
    // the one still missing.
    if (pair.first.write == Write::AddOnly)
        for (const LinkedHalf &half : halves)
            if (Outcome drawn = drawNumberIfNew(db, half.kind->code, half.doc.number); !drawn)
                return drawn;
    const QString stamp = dialect::toStored(now);
    const SaveContext saves[2] = {{*halves[0].kind, DocumentColumns(*halves[0].kind), user, stamp, false},
                                  {*halves[1].kind, DocumentColumns(*halves[1].kind), user, stamp, false}};
    Outcome written = inWriteTransaction(db, [&] { return writeLinked(db, saves, halves); });
    // Both numbers must be remembered: the halves are written in one transaction, so a lost save
    // stored either both or neither. A single remembered number proves nothing about this pair.
    if (written.duplicateKey() && pair.first.write == Write::AddOnly &&
        unsure_saves::remembered(db, halves[0].kind->code, pair.first.number) &&
        unsure_saves::remembered(db, halves[1].kind->code, pair.second.number)) {
        // Stored by this pair's own earlier save, told lost: both rows are
        // rewritten in place, if they still point at each other.
        pair.first.write = pair.second.write = Write::EditOnly;
        written = sureOrAsBefore(inWriteTransaction(db, [&] { return writeLinked(db, saves, halves); }), written);
        pair.first.write = pair.second.write = Write::AddOnly;
    }
    // Both halves share one outcome, and this runs before a number is set to 0 below, while each
    // half still has the number that was written.
    for (const LinkedHalf &half : halves)
        rememberIfUnsure(db, written, half.kind->code, half.doc.number);
    if (!written.duplicateKey() || pair.first.write != Write::AddOnly)
        return written;
    // A number that another document holds: that half lets go of it, so
    // that the next save draws afresh.
    QString refusal;
    for (const LinkedHalf &half : halves) {
        // Which number clashed could not be told: say why, and keep both.
        const ReadResult<bool> inUse = numberInUse(db, half.kind->code, half.doc.number);
        if (inUse.isFailed())
            return Outcome::failed(inUse.error());
        // Only the half whose number is taken lets go of it: with numbers 12 and 40 and only 40 in
        // use, the first keeps 12 and the second becomes 0. If both are taken both are cleared,
        // and the message names the first.
        if (!inUse.value())
            continue;
        if (refusal.isEmpty())
            refusal = inUseText(half.kind->code, half.doc.number);
        half.doc.number = 0;
    }
    // When neither number turns out to be in use, the database's own error is passed on and both
    // numbers stay. The fault is a duplicate key either way, so the caller can still tell it
    // apart.
    return Outcome::failed(refusal.isEmpty() ? written.error : refusal, Outcome::Fault::DuplicateKey);
}

} // namespace

Outcome saveLinked(QSqlDatabase db, LinkedPair &pair, const QString &user, const QDateTime &now)
{
    // On copies of its own (db/transaction.h).
    return inOneHandOverOn(db, pair, [=](LinkedPair &own) { return saveLinkedWhole(db, own, user, now); });
}

QStringList cancelCodes(const QString &docCode)
{
    const DocumentKind *kind = kinds().find(docCode);
    return kind ? kind->cancelMarks : QStringList();
}

Outcome cancel(QSqlDatabase db, const QString &code, qint64 number, const QString &reason, const QString &by,
              const std::function<Outcome()> &also)
{
    // On copies of its own.
    const QString docCode = code;
    const QString user = by;
    const std::function<Outcome()> alsoWrite = also;
    const QString why = reason.trimmed();
    // The reason is checked after trimming, so blanks alone do not count as one, and before the
    // transaction, so a bad reason holds no rows.
    if (why.isEmpty())
        return Outcome::failed("MENTION REASON FOR CANCELLATION...");
    if (const FieldCheck storable = checkText(why, reasonColumn(), "REASON FOR CANCELLATION", {}, Lines::Several);
        !storable.ok())
        return Outcome::failed(storable.message);
    const DocumentKind *kind = kinds().find(docCode);
    if (!kind || kind->table != kTable || kind->cancelMarks.isEmpty())
        return Outcome::failed(QString("DOCUMENT %1 CANNOT BE CANCELLED ....").arg(docCode.trimmed()));
    const QString notYet = " AND (DOC_STATUS IS NULL OR DOC_STATUS <> ?)";
    return inWriteTransaction(db, [&] {
        const ReadResult<QList<DocumentKey>> documents = cancelledDocuments(db, *kind, number);
        if (documents.isFailed())
            return documents.outcome();
        // Nothing is cancelled unless the document is held: one whose save has
        // not committed yet is not cancelled halfway.
        if (const ReadResult<bool> held = holdDocuments(db, documents.value()); !held.isFound())
            return held.isFailed() ? held.outcome() : Outcome::failed(notCancelledText(docCode, number));
        QVariantList stamps;
        const QString now = dialect::serverNowBound(db, stamps);
        // Follows serverNowBound, which may put values of its own into the list. CNCL_ON stands
        // before CNCL_BY and REASON_CNCL in the SET list, so its values must come first.
        stamps << user << why;
        // Rows already cancelled keep their stamps: a second cancellation marks nothing.
        const QString set = QString("UPDATE %1 SET DOC_STATUS = '%2', CNCL_ON = %3, CNCL_BY = ?, REASON_CNCL = ? WHERE ")
                                .arg(kind->table, kCancelled, now);
        // The order follows the statement: the stamps, one value for each code in the IN list, the
        // number, and last the status that rows must not have yet.
        QVariantList bound = stamps;
        for (const QString &code : kind->cancelMarks)
            bound << code;
        bound << number << QString(kCancelled);
        CachedStatement own(db, set + "DOC_CODE IN (" + marks(kind->cancelMarks.size()) + ") AND DOC_NO = ?" + notYet);
        Outcome marked = own.exec(bound);
        // No row marked means that all were cancelled already, so the whole call fails before the
        // pointing rows or the caller's own writes are reached.
        if (marked && own.query().numRowsAffected() == 0)
            return Outcome::failed(notCancelledText(docCode, number));
        if (marked && kind->cancelMarksPointing) {
            CachedStatement pointing(db, set + "IN_DOCCODE = ? AND IN_DOCNO = ?" + notYet);
            // The count is not tested here: a document that nothing points at, or whose pointing
            // rows are all cancelled, is still cancelled properly.
            marked = pointing.exec(stamps + QVariantList{kind->code, number, QString(kCancelled)});
        }
        // Runs last and inside the same transaction, so its failure becomes the outcome of the
        // whole cancellation.
        if (marked && alsoWrite)
            marked = alsoWrite();
        return marked;
    });
}

QString notCancelledText(const QString &docCode, qint64 number)
{
    return QString("DOCUMENT %1 NO %2 IS ALREADY CANCELLED OR NOT FOUND, NOTHING WAS CANCELLED ....")
        .arg(docCode.trimmed())
        .arg(number);
}

ReadResult<QString> status(QSqlDatabase db, const QString &docCode, qint64 number)
{
    // The row with the lowest ROW_ID answers for the document. A null status comes back as found
    // with empty text, so being found means only that the document exists, which is what
    // numberInUse relies on.
    CachedStatement select(db, QString("SELECT DOC_STATUS FROM %1 WHERE DOC_CODE = ? AND DOC_NO = ? ORDER BY ROW_ID").arg(kTable));
    if (const Outcome ran = select.exec({docCode, number}); !ran)
        return ReadResult<QString>::failed(ran);
    if (!select.next()) {
        if (const Outcome ended = sql::fetchEnd(select.query()); !ended)
            return ReadResult<QString>::failed(ended);
        return ReadResult<QString>::notFound();
    }
    return ReadResult<QString>::found(select.query().value(0).toString().trimmed());
}

DocumentRows read(QSqlDatabase db, const QString &docCode, qint64 number)
{
    DocumentRows result;
    const DocumentKind *kind = kinds().find(docCode);
    if (!kind || kind->table != kTable) {
        result.outcome = Outcome::failed(QString("THE DOCUMENT CODE %1 IS NO LEDGER DOCUMENT ....").arg(docCode.trimmed()));
        return result;
    }
    // The rows of the paired code are read along with the main ones, as they share the number;
    // ROW_ID puts them in the order they were added.
    const QStringList codes = kind->rowCodes();
    CachedStatement select(db, QString("SELECT %1 FROM %2 WHERE DOC_CODE IN (%3) AND DOC_NO = ? ORDER BY ROW_ID")
                                   .arg(DocumentColumns(*kind).names().join(", "), kind->table, marks(codes.size())));
    QVariantList bound;
    for (const QString &code : codes)
        bound << code;
    bound << number;
    result.outcome = select.exec(bound);
    while (result.outcome && select.next())
        result.rows << select.query().record();
    // The loop ends in the same way at the last row and at a failed fetch; this tells the two
    // apart.
    if (result.outcome)
        result.outcome = sql::fetchEnd(select.query());
    // Rows read before a failure are dropped, so a caller cannot show or save part of a document
    // as if it were whole. A document that does not exist gives a good outcome with no rows.
    if (!result.outcome)
        result.rows.clear();
    return result;
}

} // namespace ledger
