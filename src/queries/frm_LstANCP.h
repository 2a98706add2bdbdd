#pragma once
#include "app/listing_form.h"
#include "app/form_code_list.h"

// The advice-note lists: the hotel notes (frm_LstANCP01) and the vehicle
// notes (frm_LstANCP02) between two dates, for all, one supplier or one
// booking, each with what its supplier has been paid on the booking and is
// still owed.
class AdviceNoteList : public ListingForm {
    Q_OBJECT
public:
    void Load_EmptyGrid1();

protected:
    enum class Kind { Hotel, Vehicle };
    AdviceNoteList(AppContext &context, Kind kind, QWidget *parent);
    void showRecords() override;
    void layOutGrids() override { Load_EmptyGrid1(); }

private:
    Kind m_kind;
    FormCodeList m_codes;  // "ANCPBAL1" or "ANCPBAL2"
};

class frm_LstANCP01 : public AdviceNoteList {
    Q_OBJECT
public:
    static constexpr int kPartyCaller = 11;
    explicit frm_LstANCP01(AppContext &context, QWidget *parent = nullptr);
};

class frm_LstANCP02 : public AdviceNoteList {
    Q_OBJECT
public:
    explicit frm_LstANCP02(AppContext &context, QWidget *parent = nullptr);
};
