/*
 * Lists the parties registered between two dates, with a second grid that counts them by party
 * type. The country, state and place lists form a chain: refilling one selects its first entry,
 * and that change of index reloads the next. showRecords turns the options into a filter and reads
 * once; the rows go to the first grid and the counts, kept in m_read, to the second. The second
 * grid is therefore filled only after the first has taken its read.
 */
#include "registration/frm_LstPartyRegd.h"
#include "app/message_service.h"
#include "app/busy_cursor.h"
#include "app/tab_chain.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

// buildFilters has to come first: it connects the country and state lists, and Load_Country
// depends on those connections to fill the states and places as well.
frm_LstPartyRegd::frm_LstPartyRegd(AppContext &context, QWidget *parent)
    : ListingForm(context, {"frm_LstPartyRegd", "LIST OF PARTY REGISTRATION BETWEEN DATES"}, parent)
{
    buildFilters();
    // A failed read is told once: the party types would fail alike.
    if (Load_Country())
        Load_PartyType();
    layOutGrids();
}

void frm_LstPartyRegd::buildFilters()
{
    QWidget *panel = filterLayout()->parentWidget();
    auto makeList = [panel, this](const QString &name) {
        auto *list = new QComboBox(panel);
        list->setObjectName(name);
        list->setEditable(false);
        list->installEventFilter(this);
        return list;
    };
    m_all = new QRadioButton("&ALL RECORDS", panel);
    m_all->setObjectName("Option1");
    m_byType = new QRadioButton("&PARTY TYPE", panel);
    m_byType->setObjectName("Option2");
    m_byPlace = new QRadioButton("FOR CO&UNTRY", panel);
    m_byPlace->setObjectName("Option3");
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_all, m_byType, m_byPlace})
        group->addButton(option);
    m_all->setChecked(true);

    m_partyType = makeList("Cmb_PartyType");
    m_country = makeList("Cmb_Country");
    m_state = makeList("Cmb_State");
    m_place = makeList("Cmb_Place");
    auto *stateLabel = new QLabel("FOR STAT&E", panel);
    stateLabel->setObjectName("Label3");
    stateLabel->setBuddy(m_state);
    auto *placeLabel = new QLabel("FOR P&LACE", panel);
    placeLabel->setObjectName("Label4");
    placeLabel->setBuddy(m_place);

    QGridLayout *layout = filterLayout();
    layout->addWidget(m_all, 1, 0);
    layout->addWidget(m_byType, 2, 0);
    layout->addWidget(m_partyType, 2, 1);
    layout->addWidget(m_byPlace, 3, 0);
    layout->addWidget(m_country, 3, 1);
    layout->addWidget(stateLabel, 3, 2);
    layout->addWidget(m_state, 3, 3);
    layout->addWidget(placeLabel, 4, 2);
    layout->addWidget(m_place, 4, 3);

    // The two date fields are found by object name rather than through a member. If those names
    // change where the fields are made, findChild returns null and the tab chain gets null
    // entries.
    const QList<QWidget *> order = {findChild<QDateEdit *>("txt_FrmDate"), findChild<QDateEdit *>("txt_ToDate"), m_all,
                                    m_byType, m_partyType, m_byPlace, m_country, m_state, m_place, showButton(),
                                    exportButton(), grid(1), grid(2)};
    setTabChain(order);

    // Choosing a country reloads its states, and a state its places.
    connect(m_country, &QComboBox::currentIndexChanged, this, &frm_LstPartyRegd::Load_State);
    connect(m_state, &QComboBox::currentIndexChanged, this, &frm_LstPartyRegd::Load_Place);
    // Uses clicked, which setChecked does not emit. The event filter checks these options when a
    // list gets the focus; with toggled instead, stepping into the state list could throw the
    // focus back to the country.
    connect(m_byType, &QRadioButton::clicked, this, [this] {
        if (m_byType->isChecked())
            m_partyType->setFocus();
    });
    connect(m_byPlace, &QRadioButton::clicked, this, [this] {
        if (m_byPlace->isChecked())
            m_country->setFocus();
    });
}

// Entering a list checks the option it belongs to, so the filter follows the list the user is
// working in. The event is then passed on, as the combo box still needs it.
bool frm_LstPartyRegd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_partyType)
            m_byType->setChecked(true);
        else if (watched == m_country || watched == m_state || watched == m_place)
            m_byPlace->setChecked(true);
    }
    return ListingForm::eventFilter(watched, event);
}

// Gives the order country, state, place, and null after the last. The party type list stands
// outside the chain and gets null too, so a failed read of it empties that list alone.
QComboBox *frm_LstPartyRegd::listBelow(QComboBox *list) const
{
    if (list == m_country)
        return m_state;
    return list == m_state ? m_place : nullptr;
}

bool frm_LstPartyRegd::refill(QComboBox *list, const ReadResult<QStringList> &read)
{
    if (read.isFailed()) {
        context().messages->info(this, read.error());
        // The lists below one that could not be read are emptied, not read:
        // their reads would fail alike.
        for (QComboBox *emptied = list; emptied; emptied = listBelow(emptied)) {
            // With signals blocked, clearing does not start Load_State or Load_Place. When the
            // countries fail, for instance, all three lists are emptied and one message is shown.
            const QSignalBlocker quiet(emptied);
            emptied->clear();
        }
        return false;
    }
    // Not found is treated as an empty list, not as an error. The index change is then emitted by
    // hand with -1, so that the lists below are read again instead of keeping entries of the
    // former choice.
    const QStringList names = read.isFound() ? read.value() : QStringList();
    {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(names);
        // A combo box selects its first entry by itself when items are added to an empty one.
        // Going back to -1 while signals are blocked makes the later setCurrentIndex(0) a real
        // change, which loads the list below.
        list->setCurrentIndex(-1);
    }
    // Selecting the first entry counts as a change of the list.
    if (!names.isEmpty())
        list->setCurrentIndex(0);
    else
        emit list->currentIndexChanged(-1);
    return true;
}

bool frm_LstPartyRegd::Load_Country()
{
    return refill(m_country, whileBusy([&] { return PartyList_Countries(context().db); }));
}

// Runs on each change of the country's index, also while the constructor loads the countries.
// Filling the states then changes their index, and that runs Load_Place.
void frm_LstPartyRegd::Load_State()
{
    refill(m_state, whileBusy([&] { return PartyList_States(context().db, m_country->currentText()); }));
}

void frm_LstPartyRegd::Load_Place()
{
    // Places are read by country and state together, as the state list may be empty and its text
    // blank.
    refill(m_place, whileBusy([&] { return PartyList_Places(context().db, m_country->currentText(), m_state->currentText()); }));
}

void frm_LstPartyRegd::Load_PartyType()
{
    refill(m_partyType, whileBusy([&] { return PartyList_PartyTypes(context().db); }));
}

void frm_LstPartyRegd::Load_EmptyGrid1()
{
    grid(1)->setLayout({"", "CODE", "PARTY TYPE", "PARTY NAME", "CONT PERSON", "MOBILE NOS", "EMAIL ADD", "PLACE",
                        "STATE", "COUNTRY", "CREATED BY-ON", "UPDATE BY-ON"},
                       {120, 1500, 2000, 3000, 2000, 1800, 2000, 2000, 2000, 2000, 4000, 4000}, 1);
}

void frm_LstPartyRegd::Load_EmptyGrid2()
{
    grid(2)->setLayout({"", "SLNO", "PARTY TYPE", "TOTAL NOS"}, {120, 800, 2000, 2000}, 1);
    // The zero stays when there are no counts, so an empty result reads as a total of 0.
    grid(2)->setTextMatrix(1, 3, "0");
}

// With all records chosen neither branch applies: just the dates are set, and the rest of the
// filter keeps its defaults. The texts of lists whose option is not checked are left out.
PartyListFilter frm_LstPartyRegd::currentFilter() const
{
    PartyListFilter filter;
    filter.from = fromDate();
    filter.to = toDate();
    if (m_byType->isChecked()) {
        filter.by = PartyListBy::PartyType;
        filter.partyType = m_partyType->currentText();
    } else if (m_byPlace->isChecked()) {
        filter.by = PartyListBy::Place;
        filter.country = m_country->currentText();
        filter.state = m_state->currentText();
        filter.place = m_place->currentText();
    }
    return filter;
}

void frm_LstPartyRegd::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
}

bool frm_LstPartyRegd::Load_Grid1()
{
    // Rows are gathered here instead of in the grid, so a read that fails halfway leaves the shown
    // list untouched.
    std::vector<VbGridModel::Row> rows;
    PartyListRead read = whileBusy([&] {
        return PartyList_Read(context().db, currentFilter(), [&rows](PartyListRow &&party) {
            // The eleven values follow the headings of Load_EmptyGrid1 after its blank first
            // column; a change of order there has to be made here too.
            rows.push_back(listRow({party.code, party.partyType, party.name, party.contactPerson, party.mobileNos,
                                    party.email, party.place, party.state, party.country, party.createdByOn,
                                    party.updateByOn}));
        });
    });
    if (!gridsTakeRead(read.outcome))
        return false;
    // Kept only once the read was accepted, so the counts in m_read belong to the list on screen.
    m_read = std::move(read);
    grid(1)->replaceBlankRow(std::move(rows));
    return true;
}

// The counts come from the list's own read.
void frm_LstPartyRegd::Load_Grid2()
{
    Load_EmptyGrid2();
    int row = 1;
    for (const PartyTypeCount &count : std::as_const(m_read.counts)) {
        // Row 1 exists already from Load_EmptyGrid2, so each count is written first and the row
        // for the next is added afterwards. Two party types fill rows 1 and 2.
        fillGridRow(grid(2), row, {count.partyType, QString::number(count.count)});
        grid(2)->addRow();
        ++row;
    }
}

// After a failed read the counts are not redrawn either, so the two grids keep showing the same
// earlier read.
void frm_LstPartyRegd::showRecords()
{
    if (Load_Grid1())
        Load_Grid2();
}
