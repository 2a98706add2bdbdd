#pragma once
#include "app/app_context.h"
#include <QPointer>
#include <QString>

class frm_AddressBook;
class QWidget;

// What the address book forms share while the program runs: the caller number
// of the search and the list, and the entry form that their pick fills.
class AddressBookLink {
public:
    // 1 while the entry form waits for a pick: set by the entry form's search
    // button, set back to 0 only by the menu's search; a pick keeps it.
    int SrcAddressBook_Caller = 0;
    static constexpr int kEntryFormWaits = 1;

    // The entry form says it exists (and no longer does when it is destroyed).
    void setEntryForm(frm_AddressBook *form);

    // Hands a picked entry to the entry form. When none exists, one is made over
    // `parent` without being shown; it shows the entry and waits for the next
    // opening from the menu.
    void handOver(AppContext &context, const QString &businessCode, QWidget *parent);

    // The form readied by a hand-over, given out once; null when none waits.
    frm_AddressBook *takeReadiedForm();

private:
    QPointer<frm_AddressBook> m_entry;
    QPointer<frm_AddressBook> m_readied;
};
