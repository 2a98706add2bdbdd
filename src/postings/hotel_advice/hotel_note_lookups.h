#pragma once
#include "db/read_result.h"
#include "registration/party_with_type.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The look-ups of the hotel advice note forms: room types and meal plans by
// name, the party credited and the hotel by their party codes. Each answers
// found, not found, or failed with the database's text.

// The trimmed names of every room type / meal plan, in name order.
ReadResult<QStringList> HotelNote_RoomTypeNames(QSqlDatabase db);
ReadResult<QStringList> HotelNote_MealPlanNames(QSqlDatabase db);

// The code of a name, compared as the office database compared text: without
// regard to case or trailing blanks. The first row when names repeat.
ReadResult<qint64> HotelNote_RoomTypeCode(QSqlDatabase db, const QString &name);
ReadResult<qint64> HotelNote_MealPlanCode(QSqlDatabase db, const QString &name);

using NoteParty = PartyWithType;
// The party of a typed code, with its type. Not found for a code that is no
// whole number, names no party, or whose party type has no row.
ReadResult<NoteParty> HotelNote_Party(QSqlDatabase db, const QString &codeText);

// A hotel as a note keeps it: the code as typed (trimmed), its name, and its
// state and place as "STATE, PLACE".
struct NoteHotel {
    QString code;
    QString name;
    QString place;
};
// The hotel party of a typed code whose type, country, state and place rows
// all exist and agree. Not found for a code that is no whole number or no such party.
ReadResult<NoteHotel> HotelNote_Hotel(QSqlDatabase db, const QString &codeText);
