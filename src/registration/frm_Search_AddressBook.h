#pragma once
#include "app/app_context.h"
#include <QDialog>

class AddressBookLink;
class ContactPickers;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VbGrid;

// SEARCH ADDRESS BOOK: finds entries by a description pattern, a contact
// number pattern, or business type and place. A pick hands the entry to the
// entry form while the link's caller number is 1; under 0 (the menu) it does
// nothing, under any other number it only closes the search.
class frm_Search_AddressBook : public QDialog {
    Q_OBJECT
public:
    frm_Search_AddressBook(AppContext &context, AddressBookLink &link, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_Grid1();

private:
    void buildCriteria(QWidget *panel);
    void pickRow(int row);

    AppContext &m_context;
    AddressBookLink &m_link;
    QRadioButton *m_byDescription = nullptr;
    QRadioButton *m_byContactNo = nullptr;
    QRadioButton *m_byType = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_contactNo = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_country = nullptr;
    QComboBox *m_state = nullptr;
    QComboBox *m_place = nullptr;
    ContactPickers *m_pickers = nullptr;
    QPushButton *m_show = nullptr;
    VbGrid *m_grid = nullptr;
};
