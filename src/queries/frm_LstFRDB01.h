#pragma once
#include "app/listing_form.h"

// LIST OF FUND RECEIVE AGAINST CBPT: the money received between two dates,
// for all, one party, one booking or one bank paid into, with its totals per
// party, per bank and over the selection.
class frm_LstFRDB01 : public ListingForm {
    Q_OBJECT
public:
    explicit frm_LstFRDB01(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_EmptyGrid4();

protected:
    void showRecords() override;
    void layOutGrids() override;
};
