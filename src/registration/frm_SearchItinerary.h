#pragma once
#include "app/search_frame.h"
#include "registration/itinerary_search.h"

class QComboBox;

// SEARCH ITINERARY: finds itineraries by name, states, description, places or
// number and hands the chosen number back to the form that asked.
//
// The asking form passes its caller number and what a pick does with the
// number (`onPick`: write it into its field and show that itinerary):
// - kMenuCaller (0, the menu entry): a pick closes the search and writes nowhere;
// - 1 the itinerary header, 2 the quotation, 3 the itinerary import: `onPick`
//   receives the number, then the search closes;
// - any other number: a pick closes the search and hands nothing back.
class frm_SearchItinerary : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = HandBack;
    static constexpr int kMenuCaller = 0;
    static constexpr int kLastCaller = 3;

    frm_SearchItinerary(AppContext &context, int caller = kMenuCaller, PickHandler onPick = {},
                        QWidget *parent = nullptr);

    // Shows the search application-modal over `asker` and returns at once; the
    // hand-back runs on the pick, before the search closes.
    static frm_SearchItinerary *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);

    void Load_Active();
    void Load_EmptyGrid1();
    void Load_Grid1() override;

private:
    QComboBox *m_active = nullptr;
};
