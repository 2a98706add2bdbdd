#include "registration/frm_SearchItinerary.h"
#include "app/message_service.h"
#include "db/field_limits.h"
#include "app/modal_dialog.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/search_criterion.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "registration/itinerary_day_grid.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kDurationColumn = 2;
constexpr int kPlacesTwips = 6500;
constexpr int kCodeColumn = 7;
constexpr quint32 kRetiredColour = 0x80C0FF;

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
    : QDialog(parent), m_context(context), m_caller(caller), m_onPick(std::move(onPick))
{
    setObjectName("frm_SearchItinerary");
    setWindowTitle("SEARCH ITINERARY");

    auto *criteria = new QGroupBox(this);
    criteria->setObjectName("Frame1");
    auto *criteriaLayout = new QGridLayout(criteria);
    auto *group = new QButtonGroup(this);
    addCriterion("Option1", "SEARCH BY ITINERARY &NAME", "txt_Name", ItinerarySearchBy::Name);
    addCriterion("Option2", "SEARCH BY STATES CO&VERED", "txt_State", ItinerarySearchBy::States);
    addCriterion("Option3", "SEARCH BY D&ESCRIPTION", "txt_Desc", ItinerarySearchBy::Description);
    addCriterion("Option4", "SEARCH BY &PLACES COVERED", "txt_Place", ItinerarySearchBy::Places);
    addCriterion("Option5", "SEARCH BY ITINERARY &CODE", "txt_ItnCode", ItinerarySearchBy::Code);
    for (int i = 0; i < m_criteria.size(); ++i) {
        group->addButton(m_criteria[i].option, i);
        criteriaLayout->addWidget(m_criteria[i].option, i, 0);
        criteriaLayout->addWidget(m_criteria[i].box, i, 1, 1, i == 4 ? 1 : 3);
        installKeyFilter(m_criteria[i].box, i == 4 ? KeyFilterKind::DigitsMinus : KeyFilterKind::UpperCase);
    }
    m_criteria[4].box->setMaximumWidth(150);

    m_active = new QComboBox(criteria);
    m_active->setObjectName("Cmb_Active");
    auto *activeCaption = new QLabel("ACTIVE (Y/N)", criteria);
    activeCaption->setObjectName("Label1");
    criteriaLayout->addWidget(activeCaption, 4, 2);
    criteriaLayout->addWidget(m_active, 4, 3);

    m_show = new QPushButton("&Show Record", criteria);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    criteriaLayout->addWidget(m_show, 0, 4, 2, 1);
    connect(m_show, &QPushButton::clicked, this, &frm_SearchItinerary::Load_Grid1);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    styleItineraryGrid(m_grid);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_SearchItinerary::pickRow);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);
    list->setObjectName("Frame2");

    QWidget *previous = nullptr;
    auto chain = [&](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const Criterion &criterion : std::as_const(m_criteria)) {
        chain(criterion.option);
        chain(criterion.box);
    }
    chain(m_active);
    chain(m_show);
    chain(m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(criteria);
    layout->addWidget(list, 1);
    resize(1000, 600);
    installEscCloses(this);

    Load_Active();
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_EmptyGrid1();
    m_criteria[0].option->setChecked(true);
    m_criteria[0].option->setFocus();
}

frm_SearchItinerary *frm_SearchItinerary::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    auto *search = new frm_SearchItinerary(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}

void frm_SearchItinerary::addCriterion(const QString &optionName, const QString &caption, const QString &boxName,
                                       ItinerarySearchBy by)
{
    const SearchCriterion row = makeSearchCriterion(this, optionName, caption, boxName, [this] { Load_Grid1(); });
    m_criteria.append({row.option, row.box, by});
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
    m_grid->setRowHeight(1, m_grid->verticalHeader()->defaultSectionSize());
    for (int col = 1; col <= 10; ++col)
        m_grid->setTextMatrix(1, col, QString());
}

void frm_SearchItinerary::Load_Grid1()
{
    const Criterion *on = &m_criteria[0];
    for (const Criterion &criterion : std::as_const(m_criteria))
        if (criterion.option->isChecked())
            on = &criterion;
    if (const FieldCheck refused = checkPattern(on->box->text(), "THE SEARCH TEXT", on->box->objectName());
        !refused.ok()) {
        m_context.messages->info(this, refused.message);
        on->box->setFocus();
        return;
    }
    Load_EmptyGrid1();
    const auto read =
        whileBusy([&] { return Itinerary_Search(m_context.db, on->by, on->box->text(), m_active->currentText()); });
    if (read.isFailed()) {
        m_context.messages->info(this, read.error());
        return;
    }
    const QList<ItinerarySearchRow> &found = read.value();
    int row = 1;
    for (const ItinerarySearchRow &itinerary : found) {
        if (!itinerary.placesNull)
            setWrappedRowHeight(m_grid, row, kPlacesTwips, itinerary.places);
        const QStringList cells = {QString::number(row), itinerary.duration,    itinerary.name,
                                   itinerary.places,     itinerary.states,      itinerary.description,
                                   itinerary.code,       itinerary.active,      itinerary.createdByOn,
                                   itinerary.updateByOn};
        for (int col = 0; col < cells.size(); ++col) {
            m_grid->setTextMatrix(row, col + 1, cells[col]);
            m_grid->setColumnAlignment(col + 1, Qt::AlignLeft | Qt::AlignBottom);
        }
        if (const QColor colour = activeColour(itinerary); colour.isValid())
            m_grid->setRowColour(row, colour);
        m_grid->addRow();
        ++row;
    }
    // The last listed row stays current, so Enter picks it at once.
    if (!found.isEmpty())
        m_grid->setCurrentCell(found.size(), 1);
}

void frm_SearchItinerary::pickRow(int row)
{
    if (m_grid->textMatrix(row, kDurationColumn).trimmed().isEmpty())
        return;
    const QString code = m_grid->textMatrix(row, kCodeColumn).trimmed();
    if (m_caller >= 1 && m_caller <= kLastCaller && m_onPick)
        m_onPick(code);
    close();
}
