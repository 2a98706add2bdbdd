#pragma once
#include "db/field_limits.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The company's row of MST_LOCATIONDETAILS (the first the table returns): the
// name, city and state that the first start asked for, the address of its
// pictures, and what the prints say of the office besides (its address block,
// GSTIN, bank and the city of its courts), all corrected on COMPANY PROFILE.
namespace company_profile {

struct Profile {
    QString name, city, state, photoPath;
    QString street, locality, pinCode, phones, email, web;
    QString gstin;
    QString bankName, accountName, accountNo, branch, ifsCode;
    QString courtsCity;
};

// One value of the profile: its column, where the record holds it, its caption
// (on the form, and in what a print says is missing), its box, and whether it
// may be left blank (the name, city and state may not: they head every print).
struct Field {
    Column column;
    QString Profile::*value;
    const char *caption;
    const char *control;
    bool required = false;
};
// Every value, in the order of the form.
const QList<Field> &fields();

// Every value trimmed; not found when the table holds no row.
ReadResult<Profile> read(QSqlDatabase db);

// The first value refused, in the order of the form: a blank name, city or
// state, a value past its column, or a control character.
FieldCheck check(const Profile &profile);

// Stores every value trimmed, adding the row when the table is empty. Refuses
// what check refuses.
Outcome save(QSqlDatabase db, const Profile &profile);

} // namespace company_profile
