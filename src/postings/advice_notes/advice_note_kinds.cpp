/*
 * Describes the two advice notes to the ledger. One helper turns a code and a column list into a
 * document kind, and the registry and the schema are both fed from the same two objects, so a
 * column added to a list here reaches both.
 */
#include "postings/advice_notes/advice_note_kinds.h"

namespace {

ledger::DocumentKind noteKind(const QString &code, const QList<Column> &columns)
{
    ledger::DocumentKind kind;
    kind.code = code;
    // The code is also the counter and the only cancel mark, so two notes with different codes
    // never share either.
    kind.counter = code;
    kind.cancelMarks = {code};
    kind.columns = columns;
    return kind;
}

} // namespace

const ledger::DocumentKind &vehicleNoteKind()
{
    // TOUR_DAYS keeps the type the booking gave the shared column.
    static const ledger::DocumentKind kind =
        noteKind(kVehicleNoteCode, {col::text("ACC_CODE", 20), col::text("BILL_NO", kBillNoLength),
                                    col::date("START_DT"), col::date("END_DT"), col::text("TOUR_DAYS", 50),
                                    col::bigint("VEH_BRANDID"), col::integer("VEH_NOS"), col::amount("VEH_RATE")});
    return kind;
}

const ledger::DocumentKind &otherChargeNoteKind()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ledger::DocumentKind kind =
        noteKind(kOtherChargeNoteCode, {col::text("BILL_NO", kBillNoLength), col::date("START_DT"),
                                        col::integer("OTHRCHRG_QTY"), col::amount("OTHRCHRG_RATE")});
    return kind;
}

void addAdviceNoteKinds(ledger::KindRegistry &registry)
{
    registry.add(vehicleNoteKind());
    registry.add(otherChargeNoteKind());
}

void addAdviceNoteSchema(Schema &schema)
{
    ledger::addKindColumns(schema, vehicleNoteKind());
    ledger::addKindColumns(schema, otherChargeNoteKind());
}
