/*
 * Lists address book entries by one of four criteria, exports the grid and hands a picked entry
 * back to the entry form. Load_Grid1 turns the chosen option into an AddressBookFind, has it
 * accepted, reads the rows through a ListFiller and finishes the grid once the read is taken. A
 * group code, typed or picked in the group search, goes through Show_GroupName, which then loads
 * the list too. The link shared with the entry form decides whether a picked row is handed over
 * before the list closes.
 */
#include "registration/frm_LstAddressBook.h"
#include "app/busy_cursor.h"
#include "app/grids_after_read.h"
#include "app/form_keys.h"
#include "app/grid_export.h"
#include "app/list_grid_fill.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/vb_grid.h"
#include "masters/frm_SearchGroupMeet.h"
#include "masters/master_form_parts.h"
#include "registration/address_book_find.h"
#include "registration/address_book_form_parts.h"
#include "registration/address_book_link.h"
#include "registration/address_book_record.h"
#include "registration/address_book_store.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kGroupSearchCaller = 2;
}

frm_LstAddressBook::frm_LstAddressBook(AppContext &context, AddressBookLink &link, QWidget *parent)
    : QWidget(parent), m_context(context), m_link(link)
{
    setObjectName("frm_LstAddressBook");
    setWindowTitle("LIST ADDRESS BOOK DETAILS");

    auto *panel = new QGroupBox(this);
    panel->setObjectName("Frame1");
    buildFilters(panel);
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    connect(m_grid, &VbGrid::rowPicked, this, &frm_LstAddressBook::pickRow);

    // The tab order follows the filters down to the grid; the group search button comes last,
    // although it stands beside the group code.
    const QList<QWidget *> order = {m_criteria.byDescription, m_criteria.description, m_criteria.byContactNo,
                                    m_criteria.contactNo,     m_criteria.byType,      m_criteria.type,
                                    m_criteria.country,       m_criteria.state,       m_criteria.place,
                                    m_byGroup,                m_groupCode,            m_show,
                                    m_export,                 m_grid,                 m_groupSearch};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(1000, 640);
    installEscCloses(this);

    // The countries are loaded only when Load_BusinessType returns true.
    if (m_criteria.pickers->Load_BusinessType())
        m_criteria.pickers->Load_Country();
    // Gives the grid its columns before any list is read, so the form opens with headings and no
    // entries.
    Load_EmptyGrid1();
    m_criteria.byDescription->setChecked(true);
    m_criteria.description->setFocus();
}

void frm_LstAddressBook::buildFilters(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    // Load_Grid1 is passed as a callback and needs m_grid, which the constructor creates only
    // after buildFilters returns. The callback must therefore not run while the criteria are being
    // built.
    m_criteria = makeAddressBookCriteria(m_context, this, panel, PickerFlavour::List, [this] { Load_Grid1(); });

    m_byGroup = new QRadioButton("GRO&UP / MEET CODE", panel);
    m_byGroup->setObjectName("Option4");
    m_groupCode = new QLineEdit(panel);
    m_groupCode->setObjectName("txt_GroupCode");
    m_groupCode->setMaxLength(addressbook_limits::kGroupCodeBox);
    installSelectAllOnFocus(m_groupCode);
    installKeyFilter(m_groupCode, KeyFilterKind::DigitsMinus);
    connect(m_groupCode, &QLineEdit::returnPressed, this, &frm_LstAddressBook::Show_GroupName);
    m_groupSearch = new QPushButton(":::", panel);
    m_groupSearch->setObjectName("Cmd_SrcGroup");
    m_groupSearch->setAutoDefault(false);
    m_groupSearch->setMaximumWidth(40);
    connect(m_groupSearch, &QPushButton::clicked, this, &frm_LstAddressBook::openGroupSearch);
    m_groupName = makeValueLabel(panel, "lbl_GroupName");

    // Three of the options are made by makeAddressBookCriteria and the fourth here. The button
    // group makes the four exclude one another whatever their parents are, so Load_Grid1 can test
    // m_byGroup alone and leave the rest to the criteria.
    auto *options = new QButtonGroup(this);
    for (QRadioButton *option : {m_criteria.byDescription, m_criteria.byContactNo, m_criteria.byType, m_byGroup})
        options->addButton(option);

    m_show = new QPushButton("&Show Record", panel);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    connect(m_show, &QPushButton::clicked, this, &frm_LstAddressBook::Load_Grid1);
    m_export = new QPushButton("E&xport to Excel", panel);
    m_export->setObjectName("Cmd_ExpXls");
    m_export->setAutoDefault(false);
    connect(m_export, &QPushButton::clicked, this, &frm_LstAddressBook::Exp_Xls);

    // The buddy makes the caption's Alt key move the focus to its picker, so the letters marked
    // with & should stay distinct on this form.
    const auto captioned = [panel](const QString &caption, QWidget *picker) {
        auto *label = new QLabel(caption, panel);
        label->setBuddy(picker);
        return label;
    };
    grid->addWidget(m_criteria.byDescription, 0, 0);
    grid->addWidget(m_criteria.description, 0, 1, 1, 3);
    grid->addWidget(m_criteria.hint, 0, 4, 1, 4);
    grid->addWidget(m_criteria.byContactNo, 1, 0);
    grid->addWidget(m_criteria.contactNo, 1, 1, 1, 7);
    grid->addWidget(m_criteria.byType, 2, 0);
    grid->addWidget(m_criteria.type, 2, 1);
    grid->addWidget(captioned("COUNTR&Y", m_criteria.country), 2, 2);
    grid->addWidget(m_criteria.country, 2, 3);
    grid->addWidget(captioned("STAT&E", m_criteria.state), 2, 4);
    grid->addWidget(m_criteria.state, 2, 5);
    grid->addWidget(captioned("&PLACE", m_criteria.place), 2, 6);
    grid->addWidget(m_criteria.place, 2, 7);
    grid->addWidget(m_byGroup, 3, 0);
    grid->addWidget(m_groupCode, 3, 1);
    grid->addWidget(m_groupSearch, 3, 2);
    grid->addWidget(m_show, 3, 5);
    grid->addWidget(m_export, 3, 6, 1, 2);
    grid->addWidget(m_groupName, 4, 1, 1, 2);
}

// The position of CODE matters: pickRow reads column 2. Its width of 1 keeps the code practically
// out of sight while it stays in the row. Headings and widths are parallel lists of fifteen, so a
// new column needs an entry in both, and one placed before CODE changes the number pickRow has to
// use.
void frm_LstAddressBook::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "CODE", "GROUP / MEET", "BUSINESS TYPE", "BUSINESS NAME", "PERSON NAME",
                       "CONTACT NO", "EMAIL ADDRESS", "CONTACT ADDRESS", "PLACE", "STATE", "COUNTRY",
                       "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 1, 2000, 2000, 4000, 2000, 2000, 2000, 3000, 2000, 2000, 2000, 4000, 4000}, 1);
}

bool frm_LstAddressBook::Load_Grid1()
{
    AddressBookFind find;
    // The group option is not part of the shared criteria, so its search is put together here; the
    // other three options come from m_criteria.find().
    if (m_byGroup->isChecked()) {
        find.by = AddressBookFindBy::Group;
        find.groupCode = m_groupCode->text();
    } else {
        find = m_criteria.find();
    }
    // A search that is turned down ends here, before the filler is made or the database is read.
    if (!acceptAddressBookFind(m_context, this, find))
        return false;
    // Lives outside the block below because the read adds rows to it and finish() is called after
    // the busy cursor is gone. When gridsTakeRead refuses the read, finish() is not reached.
    ListFiller filler(m_grid);
    Outcome read;
    {
        BusyCursor busy;
        read = AddressBook_ListInto(m_context.db, find, [&filler](ListedTextRow &row) { filler.add(row); });
    }
    if (!gridsTakeRead(read, *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return false;
    filler.finish();
    return true;
}

// The list loads by whichever option is checked, which need not be the group: with the description
// option checked, Enter in the group code finds the group's name but lists by description.
void frm_LstAddressBook::Show_GroupName()
{
    ReadResult<QString> group = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        group = AddressBook_GroupName(m_context.db, m_groupCode->text());
    }
    // A read that failed or that the user cancelled leaves the group and its list shown.
    if (group.isFailed()) {
        m_context.messages->info(this, group.error());
        return;
    }
    // An unknown group clears the name and leaves the grid as it was.
    if (group.isNotFound()) {
        m_groupName->clear();
        return;
    }
    // The name is shown only after the list has loaded, so a refused or failed list does not leave
    // a new group name above the old rows.
    if (Load_Grid1())
        m_groupName->setText(" " + group.value());
}

void frm_LstAddressBook::Exp_Xls()
{
    ::Exp_Xls(this, m_grid, *m_context.files, *m_context.messages);
}

void frm_LstAddressBook::openGroupSearch()
{
    // Setting the text does not emit returnPressed, so the lookup that Enter would start is called
    // directly.
    auto pick = [this](const QString &groupCode) {
        m_groupCode->setText(groupCode);
        Show_GroupName();
    };
    showModalDialog(new frm_SearchGroupMeet(m_context, kGroupSearchCaller, pick, this));
}

// A row without a code, such as the blank one of an empty grid, is ignored and the form stays
// open. Otherwise the list closes, whether or not the code was handed over.
void frm_LstAddressBook::pickRow(int row)
{
    const QString code = m_grid->textMatrix(row, 2).trimmed();
    if (code.isEmpty())
        return;
    // The code is handed over before close(), while this form's window can still be passed along.
    // With another caller number the pick just closes the list.
    if (m_link.SrcAddressBook_Caller == AddressBookLink::kEntryFormWaits)
        m_link.handOver(m_context, code, window());
    close();
}
