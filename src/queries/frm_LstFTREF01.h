#pragma once
#include "app/listing_form.h"
#include "queries/list_ftref01_rows.h"

// LIST OF FUND TRANSFER REFUND BETWEEN DATES: the refunds received from
// parties, of one status, for all parties or the one whose code is typed,
// with their sums per party (Grid2) and per status (Grid3). One read of the
// window fills Grid1 and sums both totals, which Grid2 and Grid3 then show.
class frm_LstFTREF01 : public ListingForm {
    Q_OBJECT
public:
    explicit frm_LstFTREF01(AppContext &context, QWidget *parent = nullptr);

    void Load_Status();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    // False when the read failed: the grids stay as they were.
    bool Load_Grid1();
    void Load_Grid2();
    void Load_Grid3();

protected:
    void showRecords() override;
    void layOutGrids() override;

private:
    DocumentListFilter currentFilter() const;
    list_ftref01::Read m_read; // the totals of the last read
};
