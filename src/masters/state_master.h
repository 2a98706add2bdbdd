#pragma once
#include "db/outcome.h"
#include "masters/master_common.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// The states of M_TBL_CSP_STATE, with their GST state codes and the mark of
// the company's own state.
struct StateRecord {
    qint64 countryCode = 0;
    qint64 stateCode = 0;
    QString name;
    QString taxCode = "0";   // STATE_CODE2
    QString isDefault = "N"; // STATE_DEF
    QVariant createdBy, createdOn, updateBy, updateOn;
};

// The states of a country in name order, texts trimmed.
QList<StateRecord> State_List(QSqlDatabase db, qint64 countryCode, Outcome *outcome = nullptr);
// The state with these codes.
std::optional<StateRecord> State_Read(QSqlDatabase db, qint64 countryCode, qint64 stateCode);
// The code of the first state of the country named exactly `name` (trimmed).
std::optional<qint64> State_CodeByName(QSqlDatabase db, qint64 countryCode, const QString &name);

// The check that refuses a save: its message and the control to focus, or an
// empty message when the save may go on.
struct StateCheck {
    QString message;
    QString focus;
};
// After the country and the name, a text its column cannot hold (too long, a
// control character) is refused.
StateCheck State_Check(qint64 countryCode, const QString &name, const QString &taxCode);
// The confirmation question, line by line as the users know it.
QString State_Confirmation(const QString &country, const QString &name, const QString &taxCode, const QString &def);

// Adds the state (drawing its code when new) or changes the loaded one. When
// the state is saved as the default, every other state loses the mark in the
// same transaction, so that no two states are ever marked. A text its column
// cannot hold is refused before a code is drawn.
Outcome State_Save(QSqlDatabase db, MasterKey &key, const StateRecord &record, const QString &userFullName);

// The company's own state as the invoices use it: the first state marked "Y".
struct CompanyState {
    QString name;
    QString taxCode;
};
std::optional<CompanyState> Company_State(QSqlDatabase db);
// The GST state code of the state with `stateCode` (any country), trimmed.
std::optional<QString> State_TaxCode(QSqlDatabase db, qint64 stateCode);
// Whether two GST state codes name the same state, compared as whole numbers
// ("07" and "7" are one state). Empty when either is not a whole number.
std::optional<bool> SameTaxState(const QString &first, const QString &second);
