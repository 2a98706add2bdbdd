/*
 * Searches itineraries by one of five criteria together with an active flag, and lists them in a
 * grid from which one can be picked. The constructor adds the criteria to the shared search frame,
 * sets the pick rule and shows an empty grid. Load_Grid1 then reads by the chosen option and fills
 * the grid row by row. The order of the criteria, of kSearchBy and of the grid columns must stay
 * in step, since they are matched by position.
 */
#include "registration/frm_SearchItinerary.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "registration/itinerary_day_grid.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kDurationColumn = 2;
// Serves as both the column's width and the width for wrapping its text, so the row heights fit
// what is shown.
constexpr int kPlacesTwips = 6500;
constexpr int kCodeColumn = 7;
constexpr quint32 kRetiredColour = 0x80C0FF;
// The menu's pick only closes; the forms that ask get the itinerary's code.
const SearchCallers kCallers{{1, frm_SearchItinerary::kLastCaller, SearchPick::HandBack}};
// What each option row searches by, in the order of the rows.
const ItinerarySearchBy kSearchBy[] = {ItinerarySearchBy::Name, ItinerarySearchBy::States,
                                       ItinerarySearchBy::Description, ItinerarySearchBy::Places,
                                       ItinerarySearchBy::Code};

// Any other value gives an invalid colour, which Load_Grid1 takes as leaving the row uncoloured.
QColor activeColour(const ItinerarySearchRow &row)
{
    if (row.active == "Y")
        return vbColour(kApprovedColour);
    if (row.active == "N")
        return vbColour(kRetiredColour);
    return {};
}

} // namespace

frm_SearchItinerary::frm_SearchItinerary(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : SearchFrame(context, "frm_SearchItinerary", "SEARCH ITINERARY", parent)
{
    // The text rows take three columns; the code row leaves room for the active box.
    addCriterion("Option1", "SEARCH BY ITINERARY &NAME", "txt_Name", 3);
    addCriterion("Option2", "SEARCH BY STATES CO&VERED", "txt_State", 3);
    addCriterion("Option3", "SEARCH BY D&ESCRIPTION", "txt_Desc", 3);
    addCriterion("Option4", "SEARCH BY &PLACES COVERED", "txt_Place", 3);
    // Runs before the code criterion is added, so only the four text boxes get capitals and the
    // pattern tip; the code box gets its own filter below.
    for (const SearchCriterion &criterion : std::as_const(m_criteria)) {
        installKeyFilter(criterion.box, KeyFilterKind::UpperCase);
        criterion.box->setToolTip(kWholePatternTip);
    }
    QLineEdit *code = addCriterion("Option5", "SEARCH BY ITINERARY &CODE", "txt_ItnCode").box;
    installKeyFilter(code, KeyFilterKind::DigitsMinus);
    code->setMaximumWidth(150);

    m_active = new QComboBox(m_filters);
    m_active->setObjectName("Cmb_Active");
    auto *activeCaption = new QLabel("ACTIVE (Y/N)", m_filters);
    activeCaption->setObjectName("Label1");
    m_filterGrid->addWidget(activeCaption, 4, 2);
    m_filterGrid->addWidget(m_active, 4, 3);

    QPushButton *show = makeShowButton(m_filters);
    m_filterGrid->addWidget(show, 0, 4, 2, 1);

    finishFrame(1000, 600);
    styleItineraryGrid(m_grid);
    // A row listed without a duration is no itinerary: it picks nothing.
    setPickRule({kCodeColumn, kCallers, caller, std::move(onPick), kDurationColumn});

    // Tab goes from each option to its own box, then to the active list, the show button and the
    // grid.
    QList<QWidget *> order;
    for (const SearchCriterion &criterion : std::as_const(m_criteria))
        order << criterion.option << criterion.box;
    chainTabs(order << m_active << show << m_grid);

    Load_Active();
    Load_EmptyGrid1();
    // One option is checked from the start, so a search has a criterion at once.
    m_criteria[0].option->setChecked(true);
    m_criteria[0].option->setFocus();
}

frm_SearchItinerary *frm_SearchItinerary::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    return openSearchOver<frm_SearchItinerary>(asker, context, caller, std::move(onPick));
}

void frm_SearchItinerary::Load_Active()
{
    m_active->clear();
    m_active->addItems({"Y", "N"});
    m_active->setCurrentIndex(0);
}

void frm_SearchItinerary::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "DURATION", "ITINERARY NAME", "PLACES COVERED", "STATE COVERED", "DESCRIPTION",
                       "CODE", "ACTIVE", "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 500, 800, 2500, kPlacesTwips, 4500, 4500, 1500, 1000, 4500, 4500}, 1);
    // Row 1 stays as a blank line of normal height, to be filled first by the next search.
    m_grid->setRowHeight(1, m_grid->verticalHeader()->defaultSectionSize());
    for (int col = 1; col <= 10; ++col)
        m_grid->setTextMatrix(1, col, QString());
}

void frm_SearchItinerary::Load_Grid1()
{
    // A negative index means no option is checked, and nothing is searched.
    const int chosen = chosenCriterion();
    if (chosen < 0)
        return;
    const QString text = m_criteria[chosen].box->text();
    // The option's position selects the kind of search: the third option has index 2, which is
    // Description.
    const auto read =
        whileBusy([&] { return Itinerary_Search(m_context.db, kSearchBy[chosen], text, m_active->currentText()); });
    // A result that is not taken ends here, before value() is used.
    if (!listTakesRead(read.outcome(), [this] { Load_EmptyGrid1(); }))
        return;
    const QList<ItinerarySearchRow> &found = read.value();
    int row = 1;
    for (const ItinerarySearchRow &itinerary : found) {
        // A null places text keeps the row's height as it is.
        if (!itinerary.placesNull)
            setWrappedRowHeight(m_grid, row, kPlacesTwips, itinerary.places);
        const QStringList cells = {QString::number(row), itinerary.duration,    itinerary.name,
                                   itinerary.places,     itinerary.states,      itinerary.description,
                                   itinerary.code,       itinerary.active,      itinerary.createdByOn,
                                   itinerary.updateByOn};
        // Column 0 carries no data, so each cell goes one column to the right: the duration, cell
        // 1, lands in column 2 and the code, cell 6, in column 7, where the pick rule looks for
        // them.
        for (int col = 0; col < cells.size(); ++col) {
            m_grid->setTextMatrix(row, col + 1, cells[col]);
            m_grid->setColumnAlignment(col + 1, Qt::AlignLeft | Qt::AlignBottom);
        }
        if (const QColor colour = activeColour(itinerary); colour.isValid())
            m_grid->setRowColour(row, colour);
        // Makes the row for the next pass, so one empty row remains below the last itinerary.
        m_grid->addRow();
        ++row;
    }
    // The last listed row stays current, so Enter picks it at once.
    if (!found.isEmpty())
        m_grid->setCurrentCell(found.size(), 1);
}
