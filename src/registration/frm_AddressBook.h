#pragma once
#include "app/app_context.h"
#include "db/read_result.h"
#include "masters/master_common.h"
#include "registration/address_book_record.h"
#include <QDialog>

class AddressBookLink;
struct StoredAddressBookEntry;
class ContactPickers;
class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// MAINTAIN ADDRESS BOOK: records a business contact under a group or meeting,
// a business type, country, state and place, and edits it again. Stored
// entries come from the address book search (its own "Search Record") or from
// the address book list.
class frm_AddressBook : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGroupSearchCaller = 1;

    frm_AddressBook(AppContext &context, AddressBookLink &link, QWidget *parent = nullptr);
    ~frm_AddressBook() override;

    // Clears the form: true begins a new entry, false readies it for an entry
    // about to be shown. The pickers keep their choice.
    void Load_Init(bool newEntry);
    void Save_Record();
    // Shows the entry whose number the form holds.
    void Show_Record();
    void Show_GroupMeetName();
    // The search's or the list's hand-over: shows the picked entry.
    void receiveCode(const QString &businessCode);

private:
    void buildFields();
    void openSearch();
    void openGroupSearch();
    ReadResult<QString> showGroup();
    AddressBookRecord gathered() const;
    void showEntry(const StoredAddressBookEntry &entry);

    AppContext &m_context;
    AddressBookLink &m_link;
    // The entry the form works on, and whether it was shown: an entry that
    // could not be shown is never saved over.
    MasterKey m_key;
    bool m_shown = false;
    FormToolbar *m_toolbar = nullptr;
    ContactPickers *m_pickers = nullptr;
    QLabel *m_code = nullptr;
    QLineEdit *m_groupCode = nullptr;
    QLabel *m_groupName = nullptr;
    QLineEdit *m_businessName = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_country = nullptr;
    QComboBox *m_state = nullptr;
    QComboBox *m_place = nullptr;
    QLineEdit *m_personName = nullptr;
    QLineEdit *m_contactNos = nullptr;
    QLineEdit *m_email = nullptr;
    QLineEdit *m_website = nullptr;
    QLineEdit *m_facebook = nullptr;
    QLineEdit *m_address = nullptr;
    QPlainTextEdit *m_remarks = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
};
