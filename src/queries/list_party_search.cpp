/*
 * Wires a list's party box to the party search; the stored function keeps a pointer to the
 * context, which must outlive it.
 */
#include "queries/list_party_search.h"
#include "registration/frm_Search_Party.h"

ListingPartyBox listPartyBox(AppContext &context, int caller)
{
    ListingPartyBox party;
    party.searchCaller = caller;
    AppContext *shared = &context;
    party.search = [shared](QWidget *asker, int number, const ListingPartyPick &onPick) {
        frm_Search_Party::open(*shared, asker, number, onPick);
    };
    return party;
}
