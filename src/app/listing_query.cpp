/*
 * Turns the listing forms' date choices into stored text bounds and reads the statuses, party
 * names and bank names they show. Results keep found, not found and failed apart, so that a form
 * can report a database error and treat an empty answer as normal. Typed codes and document codes
 * are passed as bound values.
 */
#include "app/listing_query.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

ListingRange listingRange(const QDate &from, const QDate &to)
{
    return {dialect::toStored(from), dialect::endOfDay(to)};
}

ReadResult<QStringList> distinctDocStatus(QSqlDatabase db, const QString &docCode)
{
    const ReadResult<QStringList> read = sql::readTexts(db,
                                                        "SELECT DISTINCT DOC_STATUS FROM M_TBL_TRANSACTION WHERE "
                                                        "DOC_CODE = ? AND DOC_STATUS IS NOT NULL ORDER BY DOC_STATUS",
                                                        {docCode.trimmed()});
    // Failed and not found both go back unchanged.
    if (!read.isFound())
        return read;
    QStringList statuses;
    // Drops blank statuses and repeats, keeping the first occurrence so that the query's order
    // survives.
    for (const QString &status : read.value())
        if (!status.isEmpty() && !statuses.contains(status))
            statuses.append(status);
    return ReadResult<QStringList>::found(statuses);
}

ReadResult<QString> listingPartyName(QSqlDatabase db, const QString &typedCode)
{
    const std::optional<qint64> code = wholeNumber(typedCode.trimmed());
    // A text that is no whole number ends here without a query, with the same answer as an unknown
    // code.
    if (!code)
        return ReadResult<QString>::notFound();
    return readPartyName(db, *code);
}

ReadResult<QString> readPartyName(QSqlDatabase db, qint64 code)
{
    const ReadResult<QVariant> name =
        sql::readValue(db, "SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {code});
    if (name.isFailed())
        return ReadResult<QString>::failed(name.outcome());
    if (!name.isFound())
        return ReadResult<QString>::notFound();
    return ReadResult<QString>::found(name.value().toString().trimmed());
}

ReadResult<QStringList> listingBankNames(QSqlDatabase db)
{
    const ReadResult<QStringList> read =
        sql::readTexts(db, "SELECT BANK_NAME FROM MST_BANK WHERE BANK_NAME IS NOT NULL ORDER BY BANK_NAME");
    if (!read.isFound())
        return read;
    QStringList names;
    // Names are only trimmed; unlike the statuses, blanks and repeats stay in.
    for (const QString &name : read.value())
        names.append(name.trimmed());
    return ReadResult<QStringList>::found(names);
}
