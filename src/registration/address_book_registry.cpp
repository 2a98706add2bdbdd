#include "registration/address_book_registry.h"
#include "registration/address_book_link.h"
#include "registration/frm_AddressBook.h"
#include "registration/frm_LstAddressBook.h"
#include "registration/frm_Search_AddressBook.h"
#include <memory>

void addAddressBookSchema(Schema &schema)
{
    schema.addTable({"M_TBL_ADDRESSBOOK",
                     {col::text("CREATED_BY", 50), col::dateTime("CREATED_ON"), col::bigint("GROUP_CODE"),
                      col::bigint("BUSINESS_CODE"), col::bigint("COUNTRY_CODE"), col::bigint("STATE_CODE"),
                      col::bigint("PLACE_CODE"), col::text("BUSINESS_NAME", 200), col::bigint("BUSINESS_TYPECODE"),
                      col::text("ADDRESS", 500), col::text("CONT_NAME", 200), col::text("MOBILE_NOS", 200),
                      col::text("EMAIL_ADDRESS", 500), col::text("WEBSITE_ADD", 500), col::text("FB_URL", 200),
                      col::text("REMARKS", 800), col::text("UPDATE_BY", 50), col::dateTime("UPDATE_ON")},
                     {"BUSINESS_CODE"}});
    // The lists and the mailing join each entry to its masters by these codes.
    schema.addIndex({"IX_ADDRESSBOOK_GROUP", "M_TBL_ADDRESSBOOK", {"GROUP_CODE"}, false});
    schema.addIndex({"IX_ADDRESSBOOK_TYPE", "M_TBL_ADDRESSBOOK", {"BUSINESS_TYPECODE"}, false});
    schema.addIndex(
        {"IX_ADDRESSBOOK_PLACE", "M_TBL_ADDRESSBOOK", {"COUNTRY_CODE", "STATE_CODE", "PLACE_CODE"}, false});
}

void addAddressBookForms(FormTable &forms)
{
    // One link for the whole run: the search's caller number and the entry form
    // that a pick fills.
    auto link = std::make_shared<AddressBookLink>();
    forms.insert("frm_AddressBook", {[link](AppContext &c, QWidget *p) -> QWidget * {
                                         // An entry handed over by the list waits in a form made for it.
                                         if (frm_AddressBook *readied = link->takeReadiedForm())
                                             return readied;
                                         return new frm_AddressBook(c, *link, p);
                                     },
                                     false});
    forms.insert("frm_Search_AddressBook", {[link](AppContext &c, QWidget *p) -> QWidget * {
                                                // From the menu a pick only shows entries.
                                                link->SrcAddressBook_Caller = 0;
                                                return new frm_Search_AddressBook(c, *link, p);
                                            },
                                            false});
    forms.insert("frm_LstAddressBook", {[link](AppContext &c, QWidget *p) -> QWidget * {
                                            return new frm_LstAddressBook(c, *link, p);
                                        },
                                        false});
}
