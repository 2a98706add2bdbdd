#pragma once
#include "app/listing_form.h"
#include "app/form_code_list.h"

// List of Hotel Booked Between Dates: the hotel stays checking in between two
// dates, for all, one supplier, one booking or one quotation, with room-nights,
// paid amounts and balances, and their totals.
class frm_LstHotelBookedBetwenDates : public ListingForm {
    Q_OBJECT
public:
    static constexpr int kPartyCaller = 45;
    explicit frm_LstHotelBookedBetwenDates(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();

protected:
    void showRecords() override;
    void layOutGrids() override;

private:
    FormCodeList m_codes{"ANCPBAL1"};
};
