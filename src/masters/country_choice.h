#pragma once
#include "masters/state_master.h"
#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct AppContext;
class QComboBox;
class QWidget;

// What the state and place masters read when a country is chosen.

// The chosen country's code (0 for a name no country has) and its states.
struct CountryStates {
    qint64 country = 0;
    QList<StateRecord> states;
};

// Reads the named country's code and its states under the busy cursor,
// before the form shows any of it. A read that failed is told and, as one
// the user cancelled, gives nothing; after the states' read `layOut` lays
// the form's grids out as gridsTakeRead does.
std::optional<CountryStates> readCountryStates(AppContext &context, QWidget *form, const QString &countryName,
                                               const std::function<void()> &layOut);

// Puts back the choice a box showed, its signals quiet: a choice whose reads
// failed or were cancelled leaves the box as it was.
void showChoiceAgain(QComboBox *box, const QString &shown);
