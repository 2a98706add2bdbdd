#pragma once
#include "app/listing_form.h"
#include "app/form_code_list.h"

// LIST OF CUSTOMER BOOKED FOR PACKAGED TOUR: the bookings registered or
// touring between two dates with what each amounts to, what its customer paid
// and still owes; the sums per party; the totals of the listed bookings.
class frm_LstCBPT01 : public ListingForm {
    Q_OBJECT
public:
    static constexpr int kPartyCaller = 10;
    explicit frm_LstCBPT01(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();

protected:
    void showRecords() override;
    void layOutGrids() override;

private:
    FormCodeList m_codes{"PTBAL"};
};
