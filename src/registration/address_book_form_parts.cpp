/*
 * Builds the search controls shared by the address book's search and list forms, and carries a
 * request from them to the database and back. makeAddressBookCriteria creates the controls, find()
 * turns their state into an AddressBookFind, and readAddressBook checks that request before
 * running the read function it is given. A refusal and a failed read both end as a message on the
 * form and an empty optional, so a caller can tell them from a read that simply found no entries.
 */
#include "registration/address_book_form_parts.h"
#include "app/check_refusal.h"
#include "app/app_context.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/search_criterion.h"
#include "app/vb_grid.h"
#include "registration/address_book_record.h"
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// `row` is both the grid row written and the number shown, so it has to be the blank last row.
// With row 3 and thirteen cells, column 1 gets "3" and columns 2 to 14 get the cells; addRow then
// puts a new blank row below.
void addResultRow(VbGrid *grid, int row, const QStringList &cells)
{
    grid->setTextMatrix(row, 1, QString::number(row));
    for (int i = 0; i < cells.size(); ++i)
        grid->setTextMatrix(row, i + 2, cells[i]);
    grid->addRow();
}

AddressBookFind AddressBookCriteria::find() const
{
    AddressBookFind find;
    if (byContactNo->isChecked()) {
        find.by = AddressBookFindBy::ContactNo;
        find.pattern = contactNo->text();
    } else if (byType->isChecked()) {
        // Only the pickers are filled here; the pattern stays empty, just as the pickers stay
        // untouched for the other two options.
        find.by = AddressBookFindBy::BusinessType;
        find.pickers = pickers->filter();
    } else {
        find.by = AddressBookFindBy::Description;
        find.pattern = description->text();
    }
    return find;
}

AddressBookCriteria makeAddressBookCriteria(AppContext &context, QWidget *form, QWidget *panel,
                                            PickerFlavour flavour, std::function<void()> search)
{
    AddressBookCriteria criteria;
    const SearchCriterion description =
        makeSearchCriterion(panel, "Option1", "SEARCH BY &DESCRIPTION", "txt_Desc", search);
    const SearchCriterion contactNo = makeSearchCriterion(panel, "Option2", "SEARCH BY CONTACT &NO", "txt_ContNO", search);
    criteria.byDescription = description.option;
    criteria.description = description.box;
    criteria.byContactNo = contactNo.option;
    criteria.contactNo = contactNo.box;
    for (QLineEdit *box : {criteria.description, criteria.contactNo})
        box->setMaxLength(addressbook_limits::kPatternBox);
    installKeyFilter(criteria.description, KeyFilterKind::UpperCase);
    criteria.hint = new QLabel("eg : %Country%State%Place%Business%Name%", panel);

    criteria.byType = new QRadioButton("SEARCH BY BUSINESS TYPE", panel);
    criteria.byType->setObjectName("Option3");
    criteria.type = ContactPickers::makePicker(panel, "Cmb_BusinessType");
    criteria.country = ContactPickers::makePicker(panel, "Cmb_Country");
    criteria.state = ContactPickers::makePicker(panel, "Cmb_State");
    criteria.place = ContactPickers::makePicker(panel, "Cmb_Place");
    criteria.pickers = new ContactPickers(context, flavour,
                                          {criteria.type, criteria.country, criteria.state, criteria.place}, form);
    tickOptionOnFocus(criteria.type, criteria.byType);
    // The lambda below takes copies of these two pointers, because `criteria` is a local returned
    // by value and a reference to it would dangle once this function ends.
    QRadioButton *byType = criteria.byType;
    QComboBox *type = criteria.type;
    QObject::connect(byType, &QRadioButton::clicked, type, [byType, type] {
        if (byType->isChecked())
            type->setFocus();
    });
    return criteria;
}

bool acceptAddressBookFind(AppContext &context, QWidget *form, const AddressBookFind &find)
{
    const AddressBookCheck check = AddressBook_CheckFind(find);
    if (check.ok())
        return true;
    context.messages->info(form, check.message);
    focusNamed(form, check.field);
    return false;
}

std::optional<QList<AddressBookRow>> readAddressBook(AppContext &context, QWidget *form, const AddressBookFind &find,
                                                     AddressBookRead read)
{
    if (!acceptAddressBookFind(context, form, find))
        return std::nullopt;
    // Reached only after the check has passed, so a refused pattern never costs a query.
    const ReadResult<QList<AddressBookRow>> found = whileBusy([&] { return read(context.db, find); });
    if (found.isFailed()) {
        context.messages->info(form, found.error());
        return std::nullopt;
    }
    return found.value();
}
