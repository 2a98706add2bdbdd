/*
 * Lets the user search groups by name pattern and pick one from a grid. The button and the Enter
 * key both lead to Load_Grid1, which checks the pattern, runs Group_Search and fills the grid. A
 * picked row goes to pickRow, where the caller number given at construction decides whether the
 * code is handed on and whether the form closes.
 */
#include "masters/frm_SearchGroupMeet.h"
#include "app/grids_after_read.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "db/field_limits.h"
#include "masters/group_search.h"
#include "masters/master_form_parts.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_SearchGroupMeet::frm_SearchGroupMeet(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : QDialog(parent), m_context(context), m_caller(caller), m_onPick(std::move(onPick))
{
    setObjectName("frm_SearchGroupMeet");
    setWindowTitle("SEARCH GROUP / MEET ");
    m_text = new QLineEdit(this);
    m_text->setObjectName("txt_GroupMeetName");
    m_show = new QPushButton("&Show Record", this);
    m_show->setObjectName("Cmd_Show");
    // Enter in the text box already starts the search through returnPressed; as an auto-default
    // button this one would be clicked by the same key and search twice.
    m_show->setAutoDefault(false);
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    connect(m_show, &QPushButton::clicked, this, &frm_SearchGroupMeet::Load_Grid1);
    connect(m_text, &QLineEdit::returnPressed, this, &frm_SearchGroupMeet::Load_Grid1);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_SearchGroupMeet::pickRow);

    auto *top = new QGridLayout;
    auto *caption = new QLabel("ENTER GRO&UP / MEET", this);
    caption->setBuddy(m_text);
    top->addWidget(caption, 0, 0);
    top->addWidget(m_text, 0, 1);
    top->addWidget(m_show, 0, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(520, 440);
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_EmptyGrid1();
}

void frm_SearchGroupMeet::Load_EmptyGrid1()
{
    // The code must stay in column 3, because pickRow reads it from there.
    m_grid->setLayout({"", "SLNO", "GROUP / MEET NAME", "CODE"}, {120, 800, 4000, 1000}, 1);
}

void frm_SearchGroupMeet::Load_Grid1()
{
    if (const FieldCheck refused = checkPattern(m_text->text(), "GROUP / MEET", "txt_GroupMeetName"); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        m_text->setFocus();
        return;
    }
    const auto groups = whileBusy([&] { return Group_Search(m_context.db, m_text->text()); });
    // On a false return the loop below is skipped, so groups.value() is read only after the
    // outcome has been accepted.
    if (!gridsTakeRead(groups.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    int row = 1;
    for (const GroupRow &group : groups.value()) {
        fillGridRow(m_grid, row, {group.name, QString::number(group.code)});
        m_grid->addRow();
        ++row;
    }
}

void frm_SearchGroupMeet::pickRow(int row)
{
    const QString code = m_grid->textMatrix(row, 3).trimmed();
    // A row without a code has nothing to pick, and caller 0 leaves the form open.
    if (code.isEmpty() || m_caller == 0)
        return;
    // The handler runs before the form closes; with an empty handler the pick just closes it.
    if ((m_caller == 1 || m_caller == 2) && m_onPick)
        m_onPick(code);
    close();
}
