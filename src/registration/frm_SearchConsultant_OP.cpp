/*
 * Sets up the shared consultant search for operations consultants. The base class receives the
 * caller number, the highest number in use and the pick action; open builds the form and shows it
 * modally.
 */
#include "registration/frm_SearchConsultant_OP.h"

frm_SearchConsultant_OP::frm_SearchConsultant_OP(AppContext &context, int caller, PickHandler onPick,
                                                 QWidget *parent)
    : ConsultantSearchForm(context, kOpsConsultants,
                           {"frm_SearchConsultant_OP", "SEARCH CONSULTANT OPERATION", "CONSULTANT &OPS", kLastCaller},
                           caller, std::move(onPick), parent)
{
}

frm_SearchConsultant_OP *frm_SearchConsultant_OP::open(AppContext &context, QWidget *asker, int caller,
                                                       PickHandler onPick)
{
    // A null asker is allowed and gives a search without a parent.
    auto *search = new frm_SearchConsultant_OP(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModal(search);
    return search;
}
