/*
 * Keeps the states of a country, with a tax code and a Y/N default flag for each. Choosing a
 * country reads its code and states and fills the grid; picking a row loads that state into the
 * boxes, and Save_Record checks, asks, stores and reads the grid again. The country's code label
 * is what Load_Grid1, Show_Record and Save_Record go by, not the box text. A loaded state also
 * remembers its own country, so that a save cannot move it and a change of country drops it.
 */
#include "masters/frm_CSP_State.h"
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
#include "masters/state_master.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

frm_CSP_State::frm_CSP_State(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_CSP_State");
    setWindowTitle("STATE MAINTNE");
    m_toolbar = new FormToolbar(this, recordButtons(3));
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_CSP_State::Save_Record);

    m_country = new QComboBox(this);
    m_country->setObjectName("Cmb_Country");
    m_country->setEditable(true);
    m_country->setInsertPolicy(QComboBox::NoInsert);
    m_countryCode = makeValueLabel(this, "lbl_CountryCode");
    m_code = makeValueLabel(this, "lbl_Code");
    m_name = new QLineEdit(this);
    m_name->setObjectName("txt_Name");
    m_name->setMaxLength(boxLength(masters_columns::stateName()));
    installSelectAllOnFocus(m_name);
    m_taxCode = new QLineEdit(this);
    m_taxCode->setObjectName("txt_StateCode");
    m_taxCode->setMaxLength(boxLength(masters_columns::stateTaxCode()));
    installSelectAllOnFocus(m_taxCode);
    // Letters typed into the tax code are put in upper case.
    installKeyFilter(m_taxCode, KeyFilterKind::UpperCase);
    m_def = new QComboBox(this);
    m_def->setObjectName("Cmb_Def");
    m_createdByOn = makeValueLabel(this, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(this, "lbl_UpdateByOn");
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    // Lets eventFilter see the grid's key presses before the grid does.
    m_grid->installEventFilter(this);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_CSP_State::pickRow);
    // Connected before Load_Country, whose choice of the first country relies on this handler to
    // read the states. It also runs while a name is being typed.
    connect(m_country, &QComboBox::currentTextChanged, this, &frm_CSP_State::Show_CountryCode);

    auto *fields = new QGridLayout;
    auto caption = [&](const QString &text, QWidget *buddy, int row) {
        auto *label = new QLabel(text, this);
        label->setBuddy(buddy);
        fields->addWidget(label, row, 0);
    };
    caption("SELECT COUNTR&Y", m_country, 0);
    fields->addWidget(m_country, 0, 1);
    fields->addWidget(m_countryCode, 0, 2);
    caption("STATE CODE", m_code, 1);
    fields->addWidget(m_code, 1, 1);
    caption("STATE &NAME", m_name, 2);
    fields->addWidget(m_name, 2, 1);
    caption("TAX STATE &CODE", m_taxCode, 3);
    fields->addWidget(m_taxCode, 3, 1);
    caption("DEFAULT (Y/N)", m_def, 4);
    fields->addWidget(m_def, 4, 1);
    caption("CREATED BY - ON", m_createdByOn, 5);
    fields->addWidget(m_createdByOn, 5, 1, 1, 2);
    caption("UPDATE BY - ON", m_updateByOn, 6);
    fields->addWidget(m_updateByOn, 6, 1, 1, 2);
    setTabOrder(m_country, m_name);
    setTabOrder(m_name, m_taxCode);
    setTabOrder(m_taxCode, m_def);
    setTabOrder(m_def, m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addLayout(fields);
    layout->addWidget(makeListFrame(this, "Detailed List", m_grid), 1);
    resize(760, 560);
    installEnterMovesOn(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    // Gives the grid its headings even when the countries cannot be read and Load_Grid1 is
    // skipped.
    Load_EmptyGrid1();
    const bool read = Load_Country();
    // Must come before Load_Init, which chooses entry 0 and would find nothing to choose in an
    // empty box.
    Load_Default();
    Load_Init(true);
    // Countries that could not be read were told: the states would fail alike.
    if (read)
        Load_Grid1();
}

// Runs before QDialog destroys the child widgets, so the toolbar goes first.
frm_CSP_State::~frm_CSP_State() { delete m_toolbar; }

bool frm_CSP_State::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the grid opens the row, then moves on as a Tab would.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The move is queued to run after this key press has been handled. Moving at once would
        // take the focus off the grid before it had dealt with Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            QMetaObject::invokeMethod(this, [this] { focusNextChild(); }, Qt::QueuedConnection);
    }
    // The key press is not consumed here, so it still reaches the grid.
    return QDialog::eventFilter(watched, event);
}

bool frm_CSP_State::Load_Country()
{
    const auto countries = whileBusy([&] { return Country_List(m_context.db); });
    {
        // Filling an empty combo makes Qt choose its first entry. The signals are held back until
        // the box is complete, so the handler does not run on a half-filled list.
        const QSignalBlocker quiet(m_country);
        m_country->clear();
        if (countries.isFound())
            for (const CountryRow &country : countries.value())
                m_country->addItem(country.name);
        // Back to no choice, so that choosing entry 0 below is a change and is signalled.
        // Otherwise the first country's states would not be read.
        m_country->setCurrentIndex(-1);
        m_country->setEditText(QString());
    }
    // Told once the signals are released; the box is left empty and no country is chosen.
    if (countries.isFailed()) {
        m_context.messages->info(this, countries.error());
        return false;
    }
    if (m_country->count() > 0)
        m_country->setCurrentIndex(0);
    return true;
}

void frm_CSP_State::Show_CountryCode()
{
    // Nothing changes until the country's code and its states are read: a
    // read that failed or was cancelled leaves every box as it was, the
    // country too.
    const std::optional<CountryStates> chosen =
        readCountryStates(m_context, this, m_country->currentText(), [this] { Load_EmptyGrid1(); });
    if (!chosen) {
        showChoiceAgain(m_country, m_shownCountry);
        return;
    }
    // Still compared with the country of the loaded state here. A state loaded under country 1 is
    // cleared when country 2 is chosen, while a new entry keeps what was typed.
    const qint64 country = chosen->country;
    // A state loaded under another country is not carried over: its code would
    // be saved a second time under this one.
    if (!m_key.isNew && country != m_loadedCountry)
        Load_Init(true);
    m_countryCode->setText(codeLabel(country));
    // Needs an empty grid, which is why Load_EmptyGrid1 was handed to readCountryStates above.
    showStates(chosen->states);
}

void frm_CSP_State::Load_Default()
{
    m_def->clear();
    // N must stay first: Load_Init chooses entry 0 as the starting value.
    m_def->addItems({"N", "Y"});
    m_def->setCurrentIndex(0);
}

void frm_CSP_State::Load_Init(bool newRecord)
{
    // Show_Record passes false to clear the boxes yet keep the key and loaded country that pickRow
    // has just set.
    if (newRecord) {
        m_key = MasterKey{};
        m_loadedCountry = 0;
        m_code->setText(codeLabel(0));
    }
    m_name->clear();
    // A new state starts with tax code 0, not with an empty box.
    m_taxCode->setText("0");
    m_createdByOn->clear();
    m_updateByOn->clear();
    m_def->setCurrentIndex(0);
}

void frm_CSP_State::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "STATE NAME", "STATE CODE2", "STATE CODE", "DEF", "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 3000, 1000, 1000, 800, 4000, 4000}, 1);
}

void frm_CSP_State::Load_Grid1()
{
    // Reads by the code in the label, so after a save the list is again that of the country in
    // force, even though the box can be typed into.
    const auto states = whileBusy([&] { return State_List(m_context.db, codeFromLabel(m_countryCode->text())); });
    if (!gridsTakeRead(states.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    showStates(states.value());
}

void frm_CSP_State::showStates(const QList<StateRecord> &states)
{
    // Remembered so that Show_CountryCode can put this text back when a later choice cannot be
    // read.
    m_shownCountry = m_country->currentText();
    // Row 1 is the first below the headings. Two states fill rows 1 and 2 and leave a blank row 3,
    // since a row is added after each one.
    int row = 1;
    for (const StateRecord &state : states) {
        fillGridRow(m_grid, row, {state.name, state.taxCode, QString::number(state.stateCode), state.isDefault,
                                  stampText(state.createdBy, state.createdOn), stampText(state.updateBy, state.updateOn)});
        m_grid->addRow();
        ++row;
    }
}

void frm_CSP_State::pickRow(int row)
{
    // Column 4 holds the state's own code, the one it is stored under; column 3 beside it holds
    // the tax code. Taking the wrong one would load another state.
    const QString code = m_grid->textMatrix(row, 4).trimmed();
    if (code.isEmpty())
        return;
    m_key = MasterKey{code.toLongLong(), false};
    // Kept apart from the label, which follows the country box, so that a later change of country
    // can be noticed.
    m_loadedCountry = codeFromLabel(m_countryCode->text());
    m_code->setText(" " + code);
    Show_Record();
}

void frm_CSP_State::Show_Record()
{
    // Clearing first matters below too: fields that the record does not fill keep these starting
    // values.
    Load_Init(false);
    const ReadResult<StateRecord> state =
        whileBusy([&] { return State_Read(m_context.db, codeFromLabel(m_countryCode->text()), m_key.code); });
    if (!keepRecalled(*m_context.messages, this, state, [this] { Load_Init(true); }))
        return;
    m_name->setText(state->name);
    m_taxCode->setText(state->taxCode);
    // A stored Y gives index 1. A value that is neither N nor Y gives -1, and the box stays on the
    // N set by Load_Init.
    const int def = m_def->findText(state->isDefault);
    if (def >= 0)
        m_def->setCurrentIndex(def);
    // A state with neither name nor time leaves the label empty instead of showing a stamp made of
    // nothing.
    if (!state->createdBy.isNull() || !state->createdOn.isNull())
        m_createdByOn->setText(" " + stampText(state->createdBy, state->createdOn));
    if (!state->updateBy.isNull() || !state->updateOn.isNull())
        m_updateByOn->setText(" " + stampText(state->updateBy, state->updateOn));
}

void frm_CSP_State::Save_Record()
{
    const qint64 countryCode = codeFromLabel(m_countryCode->text());
    if (const StateCheck refused = State_Check(countryCode, m_name->text(), m_taxCode->text()); !refused.message.isEmpty()) {
        m_context.messages->info(this, refused.message);
        focusNamed(this, refused.focus);
        return;
    }
    const QString question =
        State_Confirmation(m_country->currentText(), m_name->text(), m_taxCode->text(), m_def->currentText());
    // Declining leaves the boxes and the key as they are, so the entry can be corrected.
    if (!m_context.messages->confirm(this, question))
        return;

    StateRecord record;
    // The state's code is not put in the record; it travels in m_key. A loaded state keeps the
    // country it was read from.
    record.countryCode = m_key.isNew ? countryCode : m_loadedCountry;
    record.name = m_name->text();
    record.taxCode = m_taxCode->text();
    record.isDefault = m_def->currentText();
    Outcome saved;
    {
        // Limits the busy cursor to the save, so it is gone when a message is given.
        BusyCursor busy;
        saved = State_Save(m_context.db, m_key, record, m_context.login ? m_context.login->User_FullName : QString());
    }
    // A code drawn by a save that then failed is kept for the next save and
    // shown only once stored.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // Has to precede Load_Init(true), which replaces the key and shows zero again.
    m_code->setText(codeLabel(m_key.code));
    m_context.messages->info(this, "UPDATION OF STATE SUCCESSFULLY DONE ....");
    Load_Init(true);
    Load_Grid1();
}
