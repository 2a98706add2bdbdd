#pragma once
#include "app/search_frame.h"
#include "registration/party_search.h"

// SEARCH PARTY DETAILS: the one party picker of the program.
//
// The form that asks passes its caller number and what a pick does with the
// chosen code (`onPick`: write the code into its box and run its lookup), so
// the search knows nothing of the forms that use it:
// - caller 0 (the menu entry): a pick does nothing and the search stays open;
// - callers 1 to kLastPartyCaller, the single window service search's
//   customer and vendor (54, 55), the other-charge note list (56) and the
//   vehicle advice-note list (kVehicleNoteListCaller): `onPick` receives the
//   code, then the search closes;
// - any other number: a pick closes the search and hands nothing back.
class frm_Search_Party : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = HandBack;
    static constexpr int kLastPartyCaller = 48;
    static constexpr int kVehicleNoteListCaller = 57;
    // Whether a pick hands the code back to this caller.
    static bool answers(int caller);

    frm_Search_Party(AppContext &context, int caller = 0, PickHandler onPick = {}, QWidget *parent = nullptr);

    // Shows the search application-modal over `asker` and returns at once; the
    // hand-back runs on the pick, before the search closes.
    static frm_Search_Party *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);

    void Load_EmptyGrid1();
    void Load_Grid1() override;
};
