#pragma once
#include <QString>
#include <functional>

class QLineEdit;
class QRadioButton;
class QWidget;

// One option row of a search form: a radio button and the box it searches by.
struct SearchCriterion {
    QRadioButton *option = nullptr;
    QLineEdit *box = nullptr;
};

// The tooltip of a box whose text is the whole search pattern, nothing added
// around it: it finds the exact text unless the user types a wildcard.
inline const QString kWholePatternTip =
    QStringLiteral("Finds exactly what is typed. % stands for any run of characters and _ for any one: "
                   "RAVI% finds what begins with RAVI, %RAVI% what holds it.");

// Entering `field` turns `option` on, so that the next search goes by it.
void tickOptionOnFocus(QWidget *field, QRadioButton *option);

// Makes the row on `form`. Entering the box turns its option on, choosing the
// option moves into its box, and Enter in the box turns the option on and runs
// `search`.
SearchCriterion makeSearchCriterion(QWidget *form, const QString &optionName, const QString &caption,
                                    const QString &boxName, std::function<void()> search);
