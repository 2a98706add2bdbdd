#include "queries/list_ancp_rows.h"
#include "queries/booking_standing.h"

namespace {

using F = CellFormat;

bool noteConditions(const NoteListFilter &filter, const QString &docCode, QString &where, QVariantList &values)
{
    where = listConditions(filter.dates, "a", docCode, values);
    if (filter.option == NoteOption::All)
        return true;
    const std::optional<qint64> number = typedWholeNumber(filter.typed);
    if (!number)
        return false;
    where += filter.option == NoteOption::Party ? " AND a.PARTY_CODE = ?" : " AND a.IN_DOCNO = ?";
    values << *number;
    return true;
}

QColor noteColour(const ListedValues &q) { return cfaColour(q.text("DOC_STATUS"), q.text("CFA")); }

// What sets the two lists apart: their code, their own columns and joins,
// and the keys of the masters joined, by which each note's row is grouped.
struct NoteKind {
    QString docCode, columns, joins, masterKeys;
    const QList<ListColumn> &listColumns;
};

// The statement of a list of notes as `engine` runs it best, and its bound
// values; nothing when the filter can select nothing. Both list the same rows
// in the same order.
std::optional<QString> noteStatement(Engine engine, const CodeList &codes, const NoteListFilter &filter,
                                     const NoteKind &kind, QVariantList &values)
{
    // Each note joined to its booking's ledger rows and grouped by its own
    // row: the server reads the rows of the listed bookings once, where a
    // look-up for every figure of every note cost it most of a long list.
    const StandingJoin standing =
        standingJoin(codes, StandingSide::Supplier, "a.IN_DOCNO", "a.PARTY_CODE", StandingRead::Grouped);
    values << standing.values;
    QString where;
    if (!noteConditions(filter, kind.docCode, where, values))
        return std::nullopt;
    // A server groups by the rows' keys: the other columns follow from them.
    // The embedded engine groups a window of note dates as it is ordered, so
    // that it walks the notes latest first through the index of their code,
    // status, date and number, each note's ledger rows grouped as they come:
    // grouped by the keys and then sorted, it held the whole list in its
    // sorter beside the rows read so far. The masters are joined by their
    // keys, one row each.
    QString groups = "a.ROW_ID, d.PARTY_CODE, " + kind.masterKeys;
    if (engine == Engine::SQLite)
        groups = filter.dates.dateColumn == "DOC_DATE" ? "a.DOC_DATE, a.DOC_NO, a.ROW_ID" : "a.ROW_ID";
    return "SELECT " + kind.columns + ", d.PARTY_NAME, d.CFA, " + standing.columns +
           " FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY d ON d.PARTY_CODE = a.PARTY_CODE" + kind.joins + standing.join +
           " WHERE " + where + " GROUP BY " + groups + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC, a.ROW_ID DESC";
}

NoteKind hotelKind()
{
    return {"ANCP01",
            "a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.BILL_NO, a.PARTY_CODE, a.GRAND_TOTAL, a.START_DT, a.END_DT, "
            "a.HOTEL_NAME, a.HOTEL_PLACE, b.ROOM_TYPE, a.ROOM_TYPE2, c.MEAL_PLAN, a.NOOF_ROOM, a.ROOM_RATE, "
            "a.DAYS_ROOM, a.TOTL_ROOMCOST, a.NOOF_ROOMSNGL, a.SNGLROOM_RATE, a.DAYS_ROOMSNGL, "
            "a.TOTL_SNGLROOMCOST, a.NOOF_EXTBED, a.EXTRBED_RATE, a.DAYS_EXTBED, a.TOTL_EXTRABEDCOST, "
            "a.NOOF_CWB, a.CWB_RATE, a.DAYS_CWB, a.TOTL_CWBCOST, a.NOOF_CNB, a.CNB_RATE, a.DAYS_CNB, "
            "a.TOTL_CNBCOST, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON",
            " JOIN M_TBL_HOTELROOMTYPE b ON b.ROOMTYPE_CODE = a.ROOMTYPE_CODE"
            " JOIN M_TBL_MEALPLAN c ON c.MEALPLAN_CODE = a.MEALPLAN_CODE",
            "b.ROOMTYPE_CODE, c.MEALPLAN_CODE", hotelNoteColumns()};
}

NoteKind vehicleKind()
{
    return {"ANCP02",
            "a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.BILL_NO, a.PARTY_CODE, a.GRAND_TOTAL, a.START_DT, "
            "c.VEH_BRAND, a.VEH_NOS, a.VEH_RATE, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON",
            " JOIN MST_VEHICLEBRANDTYPE c ON c.VEH_BRANDID = a.VEH_BRANDID", "c.VEH_BRANDID", vehicleNoteColumns()};
}

ListRows readNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter, const NoteKind &kind,
                   Engine engine)
{
    QVariantList values;
    const std::optional<QString> statement = noteStatement(engine, codes, filter, kind, values);
    if (!statement)
        return {};
    return readListRows(db, *statement, values, kind.listColumns, noteColour);
}

Outcome readNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter, const NoteKind &kind,
                      const ListRowSink &sink, Engine engine)
{
    QVariantList values;
    const std::optional<QString> statement = noteStatement(engine, codes, filter, kind, values);
    if (!statement)
        return Outcome::done();
    ListReadHooks hooks;
    hooks.colour = noteColour;
    return readListRowsInto(db, *statement, values, kind.listColumns, hooks, sink);
}

// The first columns, alike in both lists but for their widths.
QList<ListColumn> noteHeadColumns(int amountWidth, int paidWidth, int balanceWidth)
{
    return {
        {"SLNO", 800, "", F::Serial, ""},
        {"DOCUMNT DT", 1200, "", F::Date, "DOC_DATE"},
        {"DOCUMNT NO", 1500, "", F::Text, "DOC_NO"},
        {"CBPT NO", 1500, "", F::Text, "IN_DOCNO"},
        {"BILL NO", 1200, "", F::Text, "BILL_NO"},
        {"PARTY CODE", 1500, "", F::Text, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"CR AMOUNT", amountWidth, "0.00", F::Amount, "GRAND_TOTAL"},
        {"PAID AMOUNT", paidWidth, "0.00", F::Amount, "PAID"},
        {"BALANCE", balanceWidth, "0.00", F::Amount, "PARTY_BALANCE"},
    };
}

} // namespace

const QList<ListColumn> &hotelNoteColumns()
{
    static const QList<ListColumn> columns = noteHeadColumns(1600, 1200, 1200) + QList<ListColumn>{
        {"CHKIN DT", 2000, "", F::Date, "START_DT"},
        {"CHKOT DT", 2000, "", F::Date, "END_DT"},
        {"HOTEL NAME", 2000, "", F::Text, "HOTEL_NAME"},
        {"PLACE NAME", 2000, "", F::Text, "HOTEL_PLACE"},
        {"ROOM TYPE - I", 1500, "", F::Text, "ROOM_TYPE"},
        {"ROOM TYPE - II", 800, "", F::Text, "ROOM_TYPE2"},
        {"MEAL PLAN", 1500, "", F::Text, "MEAL_PLAN"},
        {"NOS", 800, "0", F::Number, "NOOF_ROOM"},
        {"ROOM RATE", 1500, "0.00", F::Amount, "ROOM_RATE"},
        {"DAYS", 900, "0", F::Number, "DAYS_ROOM"},
        {"TOTAL AMT /-", 1500, "0.00", F::Amount, "TOTL_ROOMCOST"},
        {"SINGLE", 800, "0", F::Number, "NOOF_ROOMSNGL"},
        {"SNGL RATE", 1500, "0.00", F::Amount, "SNGLROOM_RATE"},
        {"DAYS", 900, "0", F::Number, "DAYS_ROOMSNGL"},
        {"TOTAL AMT /-", 1500, "0.00", F::Amount, "TOTL_SNGLROOMCOST"},
        {"EXT BED", 900, "0", F::Number, "NOOF_EXTBED"},
        {"EXT BED RATE", 1500, "0.00", F::Amount, "EXTRBED_RATE"},
        {"DAYS", 900, "0", F::Number, "DAYS_EXTBED"},
        {"TOTAL AMT /-", 1500, "0.00", F::Amount, "TOTL_EXTRABEDCOST"},
        {"CWB", 900, "0", F::Number, "NOOF_CWB"},
        {"CWB RATE", 1500, "0.00", F::Amount, "CWB_RATE"},
        {"DAYS", 900, "0", F::Number, "DAYS_CWB"},
        {"TOTAL AMT /-", 1500, "0.00", F::Amount, "TOTL_CWBCOST"},
        {"CNB", 900, "0", F::Number, "NOOF_CNB"},
        {"CNB RATE", 1500, "0.00", F::Amount, "CNB_RATE"},
        {"DAYS", 1000, "0", F::Number, "DAYS_CNB"},
        {"TOTAL AMT /-", 1000, "0.00", F::Amount, "TOTL_CNBCOST"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
    };
    return columns;
}

const QList<ListColumn> &vehicleNoteColumns()
{
    static const QList<ListColumn> columns = noteHeadColumns(1500, 1500, 1500) + QList<ListColumn>{
        {"TOUR DT", 1200, "", F::Date, "START_DT"},
        {"VEHICLE BRAND", 3000, "", F::Text, "VEH_BRAND"},
        {"NOS", 900, "0", F::Number, "VEH_NOS"},
        {"RATE /-", 1500, "0.00", F::Amount, "VEH_RATE"},
        {"AMOUNT /-", 1500, "0.00", F::Amount, "GRAND_TOTAL"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
    };
    return columns;
}

ListRows readHotelNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter)
{
    return readNotes(db, codes, filter, hotelKind(), dialect::engineOf(db));
}

ListRows readVehicleNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter)
{
    return readNotes(db, codes, filter, vehicleKind(), dialect::engineOf(db));
}

ListRows readHotelNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter, Engine as)
{
    return readNotes(db, codes, filter, hotelKind(), as);
}

ListRows readVehicleNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter, Engine as)
{
    return readNotes(db, codes, filter, vehicleKind(), as);
}

Outcome readHotelNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter,
                           const ListRowSink &sink)
{
    return readNotesInto(db, codes, filter, hotelKind(), sink, dialect::engineOf(db));
}

Outcome readHotelNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter,
                           const ListRowSink &sink, Engine as)
{
    return readNotesInto(db, codes, filter, hotelKind(), sink, as);
}

Outcome readVehicleNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter,
                             const ListRowSink &sink)
{
    return readNotesInto(db, codes, filter, vehicleKind(), sink, dialect::engineOf(db));
}
