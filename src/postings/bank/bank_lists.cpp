#include "postings/bank/bank_lists.h"
#include "app/listing_query.h"
#include "app/list_totals.h"
#include "db/query.h"
#include "db/row_cursor.h"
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

// The totals of one read: every row with a known bank counts, listed or not.
// The status and bank name of a group are those of its first row.
class BankSums {
public:
    Outcome readBankOrder(const QSqlDatabase &db) { return m_byBank.readNameOrder(db, "MST_BANK", "BANK_NAME"); }

    void add(const RowCursor &rows)
    {
        if (!m_columns)
            m_columns.emplace(rows);
        const Columns &at = *m_columns;
        // A window holds few statuses and banks: what a row's values make of
        // it is worked out once for each of them, then found by the values alone.
        m_last = m_found.find(m_key.of(rows, {at.status, at.bank, at.listed}), [&] { return foundOf(rows); });
        const Money figure = listedAmount(rows, at.amount).value_or(Money());
        m_last.byBank->add(figure);
        m_last.byStatus->add(figure);
    }

    // Whether the row last added is listed, and its colour.
    bool lastListed() const { return m_last.listed; }
    QColor lastColour() const { return m_last.colour; }

    void finish(BankListRead &read) const
    {
        for (const SummedGroup &group : m_byBank.groups())
            read.byBank << BankTotal{group.cells[0], group.cells[1], group.sum.amountText()};
        for (const SummedGroup &group : m_byStatus.groups())
            read.byStatus << BankTotal{group.cells[0], QString(), group.sum.amountText()};
    }

private:
    // The result columns the sums read, found by name on the first row.
    struct Columns {
        explicit Columns(const RowCursor &rows)
            : status(rows.columnOf("DOC_STATUS")), bank(rows.columnOf("BANK_NAME")),
              amount(rows.columnOf("GRAND_TOTAL")), listed(rows.columnOf("LISTED"))
        {
        }
        int status, bank, amount, listed;
    };
    // The groups a row adds to, whether the list shows it and in which colour.
    struct Found {
        SummedGroup *byBank = nullptr;
        SummedGroup *byStatus = nullptr;
        bool listed = false;
        QColor colour;
    };

    Found foundOf(const RowCursor &rows)
    {
        const Columns &at = *m_columns;
        const QVariant status = rows.value(at.status);
        const QVariant bank = rows.value(at.bank);
        Found found;
        found.listed = rows.value(at.listed).toInt() == 1;
        found.colour = approvedCancelledColour(status.toString());
        found.byBank = &m_byBank.groupOf(
            status, bank, [&] { return QStringList{trimBlanks(status.toString()), trimBlanks(bank.toString())}; });
        found.byStatus =
            &m_byStatus.groupOf(groupKeyOf(status), [&] { return QStringList{trimBlanks(status.toString())}; });
        return found;
    }

    std::optional<Columns> m_columns;
    CellsKey m_key;
    FoundByKey<Found> m_found;
    Found m_last;
    StatusNameSums m_byBank;
    GroupSums<QString> m_byStatus;
};

// Runs one list's read: `statement` selects the rows of `where`, with LISTED
// (1 for the rows the list shows) and each row's own BANK_NAME; the shown
// rows are handed to `sink`, every row is summed.
BankListRead readBankList(QSqlDatabase db, const QString &statement, const QVariantList &values,
                          const QList<ListColumn> &columns, const ListRowSink &sink)
{
    BankListRead read;
    BankSums sums;
    if (read.outcome = sums.readBankOrder(db); !read.outcome)
        return read;
    ListReadHooks hooks;
    // Each row is summed first, which tells whether it is listed and its colour.
    hooks.each = [&sums](const ListedValues &row) { sums.add(row.cursor()); };
    hooks.shown = [&sums](const ListedValues &) { return sums.lastListed(); };
    hooks.colour = [&sums](const ListedValues &) { return sums.lastColour(); };
    read.outcome = readListRowsInto(db, statement, values, columns, hooks, sink ? sink : ListRowSink([](ListedTextRow &) {}));
    if (read.outcome)
        sums.finish(read);
    return read;
}

// The listed rows as bankPostingRows and bankTransferRows hand them over.
ListRowSink bankRowsOf(const BankRowSink &sink, int statusColumn)
{
    return [sink, statusColumn](ListedTextRow &listed) {
        BankListRow row;
        for (int c = 0; c < listed.cells.cellCount(); ++c)
            row.cells << listed.cells.text(c);
        row.status = row.cells.value(statusColumn);
        sink(std::move(row));
    };
}

using F = CellFormat;

} // namespace

const QList<ListColumn> &bankPostingColumns()
{
    static const QList<ListColumn> columns = {
        {"DOCUMNT DATE", 1300, "", F::Day, "DOC_DATE"},
        {"DOCUMNT NO", 1500, "", F::Text, "DOC_NO"},
        {"BANK NAME", 2500, "", F::Text, "BANK_NAME"},
        {"ACCOUNT DESC", 2500, "", F::Text, "ACCOUNT_DESC"},
        {"REMARKS", 3000, "", F::Text, "REMARKS"},
        {"AMOUNT INR /-", 1800, "0.00", F::Amount, "GRAND_TOTAL"},
        {"STATUS", 1200, "", F::Text, "DOC_STATUS"},
        {"UPDATE ON - BY", 3000, "", F::OnBy, "UPDATE_ON", "UPDATE_BY"},
        {"CNCLD ON - BY", 3000, "", F::OnBy, "CNCL_ON", "CNCL_BY"},
        {"REASON FOR CANCEL", 3000, "", F::Text, "REASON_CNCL"},
    };
    return columns;
}

const QList<ListColumn> &bankTransferColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO NO", 800, "", F::Serial, ""},
        {"DOCUMNT NO", 1300, "", F::Text, "DOC_NO"},
        {"DOCUMNT DT", 1300, "", F::Day, "DOC_DATE"},
        // The description and the remarks as one text; a missing part is empty.
        {"DESCRIPTION", 4000, "", F::Joined, "DOC_DESC", "REMARKS"},
        {"AMOUNT INR /-", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
        {"FRM BANK", 2000, "", F::Text, "BANK_NAME"},
        {"TO BANK", 2000, "", F::Text, "PARTNER_BANK"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"UPDATE ON - BY", 3000, "", F::OnBy, "UPDATE_ON", "UPDATE_BY"},
        {"CNCLD ON - BY", 3000, "", F::OnBy, "CNCL_ON", "CNCL_BY"},
        {"REASON FOR CANCEL", 3000, "", F::Text, "REASON_CNCL"},
    };
    return columns;
}

BankListRead readBankPostings(QSqlDatabase db, const BankListFilter &filter, const ListRowSink &sink)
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
    return readBankList(db, statement, values, bankPostingColumns(), sink);
}

BankListRead readBankTransfers(QSqlDatabase db, const BankListFilter &filter, const ListRowSink &sink)
{
    QVariantList values;
    const QString where = sharedConditions(filter, values);
    // The partner is the row the listed row names; its status is not tested.
    // It and its bank are joined outer: a transfer without them is not
    // listed but still counts in the totals.
    const QString statement =
        "SELECT a.DOC_NO, a.DOC_DATE, a.DOC_DESC, a.REMARKS, a.GRAND_TOTAL, b.BANK_NAME, pb.BANK_NAME AS PARTNER_BANK, "
        "a.DOC_STATUS, a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, a.CNCL_BY, a.REASON_CNCL, "
        "CASE WHEN pb.BANK_ID IS NULL THEN 0 ELSE 1 END AS LISTED "
        "FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
        "LEFT JOIN M_TBL_TRANSACTION p ON p.DOC_CODE = a.IN_DOCCODE AND p.DOC_NO = a.IN_DOCNO "
        "LEFT JOIN MST_BANK pb ON pb.BANK_ID = p.TO_BANKID WHERE " +
        where + " ORDER BY a.DOC_DATE, a.DOC_NO";
    return readBankList(db, statement, values, bankTransferColumns(), sink);
}

BankListRead bankPostings(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    return readBankPostings(db, filter, sink ? bankRowsOf(sink, bank_lists::kPostingStatusColumn - 1) : ListRowSink());
}

BankListRead bankTransfers(QSqlDatabase db, const BankListFilter &filter, const BankRowSink &sink)
{
    return readBankTransfers(db, filter,
                             sink ? bankRowsOf(sink, bank_lists::kTransferStatusColumn - 1) : ListRowSink());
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
    const BankListRead read = readBankPostings(db, filter, {});
    return {read.outcome, read.outcome ? read.byBank : QList<BankTotal>()};
}

BankTotalsRead bankTotalsByStatus(QSqlDatabase db, const BankListFilter &filter)
{
    const BankListRead read = readBankPostings(db, filter, {});
    return {read.outcome, read.outcome ? read.byStatus : QList<BankTotal>()};
}

BankNamesRead bankFilterNames(QSqlDatabase db)
{
    BankNamesRead read;
    sql::Query query(db);
    read.outcome = query.run("SELECT BANK_NAME FROM MST_BANK ORDER BY BANK_ID");
    if (!read.outcome)
        return read;
    while (query.next())
        read.names << trimBlanks(query.value(0).toString());
    if (read.outcome = query.end(); !read.outcome) {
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
    sql::Query query(db);
    read.outcome = query.run("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE IN (" + marks.join(", ") +
                                ") AND DOC_STATUS IS NOT NULL GROUP BY DOC_STATUS ORDER BY DOC_STATUS",
                            values);
    if (!read.outcome)
        return read;
    while (query.next()) {
        const QString status = trimBlanks(query.value(0).toString());
        if (!read.names.contains(status))
            read.names << status;
    }
    if (read.outcome = query.end(); !read.outcome)
        read.names.clear();
    return read;
}
