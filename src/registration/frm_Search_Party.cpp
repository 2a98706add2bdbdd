#include "registration/frm_Search_Party.h"
#include "app/message_service.h"
#include "db/field_limits.h"
#include "app/modal_dialog.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/search_criterion.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frm_Search_Party::frm_Search_Party(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : QDialog(parent), m_context(context), m_caller(caller), m_onPick(std::move(onPick))
{
    setObjectName("frm_Search_Party");
    setWindowTitle("SEARCH PARTY DETAILS");

    auto *criteria = new QGroupBox(this);
    auto *criteriaLayout = new QGridLayout(criteria);
    auto *group = new QButtonGroup(this);
    addCriterion("Option1", "SEARCH BY PART&Y NAME", "txt_PartyName", PartySearchBy::Name);
    addCriterion("Option2", "SEARCH BY CONTACT PER&SON", "txt_ContPerson", PartySearchBy::ContactPerson);
    addCriterion("Option3", "SEARCH BY MO&BILE NOS", "txt_MobNOs", PartySearchBy::MobileNos);
    addCriterion("Option4", "SEARCH BY E-MA&IL ADDRESS", "txt_EmailAdd", PartySearchBy::Email);
    addCriterion("Option5", "SEARCH BYPARTY &CODE", "txt_PartyCode", PartySearchBy::Code);
    addCriterion("Option6", "SEARCH BY PARTY &TYPE PLACE", "txt_PlaceType", PartySearchBy::TypeAndPlace);
    for (int i = 0; i < m_criteria.size(); ++i) {
        group->addButton(m_criteria[i].option, i);
        criteriaLayout->addWidget(m_criteria[i].option, i, 0);
        criteriaLayout->addWidget(m_criteria[i].box, i, 1);
    }
    installKeyFilter(m_criteria[0].box, KeyFilterKind::UpperCase);
    installKeyFilter(m_criteria[1].box, KeyFilterKind::UpperCase);
    installKeyFilter(m_criteria[4].box, KeyFilterKind::DigitsMinus);

    m_show = new QPushButton("&Show Record", this);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    criteriaLayout->addWidget(m_show, 0, 2, 2, 1);
    connect(m_show, &QPushButton::clicked, this, &frm_Search_Party::Load_Grid1);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Search_Party::pickRow);

    // Tab order: the first five rows, Show, the list, then the sixth row.
    QWidget *previous = nullptr;
    auto chain = [&](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 0; i < 5; ++i) {
        chain(m_criteria[i].option);
        chain(m_criteria[i].box);
    }
    chain(m_show);
    chain(m_grid);
    chain(m_criteria[5].option);
    chain(m_criteria[5].box);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(criteria);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(980, 600);
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    m_criteria[0].option->setChecked(true);
    m_criteria[0].option->setFocus();
    Load_EmptyGrid1();
}

frm_Search_Party *frm_Search_Party::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    auto *search = new frm_Search_Party(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}

void frm_Search_Party::addCriterion(const QString &optionName, const QString &caption, const QString &boxName,
                                    PartySearchBy by)
{
    const SearchCriterion row = makeSearchCriterion(this, optionName, caption, boxName, [this] { Load_Grid1(); });
    m_criteria.append({row.option, row.box, by});
}

void frm_Search_Party::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "CODE", "PARTY NAME", "CONT PERSON", "MOBILE NOS", "EMAIL ADD", "PLACE", "STATE", "COUNTRY",
                       "CREATED BY-ON", "UPDATE BY-ON"},
                      {120, 1500, 3000, 2000, 1800, 2000, 2000, 2000, 2000, 4000, 4000}, 1);
}

void frm_Search_Party::Load_Grid1()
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
    const auto parties = whileBusy([&] { return Party_Search(m_context.db, on->by, on->box->text()); });
    if (parties.isFailed()) {
        m_context.messages->info(this, parties.error());
        return;
    }
    int row = 1;
    for (const PartySearchRow &party : parties.value()) {
        const QStringList cells = {party.code,  party.name,  party.contactPerson, party.mobileNos,   party.email,
                                   party.place, party.state, party.country,       party.createdByOn, party.updateByOn};
        for (int col = 0; col < cells.size(); ++col)
            m_grid->setTextMatrix(row, col + 1, cells[col]);
        m_grid->addRow();
        ++row;
    }
}

bool frm_Search_Party::answers(int caller)
{
    return (caller >= 1 && caller <= kLastPartyCaller) || caller == 54 || caller == 55 || caller == 56 ||
           caller == kVehicleNoteListCaller;
}

void frm_Search_Party::pickRow(int row)
{
    const QString code = m_grid->textMatrix(row, 1).trimmed();
    if (code.isEmpty() || m_caller == 0)
        return;
    if (answers(m_caller) && m_onPick)
        m_onPick(code);
    close();
}
