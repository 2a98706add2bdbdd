#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "masters/master_common.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The party master's data: one row of M_TBL_PARTY per party.

// An entry of a lookup list: the name shown and the code it stands for.
struct NamedCode {
    qint64 code = 0;
    QString name;
};

// Lookup lists in name order.
ReadResult<QList<NamedCode>> Party_Types(QSqlDatabase db);
ReadResult<QList<NamedCode>> Party_Countries(QSqlDatabase db);
ReadResult<QList<NamedCode>> Party_States(QSqlDatabase db, qint64 countryCode);
ReadResult<QList<NamedCode>> Party_Places(QSqlDatabase db, qint64 countryCode, qint64 stateCode);

// What the form writes, as typed and chosen (trimmed when stored).
struct PartyRecord {
    QString name, aliasName, contactPerson, mobileNos, email, gstin, pan, aadhaar, passport, address;
    QString relationType = "B2B";
    qint64 partyTypeCode = 0, countryCode = 0, stateCode = 0, placeCode = 0;
    QString cfa = "N", webAccess = "N", webModule = "CUSTOMER";
};

// A stored party with the names of its type, country, state and place; a name
// is null when its reference row no longer exists.
struct StoredParty {
    PartyRecord record;
    QVariant partyType, countryName, stateName, placeName;
    QVariant createdBy, createdOn, updateBy, updateOn;
};

// The first failing check: its message and the control to focus.
using PartyCheck = FieldCheck;
// The required fields in the form's order, then every text its column cannot
// hold (too long, a control character; the address takes line breaks).
PartyCheck Party_Check(const PartyRecord &record);

// The five-line question asked before every save.
QString Party_Confirmation(const PartyRecord &record, const QString &partyTypeName);

ReadResult<StoredParty> Party_Read(QSqlDatabase db, qint64 partyCode);

// Draws the party's number from the counter "PARTY" when it has none (outside
// the transaction, so it stays used), then writes the row in one transaction.
// `key` receives the drawn number even when the write then fails. A text its
// column cannot hold is refused before any number is drawn.
Outcome Party_Save(QSqlDatabase db, MasterKey &key, const PartyRecord &record, const QString &user);
