#pragma once
#include "app/search_criterion.h"
#include "registration/address_book_find.h"
#include "registration/contact_pickers.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct AppContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class VbGrid;

// Pieces the address book search and list share (and tickOptionOnFocus,
// from app/search_criterion.h).

// Writes one result row: its running number in column 1, then `cells` from
// column 2 on, and adds the blank row that always stays last.
void addResultRow(VbGrid *grid, int row, const QStringList &cells);

// The options the search and the list both offer: by description (txt_Desc,
// with its hint), by contact number (txt_ContNO), and by business type with
// country, state and place. Enter in a box runs the search.
struct AddressBookCriteria {
    QRadioButton *byDescription = nullptr, *byContactNo = nullptr, *byType = nullptr;
    QLineEdit *description = nullptr, *contactNo = nullptr;
    QLabel *hint = nullptr;
    QComboBox *type = nullptr, *country = nullptr, *state = nullptr, *place = nullptr;
    ContactPickers *pickers = nullptr;

    // The find of the option that is on; by description when none of these is.
    AddressBookFind find() const;
};
AddressBookCriteria makeAddressBookCriteria(AppContext &context, QWidget *form, QWidget *panel,
                                            PickerFlavour flavour, std::function<void()> search);

// Checks `find`; a refusal is shown on `form`, the focus put on its box.
bool acceptAddressBookFind(AppContext &context, QWidget *form, const AddressBookFind &find);

// Checks `find` and reads its entries with `read`. A refusal (with the focus
// put on its box) or a failed read is shown on `form` and gives nothing.
using AddressBookRead = ReadResult<QList<AddressBookRow>> (*)(QSqlDatabase db, const AddressBookFind &find);
std::optional<QList<AddressBookRow>> readAddressBook(AppContext &context, QWidget *form, const AddressBookFind &find,
                                                     AddressBookRead read);
