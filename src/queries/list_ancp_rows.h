#pragma once
#include "db/code_lists.h"
#include "db/dialect.h"
#include "queries/list_columns.h"

// The lists of hotel (ANCP01) and vehicle (ANCP02) advice notes: each note
// with what its supplier has been paid on its booking and is still owed,
// coloured by the supplier's CFA flag.

enum class NoteOption { All = 1, Party = 2, Booking = 3 };

struct NoteListFilter {
    ListFilter dates;  // dateColumn DOC_DATE ("DOCUMNT DT") or START_DT ("TOUR DT")
    NoteOption option = NoteOption::All;
    QString typed;
};

const QList<ListColumn> &hotelNoteColumns();    // 39 columns from column 1
const QList<ListColumn> &vehicleNoteColumns();  // 17 columns from column 1

// `codes` is "ANCPBAL1" for the hotel notes and "ANCPBAL2" for the vehicle notes.
ListRows readHotelNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter);
ListRows readVehicleNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter);
// The same rows handed to `sink` as they are read, for a grid filled in one pass.
Outcome readHotelNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter,
                           const ListRowSink &sink);
Outcome readVehicleNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter,
                             const ListRowSink &sink);
// The same through the statement `as` runs best (the engine of `db` above):
// each engine's lists the same rows in the same order.
ListRows readHotelNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter, Engine as);
ListRows readVehicleNotes(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter, Engine as);
Outcome readHotelNotesInto(QSqlDatabase db, const CodeList &codes, const NoteListFilter &filter,
                           const ListRowSink &sink, Engine as);
