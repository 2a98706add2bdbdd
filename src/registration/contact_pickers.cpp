/*
 * Keeps four dependent combo boxes in step: a choice, whether made by the user or by the code,
 * goes through picked(), which reloads the lists below it. Loaders empty their list first, read
 * the master, fill the list and then choose an entry, which carries the change further down. The
 * entry flavour works with codes held in the item data and mirrored in the four code members, the
 * filter flavours with the texts alone. Lists are filled with signals blocked, so filling by
 * itself starts no reload.
 */
#include "registration/contact_pickers.h"
#include "app/busy_cursor.h"
#include "app/message_service.h"
#include "masters/master_common.h"
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const QString kAllEntryContactPickers = QStringLiteral("%");

// A filter text that names no master row: the all entry, or nothing chosen.
bool matchesNoName(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == kAllEntryContactPickers;
}

QStringList namesOf(const NamedCodes &entries)
{
    QStringList names;
    for (const NamedCode &entry : entries)
        names << entry.name;
    return names;
}

} // namespace

// The form is the QObject parent and deletes this object. The box pointers are copied and
// connected at once, so the four combo boxes must exist before this runs.
ContactPickers::ContactPickers(AppContext &context, PickerFlavour flavour, const ContactPickerBoxes &boxes,
                               QWidget *form)
    : QObject(form), m_context(context), m_flavour(flavour), m_boxes(boxes), m_form(form)
{
    connectPicks();
}

QComboBox *ContactPickers::makePicker(QWidget *parent, const QString &objectName)
{
    auto *picker = new QComboBox(parent);
    picker->setObjectName(objectName);
    picker->setEditable(false);
    picker->setMinimumContentsLength(12);
    return picker;
}

void ContactPickers::connectPicks()
{
    // A user's pick; the loaders choose with the signals blocked and run the
    // same handler themselves.
    for (Level level : {Level::Type, Level::Country, Level::State, Level::Place})
        connect(list(level), &QComboBox::currentIndexChanged, this, [this, level] { picked(level); });
}

QComboBox *ContactPickers::list(Level level) const
{
    switch (level) {
    case Level::Type: return m_boxes.type;
    case Level::Country: return m_boxes.country;
    case Level::State: return m_boxes.state;
    case Level::Place: return m_boxes.place;
    }
    return nullptr;
}

// What a pick runs: on the entry form each choice shows its code and a country
// or state reloads the lists below; on the filter forms a country reloads the
// states and places, a state the places.
void ContactPickers::picked(Level level)
{
    if (entry()) {
        // The code has to be stored before the reload, because loadStatesByCode and
        // loadPlacesByCode query with the stored codes and not with the boxes.
        showCode(level);
        if (level == Level::Country)
            Load_State();
        else if (level == Level::State)
            Load_Place();
        return;
    }
    if (level == Level::Country) {
        Load_State();
        // Loading the states reloads the places only when a state gets chosen. A country without
        // states chooses none in the Search flavour, and this call then clears the places of the
        // country before.
        Load_Place();
    } else if (level == Level::State) {
        Load_Place();
    }
}

// Selects an entry and runs its consequences exactly once. An index outside the list is ignored,
// so callers may ask for entry 0 of an empty list.
void ContactPickers::choose(Level level, int index)
{
    QComboBox *box = list(level);
    if (index < 0 || index >= box->count())
        return;
    {
        // Qt makes the first item added to an empty combo box current, so setting index 0 again
        // would emit nothing. Blocking the signal and calling picked() directly gives the same
        // result whether or not the index changes.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
    picked(level);
}

void ContactPickers::showCode(Level level)
{
    QComboBox *box = list(level);
    // An emptied box has index -1 and yields code 0, which is how the loaders reset a level after
    // clearing its list.
    const qint64 code = box->currentIndex() >= 0 ? box->currentData().toLongLong() : 0;
    switch (level) {
    case Level::Type: m_typeCode = code; break;
    case Level::Country: m_countryCode = code; break;
    case Level::State: m_stateCode = code; break;
    case Level::Place: m_placeCode = code; break;
    }
    if (QLabel *label = codeLabelOf(level))
        label->setText(codeLabel(code));
}

QLabel *ContactPickers::codeLabelOf(Level level) const
{
    switch (level) {
    case Level::Type: return m_boxes.typeCode;
    case Level::Country: return m_boxes.countryCode;
    case Level::State: return m_boxes.stateCode;
    case Level::Place: return m_boxes.placeCode;
    }
    return nullptr;
}

// Replaces the whole content; called with no entries it serves as the clearing step for the name
// lists too.
void ContactPickers::fillCodes(QComboBox *box, const NamedCodes &entries)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const NamedCode &entry : entries)
        box->addItem(entry.name, QVariant::fromValue<qint64>(entry.code));
}

// Appends without clearing, so "%" can go in before the read and the names after it. Callers empty
// the box with fillCodes first.
void ContactPickers::fillNames(QComboBox *box, const QStringList &names, bool headedByAll)
{
    const QSignalBlocker quiet(box);
    if (headedByAll)
        box->addItem(kAllEntryContactPickers);
    box->addItems(names);
}

void ContactPickers::showFailure(const QString &error)
{
    m_context.messages->info(m_form, error);
}

// An entry list left without entries: no code, and a blank label, as before
// anything was ever chosen.
void ContactPickers::clearEntryLevel(Level level)
{
    fillCodes(list(level), {});
    showCode(level);
    if (QLabel *label = codeLabelOf(level))
        label->clear();
}

// The old entries go before the read, so a failure leaves an empty list and not an outdated one.
// Without any types the filter flavours get no "%" either; with three types they list four
// entries, "%" first.
bool ContactPickers::Load_BusinessType()
{
    BusyCursor busy;
    if (entry())
        clearEntryLevel(Level::Type);
    else
        fillCodes(m_boxes.type, {});
    const ReadResult<NamedCodes> types = Contact_Types(m_context.db);
    if (types.isFailed()) {
        showFailure(types.error());
        return false;
    }
    if (types->isEmpty())
        return true;
    if (entry())
        fillCodes(m_boxes.type, *types);
    else
        fillNames(m_boxes.type, namesOf(*types), true);
    choose(Level::Type, 0);
    return true;
}

bool ContactPickers::Load_Country()
{
    BusyCursor busy;
    if (entry()) {
        // The lower levels are emptied here as well, since a failed or empty country read returns
        // before anything could cascade down to them.
        for (Level level : {Level::Country, Level::State, Level::Place})
            clearEntryLevel(level);
    } else {
        fillCodes(m_boxes.country, {});
    }
    if (m_flavour == PickerFlavour::List) {
        // Done before the read, so "%" stays available when the read fails. Choosing it also runs
        // the state and place loaders, which put "%" at the head of their own lists.
        fillNames(m_boxes.country, {}, true);
        choose(Level::Country, 0);
    }
    const ReadResult<NamedCodes> countries = Contact_Countries(m_context.db);
    if (countries.isFailed()) {
        showFailure(countries.error());
        return false;
    }
    if (countries->isEmpty())
        return true;
    if (entry())
        fillCodes(m_boxes.country, *countries);
    else
        fillNames(m_boxes.country, namesOf(*countries), false);
    // The list form keeps "%", chosen above.
    if (m_flavour != PickerFlavour::List)
        choose(Level::Country, 0);
    return true;
}

void ContactPickers::Load_State()
{
    BusyCursor busy;
    if (entry())
        loadStatesByCode();
    else
        loadStatesByName();
}

void ContactPickers::Load_Place()
{
    BusyCursor busy;
    if (entry())
        loadPlacesByCode();
    else
        loadPlacesByName();
}

// The entry form: the states of the chosen country's code, the first chosen
// (which loads its places); both codes are 0 until then.
void ContactPickers::loadStatesByCode()
{
    fillCodes(m_boxes.state, {});
    fillCodes(m_boxes.place, {});
    // Sets both codes to 0 while the lists are empty. Otherwise a failed read, or a country
    // without states, would leave the codes of the former country to be gathered on a save.
    showCode(Level::State);
    showCode(Level::Place);
    const ReadResult<NamedCodes> states = Contact_States(m_context.db, m_countryCode);
    if (states.isFailed()) {
        showFailure(states.error());
        return;
    }
    fillCodes(m_boxes.state, *states);
    // Choosing the first state stores its code and loads its places; without states nothing
    // happens and the places stay empty.
    choose(Level::State, 0);
}

void ContactPickers::loadPlacesByCode()
{
    fillCodes(m_boxes.place, {});
    showCode(Level::Place);
    const ReadResult<NamedCodes> places = Contact_Places(m_context.db, m_countryCode, m_stateCode);
    if (places.isFailed()) {
        showFailure(places.error());
        return;
    }
    fillCodes(m_boxes.place, *places);
    choose(Level::Place, 0);
}

// The filter forms: the states of the country of the chosen name; "%" names
// no country, so it leaves the list empty (or "%" alone).
void ContactPickers::loadStatesByName()
{
    fillCodes(m_boxes.state, {});
    if (m_flavour == PickerFlavour::List) {
        fillNames(m_boxes.state, {}, true);
        choose(Level::State, 0);
    }
    const QString country = m_boxes.country->currentText();
    if (matchesNoName(country))
        return;
    const ReadResult<QStringList> states = Contact_StateNames(m_context.db, country);
    if (states.isFailed()) {
        showFailure(states.error());
        return;
    }
    fillNames(m_boxes.state, *states, false);
    // The List flavour stays on the "%" chosen above, with the names appended below it. Search has
    // no such entry and takes the first state.
    if (m_flavour == PickerFlavour::Search)
        choose(Level::State, 0);
}

void ContactPickers::loadPlacesByName()
{
    fillCodes(m_boxes.place, {});
    if (m_flavour == PickerFlavour::List)
        fillNames(m_boxes.place, {}, true);
    const QString country = m_boxes.country->currentText();
    const QString state = m_boxes.state->currentText();
    // Places need both names. With a real country and "%" as the state no query runs, and the List
    // flavour shows "%" alone.
    if (matchesNoName(country) || matchesNoName(state))
        return;
    const ReadResult<QStringList> places = Contact_PlaceNames(m_context.db, country, state);
    if (places.isFailed()) {
        showFailure(places.error());
        return;
    }
    fillNames(m_boxes.place, *places, false);
    // The place picker runs nothing when chosen.
    const QSignalBlocker quiet(m_boxes.place);
    m_boxes.place->setCurrentIndex(0);
}

// The item data are qint64 variants, so the code is wrapped in the same type for the comparison. A
// code that is not listed leaves the current choice alone.
bool ContactPickers::chooseCode(Level level, qint64 code)
{
    const int index = list(level)->findData(QVariant::fromValue<qint64>(code));
    if (index < 0)
        return false;
    choose(level, index);
    return true;
}

// Each step fills the list the next one searches: for country 5 and state 12, choosing 5 loads its
// states, and only then can 12 be found and its places loaded. A failure midway leaves the levels
// chosen so far in place, so the caller must not take the pickers as they stand for the stored
// entry.
bool ContactPickers::chooseCodes(qint64 type, qint64 country, qint64 state, qint64 place)
{
    if (!chooseCode(Level::Type, type)) {
        // The result is not needed, as the second chooseCode fails anyway when the fresh read
        // brought nothing.
        Load_BusinessType();
        if (!chooseCode(Level::Type, type))
            return false;
    }
    if (!chooseCode(Level::Country, country)) {
        Load_Country();
        if (!chooseCode(Level::Country, country))
            return false;
    }
    // No second read for these two: the states were read when the country was chosen, and the
    // places when the state was.
    return chooseCode(Level::State, state) && chooseCode(Level::Place, place);
}

// Gives "%" where the all entry is chosen and an empty text where a list has no entries.
PickerFilter ContactPickers::filter() const
{
    return {m_boxes.type->currentText().trimmed(), m_boxes.country->currentText().trimmed(),
            m_boxes.state->currentText().trimmed(), m_boxes.place->currentText().trimmed()};
}
