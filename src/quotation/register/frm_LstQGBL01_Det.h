#pragma once
#include "app/listing_form.h"
#include "quotation/register/register_form_parts.h"

class QComboBox;
struct TourDayFilter;

// LIST DETAILED QUOTATION: day by day, the hotel nights and vehicle days of
// booked quotations between two tour dates, for all, one lead, one party or
// one kind of line, in bands of their line's start date. Reads only; the
// export writes the grid.
class frm_LstQGBL01_Det : public ListingForm {
    Q_OBJECT
public:
    // Our numbers in the lead and party searches' tables of callers.
    static constexpr int kLeadSearchCaller = 6;
    static constexpr int kPartySearchCaller = 13;

    explicit frm_LstQGBL01_Det(AppContext &context, QWidget *parent = nullptr);

    void Load_AccDesc();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_PartyName();

protected:
    void showRecords() override;
    void layOutGrids() override { Load_EmptyGrid1(); }

private:
    void buildFilters();
    TourDayFilter currentFilter() const;

    register_form::LeadPartyOptions m_options;
    QRadioButton *m_optAccDesc = nullptr;
    QComboBox *m_accDesc = nullptr;
};
