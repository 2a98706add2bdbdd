#pragma once
#include "app/listing_form.h"
#include "queries/list_ancp03_rows.h"
#include "app/form_code_list.h"
#include "queries/list_document_rows.h"

// LIST ADVICE NOTE CR POSTING - OTHER ( ANCP03 ): the other-charge advice
// notes of a period by document or tour date, of one status, for all
// suppliers, one supplier or one booking, each with what has been paid to its
// supplier on its booking and the balance still owed.
class frm_LstANCP03 : public ListingForm {
    Q_OBJECT
public:
    // The party search's caller number of this list.
    static constexpr int kPartyCaller = 56;

    explicit frm_LstANCP03(AppContext &context, QWidget *parent = nullptr);

    bool Load_Status();
    void Load_EmptyGrid1();
    void Load_Grid1();

protected:
    void showRecords() override { Load_Grid1(); }
    void layOutGrids() override { Load_EmptyGrid1(); }

private:
    DocumentListFilter currentFilter() const;

    FormCodeList m_balanceCodes{list_ancp03::kBalanceCodes};
};
