/*
 * Runs the party search: six ways to search, one list of results, and a pick that gives the
 * party's code to whichever form asked. The position of an option row ties the window together,
 * since the same index selects the text box and the kind of search sent to Party_Search.
 * Load_Grid1 reads first and fills the list afterwards, and the caller table decides whether a
 * pick hands the code back, does nothing or just closes the search.
 */
#include "registration/frm_Search_Party.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/vb_grid.h"
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A pick under the menu does nothing; the forms that ask get the party's code.
const SearchCallers kCallersSearchParty{{0, 0, SearchPick::Ignore},
                             {1, frm_Search_Party::kLastPartyCaller, SearchPick::HandBack},
                             {54, frm_Search_Party::kVehicleNoteListCaller, SearchPick::HandBack}};
// What each option row searches by, in the order of the rows.
const PartySearchBy kSearchBySearchParty[] = {PartySearchBy::Name,  PartySearchBy::ContactPerson, PartySearchBy::MobileNos,
                                   PartySearchBy::Email, PartySearchBy::Code,          PartySearchBy::TypeAndPlace};

} // namespace

frm_Search_Party::frm_Search_Party(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : SearchFrame(context, "frm_Search_Party", "SEARCH PARTY DETAILS", parent)
{
    // The order of these calls sets each row's index in m_criteria. The search kinds in
    // kSearchBySearchParty, the key filters, the tool tips and the tab order below all go by that
    // index, so a row added or moved here must be matched in each of them.
    addCriterion("Option1", "SEARCH BY PART&Y NAME", "txt_PartyName");
    addCriterion("Option2", "SEARCH BY CONTACT PER&SON", "txt_ContPerson");
    addCriterion("Option3", "SEARCH BY MO&BILE NOS", "txt_MobNOs");
    addCriterion("Option4", "SEARCH BY E-MA&IL ADDRESS", "txt_EmailAdd");
    addCriterion("Option5", "SEARCH BYPARTY &CODE", "txt_PartyCode");
    addCriterion("Option6", "SEARCH BY PARTY &TYPE PLACE", "txt_PlaceType");
    installKeyFilter(m_criteria[0].box, KeyFilterKind::UpperCase);
    installKeyFilter(m_criteria[1].box, KeyFilterKind::UpperCase);
    installKeyFilter(m_criteria[4].box, KeyFilterKind::DigitsMinus);
    for (const int byText : {0, 1, 2, 3, 5})
        m_criteria[byText].box->setToolTip(kWholePatternTip);

    QPushButton *show = makeShowButton(this);
    m_filterGrid->addWidget(show, 0, 2, 2, 1);

    finishFrame(980, 600);
    // Column 1 is CODE in this list, which has no serial column. `onPick` is moved away here and
    // must not be used further down.
    setPickRule({1, kCallersSearchParty, caller, std::move(onPick)});

    // Tab order: the first five rows, Show, the list, then the sixth row.
    QList<QWidget *> order;
    for (int i = 0; i < 5; ++i)
        order << m_criteria[i].option << m_criteria[i].box;
    chainTabs(order << show << m_grid << m_criteria[5].option << m_criteria[5].box);

    m_criteria[0].option->setChecked(true);
    m_criteria[0].option->setFocus();
    Load_EmptyGrid1();
}

frm_Search_Party *frm_Search_Party::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    return openSearchOver<frm_Search_Party>(asker, context, caller, std::move(onPick));
}

void frm_Search_Party::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "CODE", "PARTY NAME", "CONT PERSON", "MOBILE NOS", "EMAIL ADD", "PLACE", "STATE", "COUNTRY",
                       "CREATED BY-ON", "UPDATE BY-ON"},
                      {120, 1500, 3000, 2000, 1800, 2000, 2000, 2000, 2000, 4000, 4000}, 1);
}

void frm_Search_Party::Load_Grid1()
{
    const int chosen = chosenCriterion();
    // A negative index means that no option is chosen; it must not reach the array lookups below.
    if (chosen < 0)
        return;
    const QString text = m_criteria[chosen].box->text();
    const auto parties = whileBusy([&] { return Party_Search(m_context.db, kSearchBySearchParty[chosen], text); });
    // Must come before parties.value(): when the list does not take the read, there are no rows to
    // show. The emptying is passed in as a step, so it is not done before the outcome is known.
    if (!listTakesRead(parties.outcome(), [this] { Load_EmptyGrid1(); }))
        return;
    int row = 1;
    for (const PartySearchRow &party : parties.value()) {
        const QStringList cells = {party.code,  party.name,  party.contactPerson, party.mobileNos,   party.email,
                                   party.place, party.state, party.country,       party.createdByOn, party.updateByOn};
        // Cell 0, the code, goes to column 1 because column 0 is the blank one; the ten cells fill
        // columns 1 to 10.
        for (int col = 0; col < cells.size(); ++col)
            m_grid->setTextMatrix(row, col + 1, cells[col]);
        // The emptied list already has a blank row 1, so a party is written first and the next row
        // added after it. Three parties fill rows 1 to 3 and leave row 4 blank.
        m_grid->addRow();
        ++row;
    }
}

// Asks the same table that the pick rule uses, so the two cannot disagree: 48 and 54 give true,
// while 0, 49 and 58 give false.
bool frm_Search_Party::answers(int caller) { return kCallersSearchParty.forCaller(caller) == SearchPick::HandBack; }
