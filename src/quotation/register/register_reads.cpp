/*
 * Supplies the reads and the cell texts that the register's lists and look-ups are built from.
 * sinkRows runs a statement and pushes each row through two callbacks, the first turning the row
 * into cells and the second taking them, so no row is kept here. The text functions turn NULL into
 * empty text.
 */
#include "quotation/register/register_reads.h"
#include "app/money.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"

namespace register_reads {

Outcome sinkRows(QSqlDatabase db, const QString &statement, const QVariantList &values,
                 const std::function<QStringList(const QSqlQuery &)> &cells, const RowSink &sink)
{
    sql::Query query(db);
    if (const Outcome read = query.run(statement, values); !read)
        return read;
    while (query.next())
        sink(cells(query));
    // The loop also stops when a fetch fails, so end() has the last word; rows already handed to
    // the sink stay there.
    return query.end();
}

ReadResult<QString> partyName(QSqlDatabase db, const QString &codeText)
{
    const std::optional<qint64> code = wholeNumber(codeText);
    if (!code)
        return ReadResult<QString>::notFound();
    sql::Query query(db);
    if (const Outcome read = query.run("SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {*code});
        !read)
        return ReadResult<QString>::failed(read);
    if (!query.next())
        return sql::missingRow<QString>(query.row());
    return ReadResult<QString>::found(text(query.value(0)));
}

bool addNumberFilter(QString &where, QVariantList &values, const QString &column, const QString &typed)
{
    // A typed "12" for D.LEAD_NO adds " AND D.LEAD_NO = ?" and binds 12. The column name becomes
    // part of the SQL, so it must be a fixed name.
    const std::optional<qint64> number = wholeNumber(typed);
    if (!number)
        return false;
    where += " AND " + column + " = ?";
    values << *number;
    return true;
}

QString text(const QVariant &value) { return value.isNull() ? QString() : value.toString().trimmed(); }

QString figure(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    const std::optional<Money> number = Money::fromValue(value);
    // A stored text that does not read as a number is shown as it stands rather than hidden.
    return number ? number->plainText() : value.toString().trimmed();
}

QString amount(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    const std::optional<Money> number = Money::fromValue(value);
    return number ? number->amountText() : value.toString().trimmed();
}

QString byOn(const DateText &dates, const QVariant &by, const QVariant &on)
{
    return text(by) + " - " + dates.dateTime(on);
}

} // namespace register_reads
