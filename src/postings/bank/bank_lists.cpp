#include "postings/bank/bank_lists.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// The conditions every list and total shares, on the listed row `a` and its
// bank `b`, with their values appended in order.
QString sharedConditions(const BankListFilter &filter, QVariantList &values)
{
    const ListingRange range = listingRange(filter.from, filter.to);
    values << filter.docCode << range.from << range.to << trimBlanks(filter.status);
    QString where = "a.DOC_CODE = ? AND a.DOC_DATE BETWEEN ? AND ? AND a.DOC_STATUS = ?";
    if (filter.bank) {
        const QString bank = trimBlanks(*filter.bank);
        // "%" stands for every bank; a name matches that bank alone, even one
        // that holds a wild card.
        if (bank != kEveryBank) {
            where += " AND UPPER(TRIM(b.BANK_NAME)) = UPPER(?)";
            values << bank;
        }
    }
    return where;
}

QString text(const QSqlQuery &query, int column) { return trimBlanks(query.value(column).toString()); }

QString amount(const QVariant &value)
{
    if (value.isNull())
        return {};
    const std::optional<Money> money = Money::fromValue(value);
    return money ? money->amountText() : trimBlanks(value.toString());
}

QString onBy(const DateText &dates, const QVariant &on, const QString &by)
{
    return trimBlanks(dates.dateTime(on)) + " - " + by;
}

BankTotalsRead readTotals(QSqlDatabase db, const BankListFilter &filter, bool byBank)
{
    QVariantList values;
    const QString where = sharedConditions(filter, values);
    const QString groups = byBank ? "a.DOC_STATUS, b.BANK_NAME" : "a.DOC_STATUS";
    const QString statement = "SELECT " + groups + ", " + Money::roundedSumSql("a.GRAND_TOTAL") +
                              " FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID WHERE " + where +
                              " GROUP BY " + groups + " ORDER BY " + groups;
    BankTotalsRead read;
    QSqlQuery query(db);
    read.outcome = sql::run(query, statement, values);
    if (!read.outcome)
        return read;
    const int sumColumn = byBank ? 2 : 1;
    while (query.next()) {
        BankTotal total;
        total.status = text(query, 0);
        if (byBank)
            total.bankName = text(query, 1);
        const QVariant sum = query.value(sumColumn);
        total.amount = sum.isNull() ? Money().amountText() : amount(sum);
        read.rows.append(total);
    }
    if (read.outcome = sql::fetchEnd(query); !read.outcome)
        read.rows.clear();
    return read;
}

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

Outcome bankPostingRows(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    QVariantList values;
    const QString where = sharedConditions(filter, values);
    QSqlQuery query(db);
    const Outcome outcome =
        sql::run(query,
                 "SELECT a.DOC_DATE, a.DOC_NO, b.BANK_NAME, c.ACCOUNT_DESC, a.REMARKS, a.GRAND_TOTAL, a.DOC_STATUS, "
                 "a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, a.CNCL_BY, a.REASON_CNCL "
                 "FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
                 "JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC WHERE " +
                     where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                 values);
    if (!outcome)
        return outcome;
    const DateText dates;
    while (query.next()) {
        BankListRow row;
        row.status = text(query, 6);
        row.cells = {trimBlanks(dates.date(query.value(0))),
                     text(query, 1),
                     text(query, 2),
                     text(query, 3),
                     text(query, 4),
                     amount(query.value(5)),
                     row.status,
                     onBy(dates, query.value(7), text(query, 8)),
                     onBy(dates, query.value(9), text(query, 10)),
                     text(query, 11)};
        sink(std::move(row));
    }
    return sql::fetchEnd(query);
}

Outcome bankTransferRows(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    QVariantList values;
    const QString where = sharedConditions(filter, values);
    QSqlQuery query(db);
    // The partner is the row the listed row names; its status is not tested.
    const Outcome outcome =
        sql::run(query,
                 "SELECT a.DOC_NO, a.DOC_DATE, a.DOC_DESC, a.REMARKS, a.GRAND_TOTAL, b.BANK_NAME, pb.BANK_NAME, "
                 "a.DOC_STATUS, a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, a.CNCL_BY, a.REASON_CNCL "
                 "FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
                 "JOIN M_TBL_TRANSACTION p ON p.DOC_CODE = a.IN_DOCCODE AND p.DOC_NO = a.IN_DOCNO "
                 "JOIN MST_BANK pb ON pb.BANK_ID = p.TO_BANKID WHERE " +
                     where + " ORDER BY a.DOC_DATE, a.DOC_NO",
                 values);
    if (!outcome)
        return outcome;
    const DateText dates;
    int line = 0;
    while (query.next()) {
        BankListRow row;
        row.status = text(query, 7);
        // The description and the remarks as one text; a missing part is empty.
        const QString description =
            trimBlanks(query.value(2).toString() + ", " + query.value(3).toString());
        row.cells = {QString::number(++line),
                     text(query, 0),
                     trimBlanks(dates.date(query.value(1))),
                     description,
                     amount(query.value(4)),
                     text(query, 5),
                     text(query, 6),
                     row.status,
                     onBy(dates, query.value(8), text(query, 9)),
                     onBy(dates, query.value(10), text(query, 11)),
                     text(query, 12)};
        sink(std::move(row));
    }
    return sql::fetchEnd(query);
}

BankTotalsRead bankTotalsByBank(QSqlDatabase db, const BankListFilter &filter)
{
    return readTotals(db, filter, true);
}

BankTotalsRead bankTotalsByStatus(QSqlDatabase db, const BankListFilter &filter)
{
    return readTotals(db, filter, false);
}

BankNamesRead bankFilterNames(QSqlDatabase db)
{
    BankNamesRead read;
    QSqlQuery query(db);
    read.outcome = sql::run(query, "SELECT BANK_NAME FROM MST_BANK ORDER BY BANK_ID");
    if (!read.outcome)
        return read;
    while (query.next())
        read.names << trimBlanks(query.value(0).toString());
    if (read.outcome = sql::fetchEnd(query); !read.outcome) {
        read.names.clear();
        return read;
    }
    if (!read.names.isEmpty())
        read.names.prepend(kEveryBank);
    return read;
}

BankNamesRead bankListStatuses(QSqlDatabase db, const QStringList &docCodes)
{
    BankNamesRead read;
    QVariantList values;
    QStringList marks;
    for (const QString &code : docCodes) {
        values << code;
        marks << "?";
    }
    QSqlQuery query(db);
    read.outcome = sql::run(query,
                            "SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE IN (" + marks.join(", ") +
                                ") AND DOC_STATUS IS NOT NULL GROUP BY DOC_STATUS ORDER BY DOC_STATUS",
                            values);
    if (!read.outcome)
        return read;
    while (query.next()) {
        const QString status = trimBlanks(query.value(0).toString());
        if (!read.names.contains(status))
            read.names << status;
    }
    if (read.outcome = sql::fetchEnd(query); !read.outcome)
        read.names.clear();
    return read;
}
