#pragma once
#include "registration/consultant_search_form.h"

// SEARCH CONSULTANT: finds a tour consultant by name for the form that opened it.
// Caller numbers: 1 the lead list, 2 the lead entry, 3 the lead browser, 4 the
// booking balances by consultant, 5 the lead search. Each opener hands its own
// action for the pick, so a pick can only ever reach the form that asked.
class frm_SearchConsultant : public ConsultantSearchForm {
    Q_OBJECT
public:
    static constexpr int kLastCaller = 5;

    frm_SearchConsultant(AppContext &context, int caller = 0, PickHandler onPick = {}, QWidget *parent = nullptr);

    static frm_SearchConsultant *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);
};
