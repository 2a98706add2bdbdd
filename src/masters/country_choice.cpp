/*
 * Turns a chosen country name into its code and states by two reads, either of which can end the
 * call with nothing, and can put an earlier choice back into a combo box.
 */
#include "masters/country_choice.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/grids_after_read.h"
#include "masters/country_master.h"
#include <QComboBox>
#include <QSignalBlocker>

std::optional<CountryStates> readCountryStates(AppContext &context, QWidget *form, const QString &countryName,
                                               const std::function<void()> &layOut)
{
    const ReadResult<qint64> code = whileBusy([&] { return Country_CodeByName(context.db, countryName); });
    if (!gridsTakeRead(code.outcome(), *context.messages, form, {}))
        return std::nullopt;
    CountryStates chosen;
    chosen.country = code.isFound() ? code.value() : 0;
    // Starts as a found, empty list: a name without a country skips the read, yet still passes
    // through the second gridsTakeRead, the one that receives `layOut`.
    ReadResult<QList<StateRecord>> states = ReadResult<QList<StateRecord>>::found({});
    if (chosen.country != 0)
        states = whileBusy([&] { return State_List(context.db, chosen.country); });
    if (!gridsTakeRead(states.outcome(), *context.messages, form, layOut))
        return std::nullopt;
    chosen.states = states.value();
    return chosen;
}

void showChoiceAgain(QComboBox *box, const QString &shown)
{
    const QSignalBlocker quiet(box);
    const int index = box->findText(shown);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(shown);
}
