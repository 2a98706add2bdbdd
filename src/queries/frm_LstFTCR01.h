#pragma once
#include "app/listing_form.h"

// LIST OF PAYMENTS TO PARTY: the payments between two dates, for all or one
// party, with their totals per party and per status.
class frm_LstFTCR01 : public ListingForm {
    Q_OBJECT
public:
    explicit frm_LstFTCR01(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();

protected:
    void showRecords() override;
    void layOutGrids() override;
};
