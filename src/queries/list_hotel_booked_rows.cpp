/*
 * Lists hotel stays with what was paid on them and totals their amounts and room nights in the
 * same pass. stayStatement() builds the SELECT and its values, the list reader makes cells from
 * the rows by stayListColumns(), and addStay() takes the sums from the same values. readStayList()
 * keeps the rows, readStayListInto() passes them to a sink, and stayTotalsRow() turns the sums
 * into the cells of the totals grid. The inner joins leave out a stay without party, meal plan,
 * booking or lead, from the totals as well as from the list.
 */
#include "queries/list_hotel_booked_rows.h"
#include "queries/booking_standing.h"

namespace {

using F = CellFormat;

// Sums without failing: a null adds nothing, a value Money cannot read counts as zero, and when
// plus() gives no result the total stays as it was.
Money add(Money total, const QVariant &value)
{
    if (value.isNull())
        return total;
    return total.plus(Money::fromValue(value).value_or(Money())).value_or(total);
}

} // namespace

// PAID and PARTY_BALANCE do not stand in the statement's own text and have to come with the
// columns of standingJoin(). The two ROOM NTS captions read different sources: ROOM_NTS is
// reckoned from NOOF_ROOM, ROOM_NTS_SNGL from NOOF_ROOMSNGL.
const QList<ListColumn> &stayListColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial, ""},
        {"FILENO", 1200, "", F::Text, "FILENO"},
        {"PARTY CODE", 1400, "", F::Text, "PARTY_CODE"},
        {"PARTY NAME", 2500, "", F::Text, "PARTY_NAME"},
        {"HOTEL NAME", 2500, "", F::Text, "HOTEL_NAME"},
        {"GUEST NAME", 2500, "", F::Text, "TOURIST_NAME"},
        {"CHK-IN DT", 1200, "", F::Date, "START_DT"},
        {"CHK-OT DT", 1299, "", F::Date, "END_DT"},
        {"ROOM TYPE-II", 2500, "", F::Text, "ROOM_TYPE2"},
        {"NTS", 1000, "0", F::Number, "DAYS_ROOM"},
        {"NOS ROOM", 1000, "0", F::Number, "NOOF_ROOM"},
        {"ROOM NTS", 1200, "0", F::Number, "ROOM_NTS"},
        {"ROOM RATE", 1300, "0.00", F::Amount, "ROOM_RATE"},
        {"NOS SNGL", 1000, "0", F::Number, "NOOF_ROOMSNGL"},
        {"ROOM NTS", 1200, "0", F::Number, "ROOM_NTS_SNGL"},
        {"SNGL RATE", 1300, "0.00", F::Amount, "SNGLROOM_RATE"},
        {"EXT BED", 1000, "0", F::Number, "NOOF_EXTBED"},
        {"EXT RATE", 1300, "0.00", F::Amount, "EXTRBED_RATE"},
        {"CWB", 1000, "0", F::Number, "NOOF_CWB"},
        {"CWB RATE", 1300, "0.00", F::Amount, "CWB_RATE"},
        {"CNB", 1000, "0", F::Number, "NOOF_CNB"},
        {"CNB RATE", 1200, "0.00", F::Amount, "CNB_RATE"},
        {"CR AMOUNT", 1600, "0.00", F::Amount, "GRAND_TOTAL"},
        {"PAID AMOUNT", 1600, "0.00", F::Amount, "PAID"},
        {"BALANCE AMT", 1600, "0.00", F::Amount, "PARTY_BALANCE"},
        {"LEAD NO", 1700, "0", F::Text, "LEAD_NO"},
        {"QUOT NO", 1700, "0", F::Text, "QUOTATION_NO"},
        {"CBPT NO", 1700, "0", F::Text, "CBPT_NO"},
    };
    return columns;
}

// No source columns are named: the cells come from stayTotalsRow(), whose four texts have to stay
// in this order.
const QList<ListColumn> &stayTotalsColumns()
{
    static const QList<ListColumn> columns = {
        {"TOTAL AMOUNT", 1600, "0.00", F::Amount, ""},
        {"ROOM NTS", 1200, "0", F::Number, ""},
        {"ROOM NTS SNGL", 1200, "0", F::Number, ""},
        {"TOTAL ROOM NTS", 1200, "0", F::Number, ""},
    };
    return columns;
}

namespace {

// The statement of the stays of `filter` and its bound values; nothing when
// the option's box holds no whole number.
std::optional<QString> stayStatement(const CodeList &codes, const StayListFilter &filter, QVariantList &values)
{
    const StandingJoin standing = standingJoin(codes, StandingSide::Supplier, "a.IN_DOCNO", "a.PARTY_CODE");
    // The standing's columns and join stand before the WHERE in the statement, so their values
    // have to be bound before those of listConditions(); swapped, the values would meet the wrong
    // question marks.
    values << standing.values;
    QString where = listConditions(filter.dates, "a", "ANCP01", values);
    // Party and Booking compare the stay's own columns; any other option compares QUOTATION_NO of
    // `k`, the document that the stay's IN_DOCCODE and IN_DOCNO point to. The number is bound last
    // because its condition ends the WHERE.
    if (filter.option != StayOption::All) {
        const std::optional<qint64> number = typedWholeNumber(filter.typed);
        if (!number)
            return std::nullopt;
        where += filter.option == StayOption::Party     ? " AND a.PARTY_CODE = ?"
                 : filter.option == StayOption::Booking ? " AND a.IN_DOCNO = ?"
                                                        : " AND k.QUOTATION_NO = ?";
        values << *number;
    }
    // The check-in window is found through its own index; the order is put on
    // an expression so that SQLite, before it has statistics, does not read
    // every stay ever entered in date order to spare itself the sort.
    return "SELECT l.FILENO, a.PARTY_CODE, p.PARTY_NAME, a.HOTEL_NAME, k.TOURIST_NAME, a.START_DT, a.END_DT, "
        "a.ROOM_TYPE2, a.DAYS_ROOM, a.NOOF_ROOM, a.NOOF_ROOM * a.DAYS_ROOM AS ROOM_NTS, a.ROOM_RATE, "
        "a.NOOF_ROOMSNGL, a.NOOF_ROOMSNGL * a.DAYS_ROOM AS ROOM_NTS_SNGL, a.SNGLROOM_RATE, a.NOOF_EXTBED, "
        "a.EXTRBED_RATE, a.NOOF_CWB, a.CWB_RATE, a.NOOF_CNB, a.CNB_RATE, a.GRAND_TOTAL, " +
        standing.columns +
        ", k.LEAD_NO, k.QUOTATION_NO, a.IN_DOCNO AS CBPT_NO, a.DOC_STATUS "
        "FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE "
        "JOIN M_TBL_MEALPLAN m ON m.MEALPLAN_CODE = a.MEALPLAN_CODE "
        "JOIN M_TBL_TRANSACTION k ON k.DOC_CODE = a.IN_DOCCODE AND k.DOC_NO = a.IN_DOCNO "
        "JOIN M_TBL_TRANSACTION l ON l.DOC_CODE = 'BLFC01' AND l.DOC_NO = k.LEAD_NO" +
        standing.join + " WHERE " + where + " ORDER BY a.DOC_DATE || '' DESC, a.DOC_NO DESC";
}

// Adds a stay to the totals.
void addStay(StayTotals &totals, const ListedValues &q)
{
    totals.amount = add(totals.amount, q.value("GRAND_TOTAL"));
    // The statement multiplies rooms by days, so 3 rooms for 2 days add 6 here. If either figure
    // is null the product is null too, and add() leaves the total unchanged.
    totals.roomNights = add(totals.roomNights, q.value("ROOM_NTS"));
    totals.singleNights = add(totals.singleNights, q.value("ROOM_NTS_SNGL"));
}

} // namespace

StayList readStayList(QSqlDatabase db, const CodeList &codes, const StayListFilter &filter)
{
    StayList list;
    QVariantList values;
    const std::optional<QString> statement = stayStatement(codes, filter, values);
    // A box without a whole number gives an empty list, and the database is not asked.
    if (!statement)
        return list;
    StayTotals totals;
    list.listed = readListRows(db, *statement, values, stayListColumns(), docStatusColour,
                               [&totals](const ListedValues &q) { addStay(totals, q); });
    // The sums grow while the rows are read, so they go into the list only once the whole read has
    // succeeded.
    if (list.listed.outcome)
        list.totals = totals;
    return list;
}

StayTotalsRead readStayListInto(QSqlDatabase db, const CodeList &codes, const StayListFilter &filter,
                                const ListRowSink &sink)
{
    StayTotalsRead read;
    QVariantList values;
    const std::optional<QString> statement = stayStatement(codes, filter, values);
    if (!statement)
        return read;
    ListReadHooks hooks;
    hooks.colour = docStatusColour;
    hooks.each = [&read](const ListedValues &q) { addStay(read.totals, q); };
    read.outcome = readListRowsInto(db, *statement, values, stayListColumns(), hooks, sink);
    // Clears the sums of a read that broke off; the sink may have been given rows by then, which
    // its owner has to drop.
    if (!read.outcome)
        read.totals = {};
    return read;
}

QStringList stayTotalsRow(const StayTotals &totals)
{
    // Each sum is rounded before the two are added, halves away from zero: 2.5 and 1.5 become 3
    // and 2, so the last cell reads 5 although the unrounded sum is 4. The second and third cells
    // keep the unrounded figures.
    const Money whole = totals.roomNights.rounded(0, HalfRounding::AwayFromZero);
    const Money wholeSingle = totals.singleNights.rounded(0, HalfRounding::AwayFromZero);
    return {totals.amount.amountText(), totals.roomNights.plainText(), totals.singleNights.plainText(),
            whole.plus(wholeSingle).value_or(Money()).wholeText()};
}
