#include "postings/bank/bank_lists.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "app/list_totals.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>
#include <tuple>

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

QString text(const RowCursor &rows, int column) { return trimBlanks(rows.text(column)); }

QString amount(const QVariant &value)
{
    if (value.isNull())
        return {};
    const std::optional<Money> money = Money::fromValue(value);
    return money ? money->amountText() : trimBlanks(value.toString());
}

QString onBy(const RowCursor &rows, int on, const DateText &dates, int by)
{
    return trimBlanks(rows.dateTime(on, dates)) + " - " + text(rows, by);
}

QString keyOf(const QVariant &value) { return value.isNull() ? QString() : "V" + value.toString(); }

// The totals of one read: every row with a known bank counts, listed or not.
// The status and bank name of a group are those of its first row.
class BankSums {
public:
    Outcome readBankOrder(const QSqlDatabase &db) { return m_banks.read(db, "MST_BANK", "BANK_NAME"); }

    void add(const RowCursor &rows, int status, int bank, int amount)
    {
        const QVariant statusValue = rows.value(status);
        const QVariant bankValue = rows.value(bank);
        const QVariant figure = rows.value(amount);
        m_byBank.add({keyOf(statusValue), m_banks.placeOf(bankValue), keyOf(bankValue)}, figure,
                     [&] { return QStringList{text(rows, status), text(rows, bank)}; });
        m_byStatus.add(keyOf(statusValue), figure, [&] { return QStringList{text(rows, status)}; });
    }

    void finish(BankListRead &read) const
    {
        for (const SummedGroup &group : m_byBank.groups())
            read.byBank << BankTotal{group.cells[0], group.cells[1], group.sum.amountText()};
        for (const SummedGroup &group : m_byStatus.groups())
            read.byStatus << BankTotal{group.cells[0], QString(), group.sum.amountText()};
    }

private:
    NameOrder m_banks;
    GroupSums<std::tuple<QString, qint64, QString>> m_byBank;
    GroupSums<QString> m_byStatus;
};

// Runs one list's read: `statement` selects the rows of `where`, then the
// flag of the rows the list shows; `row` makes a shown row's cells.
BankListRead readBankList(QSqlDatabase db, const QString &statement, const QVariantList &values, int statusColumn,
                          int bankColumn, int amountColumn, const BankRowSink &sink,
                          const std::function<BankListRow(const RowCursor &rows, const DateText &dates)> &row)
{
    BankListRead read;
    BankSums sums;
    if (read.outcome = sums.readBankOrder(db); !read.outcome)
        return read;
    RowCursor rows(db);
    if (read.outcome = rows.run(statement, values); !read.outcome)
        return read;
    const int shownColumn = rows.columnOf("LISTED");
    const DateText dates;
    while (rows.next()) {
        sums.add(rows, statusColumn, bankColumn, amountColumn);
        if (sink && rows.value(shownColumn).toInt() == 1)
            sink(row(rows, dates));
    }
    if (read.outcome = rows.end(); read.outcome)
        sums.finish(read);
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

BankListRead bankPostings(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    QVariantList values;
    const QString where = sharedConditions(filter, values);
    // The account head joined outer: a posting without it is not listed but
    // still counts in the totals.
    const QString statement =
        "SELECT a.DOC_DATE, a.DOC_NO, b.BANK_NAME, c.ACCOUNT_DESC, a.REMARKS, a.GRAND_TOTAL, a.DOC_STATUS, "
        "a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, a.CNCL_BY, a.REASON_CNCL, "
        "CASE WHEN c.ACC_CODE IS NULL THEN 0 ELSE 1 END AS LISTED "
        "FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
        "LEFT JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC WHERE " +
        where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC";
    return readBankList(db, statement, values, 6, 2, 5, sink, [](const RowCursor &rows, const DateText &dates) {
        BankListRow row;
        row.status = text(rows, 6);
        row.cells = {trimBlanks(rows.date(0, dates)), text(rows, 1), text(rows, 2), text(rows, 3), text(rows, 4),
                     amount(rows.value(5)), row.status, onBy(rows, 7, dates, 8), onBy(rows, 9, dates, 10),
                     text(rows, 11)};
        return row;
    });
}

BankListRead bankTransfers(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    QVariantList values;
    const QString where = sharedConditions(filter, values);
    // The partner is the row the listed row names; its status is not tested.
    // It and its bank are joined outer: a transfer without them is not
    // listed but still counts in the totals.
    const QString statement =
        "SELECT a.DOC_NO, a.DOC_DATE, a.DOC_DESC, a.REMARKS, a.GRAND_TOTAL, b.BANK_NAME, pb.BANK_NAME, "
        "a.DOC_STATUS, a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, a.CNCL_BY, a.REASON_CNCL, "
        "CASE WHEN pb.BANK_ID IS NULL THEN 0 ELSE 1 END AS LISTED "
        "FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
        "LEFT JOIN M_TBL_TRANSACTION p ON p.DOC_CODE = a.IN_DOCCODE AND p.DOC_NO = a.IN_DOCNO "
        "LEFT JOIN MST_BANK pb ON pb.BANK_ID = p.TO_BANKID WHERE " +
        where + " ORDER BY a.DOC_DATE, a.DOC_NO";
    int line = 0;
    return readBankList(db, statement, values, 7, 5, 4, sink, [&line](const RowCursor &rows, const DateText &dates) {
        BankListRow row;
        row.status = text(rows, 7);
        // The description and the remarks as one text; a missing part is empty.
        const QString description = trimBlanks(rows.text(2) + ", " + rows.text(3));
        row.cells = {QString::number(++line), text(rows, 0), trimBlanks(rows.date(1, dates)), description,
                     amount(rows.value(4)), text(rows, 5), text(rows, 6), row.status, onBy(rows, 8, dates, 9),
                     onBy(rows, 10, dates, 11), text(rows, 12)};
        return row;
    });
}

Outcome bankPostingRows(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    return bankPostings(db, filter, sink).outcome;
}

Outcome bankTransferRows(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    return bankTransfers(db, filter, sink).outcome;
}

BankTotalsRead bankTotalsByBank(QSqlDatabase db, const BankListFilter &filter)
{
    const BankListRead read = bankPostings(db, filter, {});
    return {read.outcome, read.outcome ? read.byBank : QList<BankTotal>()};
}

BankTotalsRead bankTotalsByStatus(QSqlDatabase db, const BankListFilter &filter)
{
    const BankListRead read = bankPostings(db, filter, {});
    return {read.outcome, read.outcome ? read.byStatus : QList<BankTotal>()};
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
