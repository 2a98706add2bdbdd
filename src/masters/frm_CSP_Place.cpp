/*
 * Keeps the places of a country's state: the user chooses country and state, picks a listed place
 * or types a new one, and saves it. A change in either combo box reads the codes and places first,
 * and then updates labels, grid and remembered choice together. The code labels hold the pair in
 * force: Load_Grid1, pickRow and Save_Record take the codes from them, not from the box texts. A
 * picked place also remembers the pair it was loaded under, so a save writes it back there.
 */
#include "masters/frm_CSP_Place.h"
#include "app/grids_after_read.h"
#include "app/check_refusal.h"
#include "db/field_limits.h"
#include "masters/masters_columns.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/vb_grid.h"
#include "masters/country_choice.h"
#include "masters/country_master.h"
#include "masters/master_form_parts.h"
#include "masters/place_master.h"
#include "masters/state_master.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Names can be typed, but NoInsert keeps Enter from adding the typed text to the list, which holds
// just the names that were read.
QComboBox *makeCombo(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Fills a combo without running its change handler, then chooses the first entry (which does).
void fillAndChooseFirst(QComboBox *combo, const QStringList &names)
{
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(names);
        // Qt chooses entry 0 by itself when items are added to an empty combo. Going back to -1
        // while signals are blocked makes the later choice of 0 a real change; without it no
        // signal would come and the handler would not run.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

} // namespace

// The change handlers are connected before the loading calls at the end because Load_Country
// relies on them: its choice of the first country is what fills the state box.
frm_CSP_Place::frm_CSP_Place(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CSP_Place");
    setWindowTitle("PLACE MAINTENANCE ");
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_CSP_Place::Save_Record);

    m_country = makeCombo(this, "Cmb_Country");
    m_countryCode = makeValueLabel(this, "lbl_CountryCode");
    m_state = makeCombo(this, "Cmb_State");
    m_stateCode = makeValueLabel(this, "lbl_StateCode");
    m_placeCode = makeValueLabel(this, "lbl_PlaceCode");
    m_name = new QLineEdit(this);
    m_name->setObjectName("txt_Name");
    m_name->setMaxLength(boxLength(masters_columns::placeName()));
    installSelectAllOnFocus(m_name);
    m_createdByOn = makeValueLabel(this, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(this, "lbl_UpdateByOn");
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    connect(m_grid, &VbGrid::rowPicked, this, &frm_CSP_Place::pickRow);
    // In an editable combo this signal also comes while text is being typed, so both handlers meet
    // half-written names.
    connect(m_country, &QComboBox::currentTextChanged, this, &frm_CSP_Place::Show_CountryCode);
    connect(m_state, &QComboBox::currentTextChanged, this, &frm_CSP_Place::Show_StateCode);

    auto *fields = new QGridLayout;
    auto caption = [&](const QString &text, QWidget *buddy, int row) {
        auto *label = new QLabel(text, this);
        label->setBuddy(buddy);
        fields->addWidget(label, row, 0);
    };
    caption("SELECT &COUNTRY", m_country, 0);
    fields->addWidget(m_country, 0, 1);
    fields->addWidget(m_countryCode, 0, 2);
    caption("SELECT &STATE", m_state, 1);
    fields->addWidget(m_state, 1, 1);
    fields->addWidget(m_stateCode, 1, 2);
    caption("PLACE CODE", m_placeCode, 2);
    fields->addWidget(m_placeCode, 2, 1);
    caption("PLACE &NAME", m_name, 3);
    fields->addWidget(m_name, 3, 1);
    caption("CREATED BY - ON", m_createdByOn, 4);
    fields->addWidget(m_createdByOn, 4, 1, 1, 2);
    caption("UPDATE BY - ON", m_updateByOn, 5);
    fields->addWidget(m_updateByOn, 5, 1, 1, 2);
    setTabOrder(m_country, m_state);
    setTabOrder(m_state, m_name);
    setTabOrder(m_name, m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addLayout(fields);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(760, 560);
    installEnterMovesOn(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    m_countryCode->setText(codeLabel(0));
    m_stateCode->setText(codeLabel(0));
    // The headings are laid out here because a failed read of the countries skips Load_Grid1.
    Load_EmptyGrid1();
    const bool read = Load_Country();
    Load_Init(true);
    // Countries that could not be read were told: the places would fail alike.
    if (read)
        Load_Grid1();
}

// Runs before QDialog destroys the child widgets, so the toolbar goes first.
frm_CSP_Place::~frm_CSP_Place() { delete m_toolbar; }

bool frm_CSP_Place::Load_Country()
{
    const auto countries = whileBusy([&] { return Country_List(m_context.db); });
    QStringList names;
    if (countries.isFailed())
        m_context.messages->info(this, countries.error());
    else
        for (const CountryRow &country : countries.value())
            names << country.name;
    // After a failed read the list is empty, so the box is emptied and no handler runs. The result
    // speaks of the read alone: a successful read that lists no countries still returns true.
    fillAndChooseFirst(m_country, names);
    return !countries.isFailed();
}

// A choice of country reads its code, its states and the places of its first
// state, a choice of state its code and places, before the form shows any of
// it: a read that failed or was cancelled leaves every box as it was.
void frm_CSP_Place::Show_CountryCode()
{
    // No grid-clearing callback is passed, unlike on the state form: the places are still to be
    // read, and the grid must keep its rows if that second read fails.
    const std::optional<CountryStates> chosen = readCountryStates(m_context, this, m_country->currentText(), {});
    if (!chosen) {
        keepShownChoice();
        return;
    }
    const qint64 country = chosen->country;
    const QList<StateRecord> &states = chosen->states;
    // Taken from the list because the state box still shows the former country's states. A country
    // without states gives 0, for which readPlaces returns an empty list without a query.
    const qint64 state = states.isEmpty() ? 0 : states.first().stateCode;
    const std::optional<QList<PlaceRecord>> places = readPlaces(country, state);
    if (!places) {
        keepShownChoice();
        return;
    }
    m_countryCode->setText(codeLabel(country));
    {
        // Unblocked, the refill would run Show_StateCode, which would look up the state and read
        // again the places already held.
        const QSignalBlocker quiet(m_state);
        m_state->clear();
        for (const StateRecord &shown : states)
            m_state->addItem(shown.name);
        m_state->setCurrentIndex(m_state->count() > 0 ? 0 : -1);
    }
    // Comes last because it remembers the box texts and compares both code labels, so the country
    // label and the state box must already be set.
    showPlaces(state, *places);
}

void frm_CSP_Place::Show_StateCode()
{
    // The label changes only once a country has been read in full, so the state is looked up under
    // the country whose states are listed.
    const qint64 country = codeFromLabel(m_countryCode->text());
    const ReadResult<qint64> code =
        whileBusy([&] { return State_CodeByName(m_context.db, country, m_state->currentText()); });
    if (!gridsTakeRead(code.outcome(), *m_context.messages, this, {})) {
        keepShownChoice();
        return;
    }
    // A text that matches no state, such as a half-typed name, becomes 0 and leads to an empty
    // grid; it does not bring the former choice back.
    const qint64 state = code.isFound() ? code.value() : 0;
    const std::optional<QList<PlaceRecord>> places = readPlaces(country, state);
    if (!places) {
        keepShownChoice();
        return;
    }
    showPlaces(state, *places);
}

std::optional<QList<PlaceRecord>> frm_CSP_Place::readPlaces(qint64 country, qint64 state)
{
    // An empty list is an answer and replaces the rows shown, whereas nullopt makes the callers
    // put the former choice back. The two must stay distinct.
    if (country == 0 || state == 0)
        return QList<PlaceRecord>();
    const auto places = whileBusy([&] { return Place_List(m_context.db, country, state); });
    if (!gridsTakeRead(places.outcome(), *m_context.messages, this, {}))
        return std::nullopt;
    return places.value();
}

void frm_CSP_Place::showPlaces(qint64 state, const QList<PlaceRecord> &places)
{
    m_stateCode->setText(codeLabel(state));
    // Laid out anew before filling, or rows of the former state would remain below a shorter list.
    Load_EmptyGrid1();
    fillPlaces(places);
    m_shownCountry = m_country->currentText();
    m_shownState = m_state->currentText();
    dropLoadedPlaceIfMoved();
}

void frm_CSP_Place::keepShownChoice()
{
    // Both texts are written only in showPlaces, so what goes back is the last pair whose places
    // were shown. Both boxes are restored because a change of country can fail at either of its
    // two reads.
    showChoiceAgain(m_country, m_shownCountry);
    showChoiceAgain(m_state, m_shownState);
}

void frm_CSP_Place::dropLoadedPlaceIfMoved()
{
    // A new entry belongs to no state yet, so its typed name survives a change of choice. A place
    // loaded under country 1, state 2 is dropped once the labels read 1 and 3.
    if (m_key.isNew)
        return;
    if (codeFromLabel(m_countryCode->text()) != m_loadedCountry || codeFromLabel(m_stateCode->text()) != m_loadedState)
        Load_Init(true);
}

void frm_CSP_Place::Load_Init(bool newRecord)
{
    // With false the key and the loaded pair stay, as Show_Record needs them for its read right
    // after clearing the boxes.
    if (newRecord) {
        m_key = MasterKey{};
        m_loadedCountry = m_loadedState = 0;
        m_placeCode->setText(codeLabel(0));
    }
    m_name->clear();
    m_createdByOn->clear();
    m_updateByOn->clear();
}

void frm_CSP_Place::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "PLACE NAME", "CODE", "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 3000, 1000, 4000, 4000}, 1);
}

void frm_CSP_Place::Load_Grid1()
{
    const auto places = whileBusy([&] {
        return Place_List(m_context.db, codeFromLabel(m_countryCode->text()), codeFromLabel(m_stateCode->text()));
    });
    if (!gridsTakeRead(places.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    fillPlaces(places.value());
}

void frm_CSP_Place::fillPlaces(const QList<PlaceRecord> &places)
{
    // Each row is filled before the next is added, so the list ends in a blank row that pickRow
    // passes over.
    int row = 1;
    for (const PlaceRecord &place : places) {
        fillGridRow(m_grid, row, {place.name, QString::number(place.placeCode), stampText(place.createdBy, place.createdOn),
                                  stampText(place.updateBy, place.updateOn)});
        m_grid->addRow();
        ++row;
    }
}

void frm_CSP_Place::pickRow(int row)
{
    // Column 3 is CODE: the blank heading is 0, SLNO 1 and PLACE NAME 2.
    const QString code = m_grid->textMatrix(row, 3).trimmed();
    if (code.isEmpty())
        return;
    m_key = MasterKey{code.toLongLong(), false};
    // The pair is noted before Show_Record, which reads the place by it.
    m_loadedCountry = codeFromLabel(m_countryCode->text());
    m_loadedState = codeFromLabel(m_stateCode->text());
    m_placeCode->setText(" " + code);
    Show_Record();
}

void frm_CSP_Place::Show_Record()
{
    Load_Init(false);
    const ReadResult<PlaceRecord> place =
        whileBusy([&] { return Place_Read(m_context.db, m_loadedCountry, m_loadedState, m_key.code); });
    // The place may be used only when keepRecalled accepts it; otherwise the form leaves before
    // touching the record.
    if (!keepRecalled(*m_context.messages, this, place, [this] { Load_Init(true); }))
        return;
    m_name->setText(place->name);
    m_createdByOn->setText(" " + stampText(place->createdBy, place->createdOn));
    m_updateByOn->setText(" " + stampText(place->updateBy, place->updateOn));
}

void frm_CSP_Place::Save_Record()
{
    const qint64 countryCode = codeFromLabel(m_countryCode->text());
    const qint64 stateCode = codeFromLabel(m_stateCode->text());
    if (const PlaceCheck refused = Place_Check(countryCode, stateCode, m_name->text()); !refused.message.isEmpty()) {
        m_context.messages->info(this, refused.message);
        focusNamed(this, refused.focus);
        return;
    }
    // Declining returns before anything is stored or cleared, so the entry can be changed and
    // saved again.
    if (!m_context.messages->confirm(this, Place_Confirmation(m_country->currentText(), m_state->currentText(), m_name->text())))
        return;

    PlaceRecord record;
    // A new place goes under the pair now chosen, a loaded one under the pair it was read from.
    record.countryCode = m_key.isNew ? countryCode : m_loadedCountry;
    record.stateCode = m_key.isNew ? stateCode : m_loadedState;
    record.name = m_name->text();
    Outcome saved;
    {
        BusyCursor busy;
        // Without a login the user name passed on is empty.
        saved = Place_Save(m_context.db, m_key, record, m_context.login ? m_context.login->User_FullName : QString());
    }
    // A code drawn by a save that then failed is kept for the next save and
    // shown only once stored.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // Shown before Load_Init(true) drops the key and sets the label back to zero.
    m_placeCode->setText(codeLabel(m_key.code));
    m_context.messages->info(this, "UPDATION OF PLACE SUCCESSFULLY DONE ....");
    Load_Init(true);
    Load_Grid1();
}
