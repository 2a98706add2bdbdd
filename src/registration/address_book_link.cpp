/*
 * Keeps track of the one entry form that a picked entry goes to, and makes one when a pick arrives
 * while none exists.
 */
#include "registration/address_book_link.h"
#include "registration/frm_AddressBook.h"

void AddressBookLink::setEntryForm(frm_AddressBook *form)
{
    m_entry = form;
}

void AddressBookLink::handOver(AppContext &context, const QString &businessCode, QWidget *parent)
{
    // The new form is given this link and must register itself through setEntryForm while it is
    // constructed, since m_entry is used right after and is not set here.
    if (!m_entry)
        m_readied = new frm_AddressBook(context, *this, parent);
    m_entry->receiveCode(businessCode);
}

frm_AddressBook *AddressBookLink::takeReadiedForm()
{
    frm_AddressBook *readied = m_readied.data();
    m_readied.clear();
    return readied;
}
