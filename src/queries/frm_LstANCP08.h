#pragma once
#include "app/listing_form.h"
#include "queries/list_ancp08_rows.h"

// The two lists of miscellaneous advice notes on parties: which one a form is.
enum class MiscNoteList { Credit, Debit };

// LIST OF ADVICE NOTE CREDIT POSTING - MISC ( ANCP08 ) (frm_LstANCP08) and
// LIST OF ADVICE NOTE DEBIT POSTING - (ANDP08) (frm_LstANDP08): the notes of
// a period, of one status, for all parties or one, with each party's total
// (Grid2).
class frm_LstANCP08 : public ListingForm {
    Q_OBJECT
public:
    frm_LstANCP08(AppContext &context, MiscNoteList which, QWidget *parent = nullptr);

    void Load_Status();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_Grid1();
    void Load_Grid2();

protected:
    void showRecords() override { Load_Grid1(); }
    void layOutGrids() override
    {
        Load_EmptyGrid1();
        Load_EmptyGrid2();
    }

private:
    DocumentListFilter currentFilter() const;

    QString m_code;
    list_ancp08::Read m_read;  // the last list read, its totals with it
};
