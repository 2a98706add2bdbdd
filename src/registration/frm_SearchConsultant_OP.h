#pragma once
#include "registration/consultant_search_form.h"

// SEARCH CONSULTANT OPERATION: finds an operation consultant by name for the
// form that opened it. Caller numbers: 1 the booking's assignment to an
// operation consultant, 2 the operations log sheet.
class frm_SearchConsultant_OP : public ConsultantSearchForm {
    Q_OBJECT
public:
    static constexpr int kLastCaller = 2;

    frm_SearchConsultant_OP(AppContext &context, int caller = 0, PickHandler onPick = {}, QWidget *parent = nullptr);

    static frm_SearchConsultant_OP *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);
};
