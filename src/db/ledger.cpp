#include "db/ledger.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/transaction.h"
#include <QSqlQuery>

namespace ledger {

namespace {

int descriptionLimit(const QString &docCode)
{
    static const QStringList uncut = {"BLFC01", "FAAN01", "ANCP08", "ANDP08", "INV002", "INV007"};
    if (uncut.contains(docCode))
        return -1;
    if (docCode == "BTCR01" || docCode == "BTDB01")
        return 1000;
    if (docCode == "BDAP01")
        return 500;
    return 2000;
}

QVariant fieldValue(const FieldValues &fields, const QString &name)
{
    for (const auto &field : fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    return {};
}

bool hasField(const FieldValues &fields, const QString &name)
{
    for (const auto &field : fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The columns that one write sets, stamps included.
FieldValues rowValues(const Row &row, const Document &doc, const QString &user, const QString &stamp)
{
    FieldValues values;
    values.append({"DOC_CODE", row.docCode});
    values.append({"DOC_NO", doc.number});
    for (const auto &field : row.fields) {
        if (field.first.compare("DOC_DESC", Qt::CaseInsensitive) == 0)
            values.append({field.first, cutDescription(row.docCode, field.second.toString())});
        else
            values.append(field);
    }
    if (doc.approve && !hasField(row.fields, "DOC_STATUS"))
        values.append({"DOC_STATUS", QString(kApproved)});
    values.append({"UPDATE_BY", user});
    values.append({"UPDATE_ON", stamp});
    return values;
}

struct Found {
    QVariant rowId;
    QString status;
    Outcome outcome;
};

Found findRow(QSqlDatabase db, const Row &row, qint64 number)
{
    QString where = "DOC_CODE = ? AND DOC_NO = ?";
    QVariantList keys{row.docCode, number};
    for (const QString &column : row.lookupColumns) {
        where += " AND " + column + " = ?";
        keys << fieldValue(row.fields, column);
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Found found;
    found.outcome = sql::run(query, QString("SELECT ROW_ID, DOC_STATUS FROM %1 WHERE %2").arg(kTable, where), keys);
    if (found.outcome && query.next()) {
        found.rowId = query.value(0);
        found.status = query.value(1).toString().trimmed();
    }
    return found;
}

Outcome insertRow(QSqlDatabase db, FieldValues values, const QString &user, const QString &stamp)
{
    values.append({"CREATED_BY", user});
    values.append({"CREATED_ON", stamp});
    QStringList names, marks;
    QVariantList bound;
    for (const auto &value : values) {
        names << value.first;
        marks << "?";
        bound << value.second;
    }
    return sql::run(db, QString("INSERT INTO %1 (%2) VALUES (%3)").arg(kTable, names.join(", "), marks.join(", ")), bound);
}

Outcome updateRow(QSqlDatabase db, const FieldValues &values, const QVariant &rowId)
{
    QStringList sets;
    QVariantList bound;
    for (const auto &value : values) {
        sets << value.first + " = ?";
        bound << value.second;
    }
    bound << rowId;
    return sql::run(db, QString("UPDATE %1 SET %2 WHERE ROW_ID = ?").arg(kTable, sets.join(", ")), bound);
}

Outcome writeRow(QSqlDatabase db, const Row &row, const Document &doc, const QString &user, const QString &stamp)
{
    const FieldValues values = rowValues(row, doc, user, stamp);
    if (doc.write == Write::AddOnly)
        return insertRow(db, values, user, stamp);
    const Found found = findRow(db, row, doc.number);
    if (!found.outcome)
        return found.outcome;
    if (found.rowId.isValid()) {
        if (found.status == kCancelled)
            return Outcome::failed(QString("DOCUMENT %1 NO %2 IS CANCELLED AND CANNOT BE SAVED AGAIN ....")
                                       .arg(row.docCode).arg(doc.number));
        return updateRow(db, values, found.rowId);
    }
    if (doc.write == Write::EditOnly)
        return Outcome::failed(QString("DOCUMENT %1 NO %2 WAS NOT FOUND ....").arg(row.docCode).arg(doc.number));
    return insertRow(db, values, user, stamp);
}

} // namespace

QString cutDescription(const QString &docCode, const QString &description)
{
    const int limit = descriptionLimit(docCode);
    return limit < 0 ? description : description.left(limit);
}

Outcome save(QSqlDatabase db, Document &doc, const QString &user, const QDateTime &now)
{
    if (doc.rows.isEmpty())
        return Outcome::failed("There is nothing to save.");
    if (doc.number == 0) {
        const CounterDraw drawn = Draw_Counter(db, doc.counterCode);
        if (!drawn.outcome)
            return drawn.outcome;
        doc.number = drawn.number;
    }
    const QString stamp = dialect::toStored(now);
    Transaction transaction(db);
    if (!transaction.started())
        return Outcome::failed(transaction.error());
    for (const QString &code : doc.replaceCodes) {
        Outcome removed = sql::run(db, QString("DELETE FROM %1 WHERE DOC_CODE = ? AND DOC_NO = ?").arg(kTable),
                                   {code, doc.number});
        if (!removed)
            return removed;
    }
    for (const Row &row : doc.rows)
        if (Outcome written = writeRow(db, row, doc, user, stamp); !written)
            return written;
    return transaction.commit();
}

QStringList cancelCodes(const QString &docCode)
{
    static const QList<QStringList> pairs = {
        {"FRDB01", "FRCR01"}, {"FTCR01", "FTDB01"}, {"FTREF01", "FTREF02"}, {"APCM01", "APCM02"},
        {"FRDM01", "FRDM02"}, {"BTCR01", "BTDB01"}, {"INV001", "INV002"},
    };
    if (docCode == "FTCB01")
        return {"BTCR01", "BTDB01"};
    for (const QStringList &pair : pairs)
        if (pair.first() == docCode)
            return pair;
    return {docCode};
}

Outcome cancel(QSqlDatabase db, const QString &docCode, qint64 number, const QString &reason, const QString &user)
{
    const QString why = reason.trimmed();
    if (why.isEmpty())
        return Outcome::failed("MENTION REASON FOR CANCELLATION...");
    const QStringList codes = cancelCodes(docCode);
    QStringList marks;
    QVariantList bound{user, why};
    for (const QString &code : codes) {
        marks << "?";
        bound << code;
    }
    bound << number;
    const QString set = QString("UPDATE %1 SET DOC_STATUS = '%2', CNCL_ON = %3, CNCL_BY = ?, REASON_CNCL = ? WHERE ")
                            .arg(kTable, kCancelled, dialect::serverNow(db));
    Transaction transaction(db);
    if (!transaction.started())
        return Outcome::failed(transaction.error());
    Outcome marked = sql::run(db, set + "DOC_CODE IN (" + marks.join(", ") + ") AND DOC_NO = ?", bound);
    if (!marked)
        return marked;
    if (docCode == "ANCP08" || docCode == "ANDP08") {
        marked = sql::run(db, set + "IN_DOCCODE = ? AND IN_DOCNO = ?", {user, why, docCode, number});
        if (!marked)
            return marked;
    }
    return transaction.commit();
}

QString status(QSqlDatabase db, const QString &docCode, qint64 number, bool *found)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool ran = sql::run(query, QString("SELECT DOC_STATUS FROM %1 WHERE DOC_CODE = ? AND DOC_NO = ? ORDER BY ROW_ID").arg(kTable),
                              {docCode, number}).ok;
    const bool any = ran && query.next();
    if (found)
        *found = any;
    return any ? query.value(0).toString().trimmed() : QString();
}

void addCommonColumns(Schema &schema)
{
    schema.addTable({kTable,
                     {col::serial("ROW_ID"), col::text("DOC_CODE", 10), col::bigint("DOC_NO"), col::date("DOC_DATE"),
                      col::text("DOC_DESC"), col::bigint("PARTY_CODE"), col::text("IN_DOCCODE", 10),
                      col::bigint("IN_DOCNO"), col::date("IN_DOCDATE"), col::text("TO_ACC", 20),
                      col::bigint("TO_BANKID"), col::bigint("BANK_ID"), col::bigint("PAY_MODEID"),
                      col::text("INSTR_NO", 50), col::date("INSTR_DATE"), col::amount("TOTAL_AMOUNT"),
                      col::amount("GRAND_TOTAL"), col::amount("DB_AMT", "0"), col::amount("CR_AMT", "0"),
                      col::text("AMT_INWORDS", 500), col::text("REMARKS"), col::text("DOC_STATUS", 10),
                      col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::text("UPDATE_BY", 50),
                      col::dateTime("UPDATE_ON"), col::text("CNCL_BY", 50), col::dateTime("CNCL_ON"),
                      col::text("REASON_CNCL", 500)},
                     {}});
    schema.addIndex({"IX_TRAN_DOC", kTable, {"DOC_CODE", "DOC_NO"}, false});
    schema.addIndex({"IX_TRAN_INDOC", kTable, {"IN_DOCCODE", "IN_DOCNO"}, false});
}

} // namespace ledger
