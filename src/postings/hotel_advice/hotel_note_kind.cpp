#include "postings/hotel_advice/hotel_note_kind.h"

namespace {

// Each of the five parts of a stay keeps a count, a rate, nights and a total.
QList<Column> stayPartColumns()
{
    const struct {
        const char *count, *rate, *nights, *total;
    } parts[] = {{"NOOF_ROOM", "ROOM_RATE", "DAYS_ROOM", "TOTL_ROOMCOST"},
                 {"NOOF_ROOMSNGL", "SNGLROOM_RATE", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST"},
                 {"NOOF_EXTBED", "EXTRBED_RATE", "DAYS_EXTBED", "TOTL_EXTRABEDCOST"},
                 {"NOOF_CWB", "CWB_RATE", "DAYS_CWB", "TOTL_CWBCOST"},
                 {"NOOF_CNB", "CNB_RATE", "DAYS_CNB", "TOTL_CNBCOST"}};
    QList<Column> columns;
    for (const auto &p : parts)
        columns << col::integer(p.count) << col::amount(p.rate) << col::integer(p.nights) << col::amount(p.total);
    return columns;
}

} // namespace

const ledger::DocumentKind &hotelNoteKind()
{
    static const ledger::DocumentKind kind = [] {
        ledger::DocumentKind note;
        note.code = hotel_note::kCode;
        note.counter = hotel_note::kCode;
        note.cancelMarks = {hotel_note::kCode};
        // The names and place hold what the look-ups or a quotation line gave
        // (a state and a place name of 100 each); TOUR_DAYS as the booking declares it.
        note.columns = QList<Column>{col::text("BILL_NO", 50),       col::date("START_DT"),
                                     col::date("END_DT"),            col::text("TOUR_DAYS", 50),
                                     col::bigint("HOTEL_CODE"),      col::text("HOTEL_NAME", 200),
                                     col::text("HOTEL_PLACE", 250),  col::bigint("ROOMTYPE_CODE"),
                                     col::text("ROOM_TYPE2", 50),    col::bigint("MEALPLAN_CODE")} +
                       stayPartColumns();
        return note;
    }();
    return kind;
}

void addHotelAdviceKinds(ledger::KindRegistry &registry) { registry.add(hotelNoteKind()); }

void addHotelAdviceSchema(Schema &schema) { ledger::addKindColumns(schema, hotelNoteKind()); }
