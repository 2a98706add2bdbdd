#include "registration/frm_LstAddressBook.h"
#include "app/busy_cursor.h"
#include "app/numbered_grid_filler.h"
#include "app/form_keys.h"
#include "app/grid_export.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/search_criterion.h"
#include "app/vb_grid.h"
#include "masters/frm_SearchGroupMeet.h"
#include "masters/master_form_parts.h"
#include "registration/address_book_find.h"
#include "registration/address_book_form_parts.h"
#include "registration/address_book_link.h"
#include "registration/address_book_record.h"
#include "registration/address_book_store.h"
#include "registration/contact_pickers.h"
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

    const QList<QWidget *> order = {m_byDescription, m_description, m_byContactNo, m_contactNo, m_byType,
                                    m_type,          m_country,     m_state,       m_place,     m_byGroup,
                                    m_groupCode,     m_show,        m_export,      m_grid,      m_groupSearch};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(1000, 640);
    installEscCloses(this);

    m_pickers->Load_BusinessType();
    m_pickers->Load_Country();
    Load_EmptyGrid1();
    m_byDescription->setChecked(true);
    m_description->setFocus();
}

void frm_LstAddressBook::buildFilters(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    const auto load = [this] { Load_Grid1(); };
    const SearchCriterion description = makeSearchCriterion(panel, "Option1", "SEARCH BY &DESCRIPTION", "txt_Desc", load);
    const SearchCriterion contactNo = makeSearchCriterion(panel, "Option2", "SEARCH BY CONTACT &NO", "txt_ContNO", load);
    m_byDescription = description.option;
    m_description = description.box;
    m_byContactNo = contactNo.option;
    m_contactNo = contactNo.box;
    for (QLineEdit *box : {m_description, m_contactNo})
        box->setMaxLength(addressbook_limits::kPatternBox);
    installKeyFilter(m_description, KeyFilterKind::UpperCase);
    auto *hint = new QLabel("eg : %Country%State%Place%Business%Name%", panel);

    m_byType = new QRadioButton("SEARCH BY BUSINESS TYPE", panel);
    m_byType->setObjectName("Option3");
    m_type = ContactPickers::makePicker(panel, "Cmb_BusinessType");
    m_country = ContactPickers::makePicker(panel, "Cmb_Country");
    m_state = ContactPickers::makePicker(panel, "Cmb_State");
    m_place = ContactPickers::makePicker(panel, "Cmb_Place");
    m_pickers = new ContactPickers(m_context, PickerFlavour::List, {m_type, m_country, m_state, m_place}, this);
    tickOptionOnFocus(m_type, m_byType);
    connect(m_byType, &QRadioButton::clicked, this, [this] {
        if (m_byType->isChecked())
            m_type->setFocus();
    });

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

    auto *options = new QButtonGroup(this);
    for (QRadioButton *option : {m_byDescription, m_byContactNo, m_byType, m_byGroup})
        options->addButton(option);

    m_show = new QPushButton("&Show Record", panel);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    connect(m_show, &QPushButton::clicked, this, &frm_LstAddressBook::Load_Grid1);
    m_export = new QPushButton("E&xport to Excel", panel);
    m_export->setObjectName("Cmd_ExpXls");
    m_export->setAutoDefault(false);
    connect(m_export, &QPushButton::clicked, this, &frm_LstAddressBook::Exp_Xls);

    const auto captioned = [panel](const QString &caption, QWidget *picker) {
        auto *label = new QLabel(caption, panel);
        label->setBuddy(picker);
        return label;
    };
    grid->addWidget(m_byDescription, 0, 0);
    grid->addWidget(m_description, 0, 1, 1, 3);
    grid->addWidget(hint, 0, 4, 1, 4);
    grid->addWidget(m_byContactNo, 1, 0);
    grid->addWidget(m_contactNo, 1, 1, 1, 7);
    grid->addWidget(m_byType, 2, 0);
    grid->addWidget(m_type, 2, 1);
    grid->addWidget(captioned("COUNTR&Y", m_country), 2, 2);
    grid->addWidget(m_country, 2, 3);
    grid->addWidget(captioned("STAT&E", m_state), 2, 4);
    grid->addWidget(m_state, 2, 5);
    grid->addWidget(captioned("&PLACE", m_place), 2, 6);
    grid->addWidget(m_place, 2, 7);
    grid->addWidget(m_byGroup, 3, 0);
    grid->addWidget(m_groupCode, 3, 1);
    grid->addWidget(m_groupSearch, 3, 2);
    grid->addWidget(m_show, 3, 5);
    grid->addWidget(m_export, 3, 6, 1, 2);
    grid->addWidget(m_groupName, 4, 1, 1, 2);
}

void frm_LstAddressBook::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "CODE", "GROUP / MEET", "BUSINESS TYPE", "BUSINESS NAME", "PERSON NAME",
                       "CONTACT NO", "EMAIL ADDRESS", "CONTACT ADDRESS", "PLACE", "STATE", "COUNTRY",
                       "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 1, 2000, 2000, 4000, 2000, 2000, 2000, 3000, 2000, 2000, 2000, 4000, 4000}, 1);
}

void frm_LstAddressBook::Load_Grid1()
{
    Load_EmptyGrid1();
    AddressBookFind find;
    if (m_byDescription->isChecked()) {
        find.by = AddressBookFindBy::Description;
        find.pattern = m_description->text();
    } else if (m_byContactNo->isChecked()) {
        find.by = AddressBookFindBy::ContactNo;
        find.pattern = m_contactNo->text();
    } else if (m_byType->isChecked()) {
        find.by = AddressBookFindBy::BusinessType;
        find.pickers = m_pickers->filter();
    } else {
        find.by = AddressBookFindBy::Group;
        find.groupCode = m_groupCode->text();
    }
    const AddressBookCheck check = AddressBook_CheckFind(find);
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        if (auto *box = findChild<QWidget *>(check.field))
            box->setFocus();
        return;
    }
    NumberedGridFiller filler(m_grid);
    Outcome read;
    {
        BusyCursor busy;
        read = AddressBook_ListInto(m_context.db, find, [&filler](AddressBookRow &&entry) {
            filler.add({entry.code, entry.groupName, entry.businessType, entry.businessName, entry.personName,
                        entry.contactNos, entry.email, entry.address, entry.place, entry.state, entry.country,
                        entry.createdByOn, entry.updateByOn});
        });
    }
    if (!read) {
        m_context.messages->info(this, read.error);
        return;
    }
    filler.finish();
}

void frm_LstAddressBook::Show_GroupName()
{
    m_groupName->clear();
    ReadResult<QString> group = ReadResult<QString>::notFound();
    {
        BusyCursor busy;
        group = AddressBook_GroupName(m_context.db, m_groupCode->text());
    }
    if (group.isFailed()) {
        m_context.messages->info(this, group.error());
        return;
    }
    if (group.isNotFound())
        return;
    m_groupName->setText(" " + group.value());
    Load_Grid1();
}

void frm_LstAddressBook::Exp_Xls()
{
    ::Exp_Xls(this, m_grid, *m_context.files, *m_context.messages);
}

void frm_LstAddressBook::openGroupSearch()
{
    auto pick = [this](const QString &groupCode) {
        m_groupCode->setText(groupCode);
        Show_GroupName();
    };
    showModalDialog(new frm_SearchGroupMeet(m_context, kGroupSearchCaller, pick, this));
}

void frm_LstAddressBook::pickRow(int row)
{
    const QString code = m_grid->textMatrix(row, 2).trimmed();
    if (code.isEmpty())
        return;
    if (m_link.SrcAddressBook_Caller == AddressBookLink::kEntryFormWaits)
        m_link.handOver(m_context, code, window());
    close();
}
