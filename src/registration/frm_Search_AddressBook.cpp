#include "registration/frm_Search_AddressBook.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/search_criterion.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "registration/address_book_find.h"
#include "registration/address_book_form_parts.h"
#include "registration/address_book_link.h"
#include "registration/address_book_record.h"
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

frm_Search_AddressBook::frm_Search_AddressBook(AppContext &context, AddressBookLink &link, QWidget *parent)
    : QDialog(parent), m_context(context), m_link(link)
{
    setObjectName("frm_Search_AddressBook");
    setWindowTitle("SEARCH ADDRESS BOOK");
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));

    auto *panel = new QGroupBox(this);
    buildCriteria(panel);
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Search_AddressBook::pickRow);
    setTabOrder(m_show, m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(makeListFrame(this, "&Detailed List", m_grid), 1);
    resize(1000, 600);
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    m_pickers->Load_BusinessType();
    m_pickers->Load_Country();
    Load_EmptyGrid1();
    m_byDescription->setChecked(true);
    m_byDescription->setFocus();
}

void frm_Search_AddressBook::buildCriteria(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    const auto search = [this] { Load_Grid1(); };
    const SearchCriterion description =
        makeSearchCriterion(panel, "Option1", "SEARCH BY &DESCRIPTION", "txt_Desc", search);
    const SearchCriterion contactNo = makeSearchCriterion(panel, "Option2", "SEARCH BY CONTACT &NO", "txt_ContNO", search);
    m_byDescription = description.option;
    m_description = description.box;
    m_byContactNo = contactNo.option;
    m_contactNo = contactNo.box;
    for (QLineEdit *box : {m_description, m_contactNo})
        box->setMaxLength(addressbook_limits::kPatternBox);
    installKeyFilter(m_description, KeyFilterKind::UpperCase);
    auto *hint = new QLabel("eg : %Country%State%Place%Business%Name%", panel);
    hint->setObjectName("Label1");

    m_byType = new QRadioButton("SEARCH BY BUSINESS TYPE", panel);
    m_byType->setObjectName("Option3");
    m_type = ContactPickers::makePicker(panel, "Cmb_BusinessType");
    m_country = ContactPickers::makePicker(panel, "Cmb_Country");
    m_state = ContactPickers::makePicker(panel, "Cmb_State");
    m_place = ContactPickers::makePicker(panel, "Cmb_Place");
    m_pickers = new ContactPickers(m_context, PickerFlavour::Search, {m_type, m_country, m_state, m_place}, this);
    tickOptionOnFocus(m_type, m_byType);
    connect(m_byType, &QRadioButton::clicked, this, [this] {
        if (m_byType->isChecked())
            m_type->setFocus();
    });
    auto *options = new QButtonGroup(this);
    for (QRadioButton *option : {m_byDescription, m_byContactNo, m_byType})
        options->addButton(option);

    m_show = new QPushButton("&Show Record", panel);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    connect(m_show, &QPushButton::clicked, this, &frm_Search_AddressBook::Load_Grid1);

    grid->addWidget(m_byDescription, 0, 0);
    grid->addWidget(m_description, 0, 1);
    grid->addWidget(hint, 0, 2, 1, 2);
    grid->addWidget(m_byContactNo, 1, 0);
    grid->addWidget(m_contactNo, 1, 1);
    grid->addWidget(m_byType, 2, 0);
    grid->addWidget(m_type, 2, 1);
    int row = 3;
    for (const auto &[caption, picker] : {std::pair{"COUNTR&Y", m_country}, std::pair{"STAT&E", m_state},
                                          std::pair{"&PLACE", m_place}}) {
        auto *label = new QLabel(caption, panel);
        label->setBuddy(picker);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(picker, row, 1);
        ++row;
    }
    grid->addWidget(m_show, row - 1, 3);
    grid->setColumnStretch(1, 1);

    const QList<QWidget *> order = {m_byDescription, m_description, m_byContactNo, m_contactNo, m_byType,
                                    m_type,          m_country,     m_state,       m_place,     m_show};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frm_Search_AddressBook::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "CODE", "BUSINESS TYPE", "BUSINESS NAME", "PERSON NAME", "CONTACT NO", "PLACE",
                       "STATE", "COUNTRY", "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 1, 2000, 4000, 2000, 2000, 2000, 2000, 2000, 4000, 4000}, 1);
}

void frm_Search_AddressBook::Load_Grid1()
{
    Load_EmptyGrid1();
    AddressBookFind find;
    if (m_byContactNo->isChecked()) {
        find.by = AddressBookFindBy::ContactNo;
        find.pattern = m_contactNo->text();
    } else if (m_byType->isChecked()) {
        find.by = AddressBookFindBy::BusinessType;
        find.pickers = m_pickers->filter();
    } else {
        find.by = AddressBookFindBy::Description;
        find.pattern = m_description->text();
    }
    const AddressBookCheck check = AddressBook_CheckFind(find);
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        if (auto *box = findChild<QWidget *>(check.field))
            box->setFocus();
        return;
    }
    ReadResult<QList<AddressBookRow>> found = ReadResult<QList<AddressBookRow>>::notFound();
    {
        BusyCursor busy;
        found = AddressBook_Search(m_context.db, find);
    }
    if (found.isFailed()) {
        m_context.messages->info(this, found.error());
        return;
    }
    int row = 1;
    for (const AddressBookRow &entry : found.value())
        addResultRow(m_grid, row++, {entry.code, entry.businessType, entry.businessName, entry.personName,
                                     entry.contactNos, entry.place, entry.state, entry.country, entry.createdByOn,
                                     entry.updateByOn});
}

void frm_Search_AddressBook::pickRow(int row)
{
    const QString code = m_grid->textMatrix(row, 2).trimmed();
    const int caller = m_link.SrcAddressBook_Caller;
    if (code.isEmpty() || caller == 0)
        return;
    if (caller == AddressBookLink::kEntryFormWaits)
        m_link.handOver(m_context, code, parentWidget() ? parentWidget()->window() : nullptr);
    close();
}
