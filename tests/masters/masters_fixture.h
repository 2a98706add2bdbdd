/*
 * Short calls that write a small geography into the fixture's test database. Codes run from the
 * country down to the row's own: addPlace(1, 7, 3, name) puts place 3 in state 7 of country 1.
 */
#pragma once
#include "logic/masters_rows.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QLabel>

// A master form's fixture, with helpers that write a small geography.
class MastersFixture : public FormFixture {
protected:
    void addCountry(qint64 code, const QString &name) { insertCountry(t, code, name); }
    void addState(qint64 country, qint64 code, const QString &name, const QString &def = "N", const QString &code2 = "0")
    {
        insertState(t, country, code, name, def, code2);
    }
    void addPlace(qint64 country, qint64 state, qint64 code, const QString &name)
    {
        insertPlace(t, country, state, code, name);
    }

};
