#pragma once
#include "db/read_result.h"
#include "registration/party_rows.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The parties registered (CREATED_ON) between two dates, and their count by
// party type. Only parties whose type, country, state and place rows all exist
// and agree are listed or counted.
enum class PartyListBy { All, PartyType, Place };

struct PartyListFilter {
    QDate from, to;  // the to day counts whole
    PartyListBy by = PartyListBy::All;
    QString partyType;              // by PartyType: the type's name
    QString country, state, place;  // by Place: LIKE patterns, normally the picked names
};

using PartyListRow = PartyRow;

struct PartyTypeCount {
    QString partyType;
    qint64 count = 0;
};

// The list and its counts by type from one read: the parties handed to `sink`
// as they are read (it may be left empty), the counts made from the same rows.
using PartyListSink = std::function<void(PartyListRow &&row)>;
struct PartyListRead {
    Outcome outcome;
    QList<PartyTypeCount> counts;
};
PartyListRead PartyList_Read(QSqlDatabase db, const PartyListFilter &filter, const PartyListSink &sink);

// Ordered by party type, country, state and place names.
ReadResult<QList<PartyListRow>> PartyList_Rows(QSqlDatabase db, const PartyListFilter &filter);
// One row per party type with listed parties, by type name.
ReadResult<QList<PartyTypeCount>> PartyList_Counts(QSqlDatabase db, const PartyListFilter &filter);

// The names offered by the filter lists, trimmed, in name order.
ReadResult<QStringList> PartyList_Countries(QSqlDatabase db);
ReadResult<QStringList> PartyList_States(QSqlDatabase db, const QString &country);
ReadResult<QStringList> PartyList_Places(QSqlDatabase db, const QString &country, const QString &state);
ReadResult<QStringList> PartyList_PartyTypes(QSqlDatabase db);
