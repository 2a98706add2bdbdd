#pragma once
#include "app/search_frame.h"
#include "registration/address_book_form_parts.h"

class AddressBookLink;

// SEARCH ADDRESS BOOK: finds entries by a description pattern, a contact
// number pattern, or business type and place. A pick hands the entry to the
// entry form while the link's caller number is 1; under 0 (the menu) it does
// nothing, under any other number it only closes the search.
class frm_Search_AddressBook : public SearchFrame {
    Q_OBJECT
public:
    frm_Search_AddressBook(AppContext &context, AddressBookLink &link, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_Grid1() override;

protected:
    int pickCaller() const override;

private:
    void buildCriteria();

    AddressBookLink &m_link;
    AddressBookCriteria m_criteria;
};
