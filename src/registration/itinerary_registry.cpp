#include "registration/itinerary_registry.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_SearchItinerary.h"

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
