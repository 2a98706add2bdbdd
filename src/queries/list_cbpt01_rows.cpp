#include "queries/list_cbpt01_rows.h"
#include "queries/booking_standing.h"
#include "app/listing_query.h"
#include "db/dialect.h"

namespace {

using F = CellFormat;

QString optionCondition(const BookingListFilter &filter, const QString &partyColumn, const QString &bookingCondition,
                        QVariantList &values, bool &nothing)
{
    if (filter.option == BookingOption::All)
        return {};
    const std::optional<qint64> number = typedWholeNumber(filter.typed);
    if (!number) {
        nothing = true;
        return {};
    }
    values << *number;
    return filter.option == BookingOption::Party ? " AND " + partyColumn + " = ?" : " AND " + bookingCondition;
}

} // namespace

const QList<ListColumn> &bookingListColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial, ""},
        {"DOCUMNT DT", 1200, "", F::Date, "DOC_DATE"},
        {"DOCUMNT NO", 1400, "", F::Number, "DOC_NO"},
        {"PARTY CODE", 1400, "", F::Number, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"TOTAL AMOUNT", 2000, "0.00", F::Amount, "SUM_DB"},
        {"AMOUNT PAID", 2000, "0.00", F::Amount, "SUM_CR"},
        {"BALANCE AMT", 2000, "0.00", F::Amount, "PARTY_BALANCE"},
        {"LEAD NO", 1400, "", F::Number, "LEAD_DOCNO"},
        {"FILE NO", 1400, "", F::Text, "LEAD_FILENO"},
        {"START DT", 1200, "", F::Date, "JOURNEY_STRTDT"},
        {"END DT ", 1200, "", F::Date, "JOURNEY_ENDDT"},
        {"ITINERARY NAME", 3000, "", F::Text, "ITN_NAME"},
        {"DURATION", 1500, "", F::Text, "ITN_DURATION"},
        {"ADULT", 800, "", F::Number, "NOOF_ADULT"},
        {"CHILD", 800, "", F::Number, "NOOF_CHILDREN"},
        {"CONSULTANT-OPS", 2500, "", F::Text, "CONSULTANT_NAME"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
        {"UPDATE BY - ON", 4500, "", F::Stamp, "UPDATE_BY", "UPDATE_ON"},
        {"CNCL BY - ON", 4500, "", F::Stamp, "CNCL_BY", "CNCL_ON"},
    };
    return columns;
}

const QList<ListColumn> &bookingPartyColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial, ""},
        {"PARTY CODE", 1400, "", F::Number, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"TOTAL DB", 2000, "0.00", F::Amount, "SUM_DB"},
        {"TOTAL CR", 2000, "0.00", F::Amount, "SUM_CR"},
        {"TOTAL BALANCE", 2000, "0.00", F::Amount, "PARTY_BALANCE"},
    };
    return columns;
}

const QList<ListColumn> &bookingTotalsColumns()
{
    static const QList<ListColumn> columns = {
        {"TOTAL AMOUNT", 2000, "0.00", F::Amount, ""},
        {"TOTAL PAID", 2000, "0.00", F::Amount, ""},
        {"BALANCE AMT", 2000, "0.00", F::Amount, ""},
    };
    return columns;
}

namespace {

// The booking's own columns the list shows, as the server's statement groups
// them by the booking's row.
const QStringList kBookingColumns = {"DOC_DATE",   "DOC_NO",    "PARTY_CODE", "CONSLT_OPS", "DOC_STATUS", "CREATED_BY",
                                     "CREATED_ON", "UPDATE_BY", "UPDATE_ON",  "CNCL_BY",    "CNCL_ON"};

QString columnsOf(const QString &alias, const QStringList &names) { return alias + "." + names.join(", " + alias + "."); }

// Whether quotation `alias` is a header whose lead and itinerary are there.
QString wholeQuotation(const QString &alias)
{
    const QString q = alias + ".";
    return q + "DOC_CODE = 'QGBL01' AND EXISTS (SELECT 1 FROM M_TBL_TRANSACTION fl WHERE fl.DOC_CODE = 'BLFC01' AND "
           "fl.DOC_NO = " + q + "LEAD_NO) AND EXISTS (SELECT 1 FROM M_TBL_ITINERARY_HEADER fi WHERE fi.ITN_DOCNO = " +
           q + "ITINERARY_NO)";
}

// The booking's quotation is the first of the whole ones its number was
// given to: none came before quotation `alias`. Named by the quotation's own
// booking number, the look-up depends on the quotation alone, so that a
// server reads it as one join of all quotations against the earlier ones.
QString noEarlierWholeQuotation(const QString &alias)
{
    return "NOT EXISTS (SELECT 1 FROM M_TBL_QUOTATION fq WHERE fq.CBPT_NO = " + alias + ".CBPT_NO AND " +
           wholeQuotation("fq") + " AND fq.ROW_ID < " + alias + ".ROW_ID)";
}

// The lead's file number, the least of its rows', looked up for the row.
QString leadFileLookup(const QString &lead)
{
    return "(SELECT MIN(l.FILENO) FROM M_TBL_TRANSACTION l WHERE l.DOC_CODE = 'BLFC01' AND l.DOC_NO = " + lead + ")";
}

// Lead row l of lead `lead` is the one whose file number is the least of the
// lead's rows' (one without a number after those with one, the earlier row
// first between equals): no other row of the lead comes before it. Joined,
// it gives the least file number with the lead's one row.
QString firstLeadRow(const QString &lead)
{
    return "l.DOC_CODE = 'BLFC01' AND l.DOC_NO = " + lead + " AND NOT EXISTS (SELECT 1 FROM M_TBL_TRANSACTION l2 "
           "WHERE l2.DOC_CODE = 'BLFC01' AND l2.DOC_NO = l.DOC_NO AND (l2.FILENO < l.FILENO OR (l.FILENO IS NULL AND "
           "l2.FILENO IS NOT NULL) OR ((l2.FILENO = l.FILENO OR (l.FILENO IS NULL AND l2.FILENO IS NULL)) AND "
           "l2.ROW_ID < l.ROW_ID)))";
}

// The columns of quotation q, its itinerary i and consultant c, from
// LEAD_DOCNO on, the booking's own ones under `alias`; `leadFile` is the
// lead's file number. The quotation's lead is there, so its number is the
// quotation's. A booking not yet given an operations consultant (none, or 0)
// is listed with that column blank, whether or not the master holds a row 0.
QString quotedColumns(const QString &alias, const QString &leadFile)
{
    const QString b = alias + ".";
    return "q.LEAD_NO AS LEAD_DOCNO, " + leadFile + " AS LEAD_FILENO, q.JOURNEY_STRTDT, q.JOURNEY_ENDDT, i.ITN_NAME, "
           "i.ITN_DURATION, q.NOOF_ADULT, q.NOOF_CHILDREN, CASE WHEN " + b + "CONSLT_OPS IS NULL OR " + b +
           "CONSLT_OPS = 0 THEN NULL ELSE c.CONSULTANT_NAME END AS CONSULTANT_NAME, " +
           columnsOf(alias, {"DOC_STATUS", "CREATED_BY", "CREATED_ON", "UPDATE_BY", "UPDATE_ON", "CNCL_BY", "CNCL_ON"});
}

// A booking whose consultant is unknown is not listed.
QString consultantKnown(const QString &alias)
{
    return "(c.CONSULTANT_CODE IS NOT NULL OR " + alias + ".CONSLT_OPS IS NULL OR " + alias + ".CONSLT_OPS = 0)";
}

// The conditions on the listed bookings a, with their values.
struct BookingWindow {
    QString where;
    QVariantList values;
};

// Nothing when the option's box holds no whole number.
std::optional<BookingWindow> bookingWindow(const BookingListFilter &filter)
{
    BookingWindow window;
    window.where = listConditions(filter.dates, "a", "CBPT01", window.values);
    bool nothing = false;
    window.where += optionCondition(filter, "a.PARTY_CODE", "a.DOC_NO = ?", window.values, nothing);
    if (nothing)
        return std::nullopt;
    return window;
}

// A server's statement: the window's bookings grouped by their own row with
// the ledger rows of their standing, before anything else joins them; then
// each joined to its party, its consultant, and its first whole quotation
// with the quotation's itinerary and its lead's first row joined inside it (a
// quotation without either is not whole). No other grouping: the quotation
// and the lead row are each the one no other comes before, which PostgreSQL
// reads through indexes for a month and as joins of whole tables for the
// whole history. The standing grouped with the list's other columns cost a
// grouping of twelve columns the server misjudged tenfold and spilled to
// disk, and the file number looked up for every row cost a long list most of
// the rest.
QString standingFirst(const CodeList &codes, const BookingWindow &window, QVariantList &values)
{
    const GroupedStanding standing =
        groupedStanding(codes, StandingSide::Customer, "a.DOC_NO", "a.PARTY_CODE", "s");
    // Grouped by the booking's row alone: its other columns follow from the
    // table's key.
    const QString sums = standing.sums.isEmpty() ? QString() : ", " + standing.sums;
    const QString grouped = "SELECT a.ROW_ID, " + columnsOf("a", kBookingColumns) + sums +
                            " FROM M_TBL_TRANSACTION a" + standing.join + " WHERE " + window.where +
                            " GROUP BY a.ROW_ID";
    values << standing.values << window.values;
    return "SELECT s.DOC_DATE, s.DOC_NO, s.PARTY_CODE, p.PARTY_NAME, " + standing.columns + ", " +
           quotedColumns("s", "l.FILENO") + " FROM (" + grouped +
           ") s JOIN M_TBL_PARTY p ON p.PARTY_CODE = s.PARTY_CODE "
           "LEFT JOIN M_TBL_CONSULTANT_OP c ON c.CONSULTANT_CODE = s.CONSLT_OPS "
           "LEFT JOIN (M_TBL_QUOTATION q JOIN M_TBL_ITINERARY_HEADER i ON i.ITN_DOCNO = q.ITINERARY_NO "
           "JOIN M_TBL_TRANSACTION l ON " + firstLeadRow("q.LEAD_NO") +
           ") ON q.DOC_CODE = 'QGBL01' AND q.CBPT_NO = s.DOC_NO AND " + noEarlierWholeQuotation("q") +
           " WHERE " + consultantKnown("s") + " ORDER BY s.DOC_DATE DESC, s.DOC_NO DESC";
}

// Each booking of the window once with its party, consultant, first whole
// quotation and itinerary (one row each) and its ledger rows, which the
// standing sums, grouped by the booking; the quotation, lead and standing
// are read from indexes that hold them. A window of registration dates is
// grouped as it is ordered, latest first, so that SQLite walks the bookings
// backwards through the index of their code, status, date and number: no
// sort and no second grouping of the list's text columns, however long the
// window. A window of tour dates is grouped by the booking's row alone:
// grouped in the list's order, it drew SQLite without statistics to walk
// every booking in that order rather than sort the few of the window. The
// lead's file number is looked up for each booking: on the embedded engine a
// look-up costs less than the join of the lead's first row.
QString inOnePass(const CodeList &codes, const BookingListFilter &filter, const BookingWindow &window,
                  QVariantList &values)
{
    const QString order = "a.DOC_DATE DESC, a.DOC_NO DESC, a.ROW_ID DESC";
    const QString groups = filter.dates.dateColumn == "DOC_DATE" ? "a.DOC_DATE, a.DOC_NO, a.ROW_ID" : "a.ROW_ID";
    const StandingJoin standing =
        standingJoin(codes, StandingSide::Customer, "a.DOC_NO", "a.PARTY_CODE", StandingRead::Grouped);
    values << standing.values << window.values;
    return "SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, p.PARTY_NAME, " + standing.columns + ", " +
           quotedColumns("a", leadFileLookup("q.LEAD_NO")) +
           " FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE "
           "LEFT JOIN M_TBL_CONSULTANT_OP c ON c.CONSULTANT_CODE = a.CONSLT_OPS "
           "LEFT JOIN M_TBL_QUOTATION q ON q.CBPT_NO = a.DOC_NO AND " + wholeQuotation("q") + " AND " +
           noEarlierWholeQuotation("q") + " LEFT JOIN M_TBL_ITINERARY_HEADER i ON i.ITN_DOCNO = q.ITINERARY_NO" +
           standing.join +
           " WHERE " + window.where + " AND " + consultantKnown("a") +
           " GROUP BY " + groups + " ORDER BY " + order;
}

// The list's statement as `engine` runs it best, its values appended;
// nothing when the option's box holds no whole number. Both list the same rows.
std::optional<QString> bookingStatement(Engine engine, const CodeList &codes, const BookingListFilter &filter,
                                        QVariantList &values)
{
    const std::optional<BookingWindow> window = bookingWindow(filter);
    if (!window)
        return std::nullopt;
    if (engine == Engine::SQLite)
        return inOnePass(codes, filter, *window, values);
    return standingFirst(codes, *window, values);
}

QColor bookingColour(const ListedValues &q) { return approvedCancelledColour(q.text(QStringLiteral("DOC_STATUS")), true); }

// The amounts and payments of the listed bookings, added as they are read.
RowSeen summedInto(BookingList &list)
{
    return [&list](const ListedValues &q) {
        list.amount = list.amount.plus(Money::fromValue(q.value(QStringLiteral("SUM_DB"))).value_or(Money()))
                          .value_or(list.amount);
        list.paid = list.paid.plus(Money::fromValue(q.value(QStringLiteral("SUM_CR"))).value_or(Money()))
                        .value_or(list.paid);
    };
}

} // namespace

BookingList readBookingList(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter)
{
    return readBookingList(db, codes, filter, dialect::engineOf(db));
}

BookingList readBookingList(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter, Engine as)
{
    BookingList list;
    QVariantList values;
    const std::optional<QString> statement = bookingStatement(as, codes, filter, values);
    if (!statement)
        return list;
    list.listed = readListRows(db, *statement, values, bookingListColumns(), bookingColour, summedInto(list));
    if (!list.listed.outcome)
        list.amount = list.paid = Money();
    return list;
}

BookingList readBookings(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter,
                         const ListRowSink &sink)
{
    return readBookings(db, codes, filter, sink, dialect::engineOf(db));
}

BookingList readBookings(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter,
                         const ListRowSink &sink, Engine as)
{
    BookingList list;
    QVariantList values;
    const std::optional<QString> statement = bookingStatement(as, codes, filter, values);
    if (!statement)
        return list;
    list.listed.outcome =
        readListRowsInto(db, *statement, values, bookingListColumns(), {bookingColour, summedInto(list), {}}, sink);
    if (!list.listed.outcome)
        list.amount = list.paid = Money();
    return list;
}

ListRows readBookingPartySums(QSqlDatabase db, const CodeList &codes, const BookingListFilter &filter)
{
    if (codes.codes.isEmpty())
        return {};
    QVariantList values;
    const ListingRange range = listingRange(filter.dates.from, filter.dates.to);
    values << codes.values();
    values << filter.dates.status.trimmed() << range.from << range.to;
    QString where = codes.inCondition("a.DOC_CODE") + " AND a.DOC_STATUS = ? AND a." + filter.dates.dateColumn +
                    " BETWEEN ? AND ?";
    bool nothing = false;
    where += optionCondition(filter, "a.PARTY_CODE", "a.IN_DOCCODE = 'CBPT01' AND a.IN_DOCNO = ?", values, nothing);
    if (nothing)
        return {};
    const QString statement = "SELECT a.PARTY_CODE, p.PARTY_NAME, " + Money::roundedSumSql("a.DB_AMT") +
                              " AS SUM_DB, " + Money::roundedSumSql("a.CR_AMT") + " AS SUM_CR, " +
                              Money::roundedSumSql("a.DB_AMT") + " - " + Money::roundedSumSql("a.CR_AMT") +
                              " AS PARTY_BALANCE FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY p ON p.PARTY_CODE = "
                              "a.PARTY_CODE WHERE " +
                              where + " GROUP BY a.PARTY_CODE, p.PARTY_NAME ORDER BY p.PARTY_NAME";
    // Every counted row has the status the list is filtered on.
    const QColor back = approvedCancelledColour(filter.dates.status);
    ListRows rows = readListRows(db, statement, values, bookingPartyColumns(),
                                 [back](const ListedValues &) { return back; });
    for (ListedRow &row : rows.rows)
        for (int c : {3, 4, 5})
            if (row.cells[c].isNull())
                row.cells[c] = Money().amountText();
    return rows;
}

QStringList bookingTotalsRow(const BookingList &list)
{
    const Money balance = list.amount.minus(list.paid).value_or(Money());
    return {list.amount.amountText(), list.paid.amountText(), balance.amountText()};
}
