#pragma once
#include "app/app_context.h"
#include "registration/address_book_form_parts.h"
#include <QWidget>

class AddressBookLink;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VbGrid;

// LIST ADDRESS BOOK DETAILS: the entries by description, contact number,
// business type and place, or group, exported as a spreadsheet file. A pick
// hands the entry to the entry form while the link's caller number is 1 (the
// entry form is readied for the next opening when it is not open); either way
// the list then closes. Reads only.
class frm_LstAddressBook : public QWidget {
    Q_OBJECT
public:
    frm_LstAddressBook(AppContext &context, AddressBookLink &link, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    // False when the list was refused or its read failed: the one shown stays.
    bool Load_Grid1();
    // Shows the name of the group whose code is typed and, when there is one,
    // loads the grid by the option chosen.
    void Show_GroupName();
    void Exp_Xls();

private:
    void buildFilters(QWidget *panel);
    void openGroupSearch();
    void pickRow(int row);

    AppContext &m_context;
    AddressBookLink &m_link;
    AddressBookCriteria m_criteria;
    QRadioButton *m_byGroup = nullptr;
    QLineEdit *m_groupCode = nullptr;
    QLabel *m_groupName = nullptr;
    QPushButton *m_groupSearch = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_export = nullptr;
    VbGrid *m_grid = nullptr;
};
