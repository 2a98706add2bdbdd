/*
 * Builds the address book search window, fills its list and passes a picked entry on. The
 * constructor makes the criteria, sets the pick rule, loads the first pickers and starts on the
 * description search. Load_Grid1 then reads the matching entries and rebuilds the list from them,
 * and a pick sends the code in the entry's row through the shared link to the entry form. The
 * caller number lives in that link, not in the window, so what a pick does can change while the
 * search is open.
 */
#include "registration/frm_Search_AddressBook.h"
#include "app/vb_grid.h"
#include "registration/address_book_find.h"
#include "registration/address_book_form_parts.h"
#include "registration/address_book_link.h"
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A pick under the menu does nothing; the waiting entry form (1) gets the entry.
const SearchCallers kCallersSearchAddressBook{{0, 0, SearchPick::Ignore},
                             {AddressBookLink::kEntryFormWaits, AddressBookLink::kEntryFormWaits, SearchPick::HandBack}};
// Counts the blank heading as column 0, so SLNO is 1 and CODE is 2. It has to move together with
// the headings in Load_EmptyGrid1, or a pick would hand over the wrong cell.
constexpr int kCodeColumnSearchAddressBook = 2;

} // namespace

frm_Search_AddressBook::frm_Search_AddressBook(AppContext &context, AddressBookLink &link, QWidget *parent)
    : SearchFrame(context, "frm_Search_AddressBook", "SEARCH ADDRESS BOOK", parent), m_link(link)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // Has to come first: the lines below use the pickers and options that it puts into m_criteria.
    buildCriteria();
    // The caller given here is a fixed 0, since pickCaller() supplies the link's number. The
    // parent's window is looked up when the pick comes, and is null for a search without a parent.
    setPickRule({kCodeColumnSearchAddressBook, kCallersSearchAddressBook, 0, [this](const QString &code) {
                     m_link.handOver(m_context, code, parentWidget() ? parentWidget()->window() : nullptr);
                 }});

    // Countries are read only after the business types have loaded, so one failed read is not
    // followed by a second.
    if (m_criteria.pickers->Load_BusinessType())
        m_criteria.pickers->Load_Country();
    Load_EmptyGrid1();
    m_criteria.byDescription->setChecked(true);
    m_criteria.byDescription->setFocus();
}

void frm_Search_AddressBook::buildCriteria()
{
    QGridLayout *grid = m_filterGrid;
    m_criteria = makeAddressBookCriteria(m_context, this, m_filters, PickerFlavour::Search, [this] { Load_Grid1(); });
    m_criteria.hint->setObjectName("Label1");
    groupOptions({m_criteria.byDescription, m_criteria.byContactNo, m_criteria.byType});
    QPushButton *show = makeShowButton(m_filters);

    grid->addWidget(m_criteria.byDescription, 0, 0);
    grid->addWidget(m_criteria.description, 0, 1);
    grid->addWidget(m_criteria.hint, 0, 2, 1, 2);
    grid->addWidget(m_criteria.byContactNo, 1, 0);
    grid->addWidget(m_criteria.contactNo, 1, 1);
    grid->addWidget(m_criteria.byType, 2, 0);
    grid->addWidget(m_criteria.type, 2, 1);
    int row = 3;
    for (const auto &[caption, picker] : {std::pair{"COUNTR&Y", m_criteria.country},
                                          std::pair{"STAT&E", m_criteria.state}, std::pair{"&PLACE", m_criteria.place}}) {
        auto *label = new QLabel(caption, m_filters);
        label->setBuddy(picker);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(picker, row, 1);
        ++row;
    }
    // The three pickers fill rows 3 to 5 and leave `row` at 6, so Show lands in row 5, beside the
    // place.
    grid->addWidget(show, row - 1, 3);
    grid->setColumnStretch(1, 1);

    finishFrame(1000, 600);
    chainTabs({m_criteria.byDescription, m_criteria.description, m_criteria.byContactNo, m_criteria.contactNo,
               m_criteria.byType, m_criteria.type, m_criteria.country, m_criteria.state, m_criteria.place, show,
               m_grid});
}

// The link's caller number as it stands when the pick comes.
int frm_Search_AddressBook::pickCaller() const { return m_link.SrcAddressBook_Caller; }

void frm_Search_AddressBook::Load_EmptyGrid1()
{
    // CODE is given a width of 1 against 800 for SLNO: it takes next to no room, yet its cell
    // still holds the code that a pick needs.
    m_grid->setLayout({"", "SLNO", "CODE", "BUSINESS TYPE", "BUSINESS NAME", "PERSON NAME", "CONTACT NO", "PLACE",
                       "STATE", "COUNTRY", "CREATED BY - ON", "UPDATE BY - ON"},
                      {120, 800, 1, 2000, 4000, 2000, 2000, 2000, 2000, 2000, 4000, 4000}, 1);
}

void frm_Search_AddressBook::Load_Grid1()
{
    const std::optional<QList<AddressBookRow>> found =
        readAddressBook(m_context, this, m_criteria.find(), AddressBook_Search);
    // A search refused or a read that failed leaves the list shown.
    if (!found)
        return;
    Load_EmptyGrid1();
    int row = 1;
    for (const AddressBookRow &entry : *found)
        addResultRow(m_grid, row++, {entry.code, entry.businessType, entry.businessName, entry.personName,
                                     entry.contactNos, entry.place, entry.state, entry.country, entry.createdByOn,
                                     entry.updateByOn});
}
