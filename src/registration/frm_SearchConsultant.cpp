/*
 * Sets up the shared consultant search for tour consultants and opens it modally, passing the
 * caller number and pick action on to the base class.
 */
#include "registration/frm_SearchConsultant.h"

frm_SearchConsultant::frm_SearchConsultant(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : ConsultantSearchForm(context, kTourConsultants,
                           {"frm_SearchConsultant", "SEARCH CONSULTANT", "CONSULTANT &NAME", kLastCaller}, caller,
                           std::move(onPick), parent)
{
}

frm_SearchConsultant *frm_SearchConsultant::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    // Parented to the asker's whole window; without an asker it has no parent.
    auto *search = new frm_SearchConsultant(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModal(search);
    return search;
}
