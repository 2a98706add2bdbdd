/*
 * Fills the form table with a factory for each registration form, keyed by the form's name. A form
 * is built only when its factory is called with the application context and a parent widget. Most
 * factories stand alone, but those of the address book entry, search and list share one link
 * object through which they pass state to each other.
 */
#include "registration/registration_form_registry.h"
#include "registration/address_book_link.h"
#include "registration/frm_AddressBook.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_LstAddressBook.h"
#include "registration/frm_LstPartyRegd.h"
#include "registration/frm_Party.h"
#include "registration/frm_RegdConsultant.h"
#include "registration/frm_Regd_Consultant_OP.h"
#include "registration/frm_SearchItinerary.h"
#include "registration/frm_Search_AddressBook.h"
#include "registration/frm_Search_Party.h"
#include "registration/frm_SendBulkEmail.h"
#include <memory>

namespace {

// The itinerary entry form and the itinerary search. The search takes its caller as an argument,
// so no state is shared between these factories.
void addItineraryForms(FormTable &forms)
{
    forms.insert("frm_Itinerary_Header",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Itinerary_Header(c, p); }, false});
    // From the menu the search only looks itineraries up: a pick writes nowhere.
    forms.insert("frm_SearchItinerary", {[](AppContext &c, QWidget *p) -> QWidget * {
                                             return new frm_SearchItinerary(c, frm_SearchItinerary::kMenuCaller, {}, p);
                                         },
                                         false});
}

// The operation consultants' form and the party registration list; neither needs more than the
// context and the parent.
void addRegistrationExtrasForms(FormTable &forms)
{
    forms.insert("frm_Regd_Consultant_OP",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Regd_Consultant_OP(c, p); }, false});
    forms.insert("frm_LstPartyRegd",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstPartyRegd(c, p); }, false});
}

// The entry, search and list factories each capture the shared pointer by value, so the link lives
// as long as any of them does. The forms are given the object itself, not the pointer, so the
// factories have to outlive forms that still use it. The bulk e-mail form takes no part in this.
void addAddressBookForms(FormTable &forms)
{
    // One link for the whole run: the search's caller number and the entry form
    // that a pick fills.
    auto link = std::make_shared<AddressBookLink>();
    forms.insert("frm_AddressBook", {[link](AppContext &c, QWidget *p) -> QWidget * {
                                         // An entry handed over by the list waits in a form made for it.
                                         if (frm_AddressBook *readied = link->takeReadiedForm())
                                             return readied;
                                         // Reached only when no form is waiting. A readied form is
                                         // returned as it was made, so the context and parent of
                                         // this call do not apply to it.
                                         return new frm_AddressBook(c, *link, p);
                                     },
                                     false});
    forms.insert("frm_Search_AddressBook", {[link](AppContext &c, QWidget *p) -> QWidget * {
                                                // From the menu a pick only shows entries.
                                                link->SrcAddressBook_Caller = 0;
                                                // The caller number is reset before the form is
                                                // made, since the shared link may still hold the
                                                // number of an earlier search.
                                                return new frm_Search_AddressBook(c, *link, p);
                                            },
                                            false});
    forms.insert("frm_LstAddressBook", {[link](AppContext &c, QWidget *p) -> QWidget * {
                                            // The list gets the same link as the entry form, which
                                            // is how an entry readied there reaches the factory of
                                            // frm_AddressBook.
                                            return new frm_LstAddressBook(c, *link, p);
                                        },
                                        false});
    forms.insert("frm_SendBulkEmail",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_SendBulkEmail(c, p); }, false});
}

} // namespace

// The single entry point: it adds the party and consultant forms itself and leaves the rest to the
// three helpers above.
void addRegistrationForms(FormTable &forms)
{
    forms.insert("frm_Party", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Party(c, p); }, false});
    // From the menu the search only looks parties up (caller 0).
    forms.insert("frm_Search_Party",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Search_Party(c, 0, {}, p); }, false});
    forms.insert("frm_RegdConsultant",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_RegdConsultant(c, p); }, false});
    addItineraryForms(forms);
    addRegistrationExtrasForms(forms);
    addAddressBookForms(forms);
}
