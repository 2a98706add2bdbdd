#pragma once
#include "registration/party_rows.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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

// Ordered by party type, country, state and place names.
QList<PartyListRow> PartyList_Rows(QSqlDatabase db, const PartyListFilter &filter);
// One row per party type with listed parties, by type name.
QList<PartyTypeCount> PartyList_Counts(QSqlDatabase db, const PartyListFilter &filter);

// The names offered by the filter lists, trimmed, in name order.
QStringList PartyList_Countries(QSqlDatabase db);
QStringList PartyList_States(QSqlDatabase db, const QString &country);
QStringList PartyList_Places(QSqlDatabase db, const QString &country, const QString &state);
QStringList PartyList_PartyTypes(QSqlDatabase db);
