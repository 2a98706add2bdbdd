/*
 * Reads a comma-separated list of document codes from the database, checks it and offers it as an
 * SQL condition. readCodeList fetches the stored text and checkCodeList sorts its items into
 * accepted and rejected codes. A caller should look at outcome first, because after a failed read
 * the list is merely empty. inCondition and values belong together: one writes the marks, the
 * other the values to bind to them.
 */
#include "db/code_lists.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace {

// One item of the stored text: blanks and one pair of single quotes around it
// are dropped; anything else stays and must pass the shape check.
QString unquote(const QString &item)
{
    QString text = item.trimmed();
    // The length test keeps a lone quote from counting as both ends of a pair: 'CBPT01' in quotes
    // gives CBPT01, a single ' stays and is rejected later.
    if (text.size() >= 2 && text.startsWith('\'') && text.endsWith('\''))
        text = text.mid(1, text.size() - 2).trimmed();
    return text;
}

QSet<QString> documentCodes(QSqlDatabase db, Outcome &outcome)
{
    QSet<QString> codes;
    sql::Query query(db);
    outcome = query.run("SELECT DOC_CODE FROM MST_DOCUMENTCODES");
    if (!outcome)
        return codes;
    while (query.next())
        codes.insert(query.value(0).toString().trimmed());
    // Takes the final outcome after the loop, so that checkCodeList can turn down a set whose
    // reading broke off.
    outcome = query.end();
    return codes;
}

} // namespace

QString CodeList::placeholders() const
{
    QStringList marks;
    // Three codes give "?, ?, ?", one mark for each entry of values().
    for (qsizetype i = 0; i < codes.size(); ++i)
        marks << "?";
    return marks.join(", ");
}

QVariantList CodeList::values() const
{
    QVariantList list;
    for (const QString &code : codes)
        list << code;
    return list;
}

QString CodeList::inCondition(const QString &column) const
{
    // IN () is not valid SQL, so an empty list becomes a condition that matches no row.
    if (codes.isEmpty())
        return "1 = 0";
    return column + " IN (" + placeholders() + ")";
}

bool isDocumentCodeShape(const QString &code)
{
    static const QRegularExpression shape("^[A-Za-z0-9]{6,7}$");
    return shape.match(code).hasMatch();
}

CodeList checkCodeList(QSqlDatabase db, const QString &storedText)
{
    CodeList list;
    const QSet<QString> known = documentCodes(db, list.outcome);
    if (!list.outcome)
        return list;
    const QStringList items = storedText.split(',', Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const QString code = unquote(item);
        if (code.isEmpty())
            continue;
        if (!isDocumentCodeShape(code) || !known.contains(code)) {
            // Kept as stored, quotes included, so that the rejected item can be recognised.
            list.rejected << item.trimmed();
            continue;
        }
        // A repeated code is taken once, and the codes keep the order of the stored text.
        if (!list.codes.contains(code))
            list.codes << code;
    }
    return list;
}

CodeList readCodeList(QSqlDatabase db, const QString &key)
{
    sql::Query query(db);
    CodeList list;
    list.outcome = query.run("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = ?", {key});
    if (!list.outcome)
        return list;
    // No row for the key gives an empty list, with the outcome telling whether the read itself
    // went well.
    if (!query.next()) {
        list.outcome = query.end();
        return list;
    }
    return checkCodeList(db, query.value(0).toString().trimmed());
}
