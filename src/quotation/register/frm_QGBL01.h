#pragma once
#include "app/listing_form.h"
#include "db/outcome.h"
#include "quotation/register/quotation_list.h"
#include "quotation/register/register_form_parts.h"

struct QuotationListFilter;

// LIST OF QUOTATION GENERATED ( QGBL01 ): the quotations made between two
// dates, for all, one lead or one party, with their number per party and in
// all. Reads only; the export writes the list of quotations.
class frm_QGBL01 : public ListingForm {
    Q_OBJECT
public:
    // Our numbers in the lead and party searches' tables of callers.
    static constexpr int kLeadSearchCaller = 3;
    static constexpr int kPartySearchCaller = 4;

    explicit frm_QGBL01(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    // Each answers false when its read failed (its grid then stays empty).
    bool Load_Grid1();
    bool Load_Grid2();
    bool Load_Grid3();
    void Show_PartyName();

protected:
    void showRecords() override;
    void layOutGrids() override;

private:
    void buildFilters();
    QuotationListFilter currentFilter() const;

    register_form::LeadPartyOptions m_options;
    QuotationListRead m_read;  // the last list read, its counts with it
};
