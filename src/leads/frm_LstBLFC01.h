#pragma once
#include "app/listing_form.h"
#include "leads/lead_listing.h"
#include "leads/lead_listing_summary.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// LIST OF BUSINESS LEAD FOR CONSULTANT ( BLFC01 ): every consultant's leads
// between two dates by status, consultant or party, in their status colours,
// with four counts beside them. Reads only; the export writes the detail grid.
class frm_LstBLFC01 : public ListingForm {
    Q_OBJECT
public:
    explicit frm_LstBLFC01(AppContext &context, QWidget *parent = nullptr);

    void Load_LeadStatus();
    void Show_ConsultantName();
    void Load_EmptyGrid1();
    // False when the read failed: every grid stays as it was.
    bool Load_Grid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_EmptyGrid4();
    void Load_EmptyGrid5();
    // Each count grid from its part of the counts the list's read made.
    void Load_Summaries();
    void Load_Grid2(const QList<LeadSummaryRow> &rows);
    void Load_Grid3(const QList<LeadSummaryRow> &rows);
    void Load_Grid4(const QList<LeadSummaryRow> &rows);
    void Load_Grid5(const QList<LeadSummaryRow> &rows);

protected:
    void showRecords() override;
    void layOutGrids() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFilters();
    void styleSummaryGrids();
    void searchConsultant();
    LeadListingFilter currentFilter() const;

    QRadioButton *m_optStatus = nullptr;
    QRadioButton *m_optConsultant = nullptr;
    QRadioButton *m_optParty = nullptr;
    QComboBox *m_status = nullptr;
    QLineEdit *m_consCode = nullptr;
    QPushButton *m_srcCons = nullptr;
    QLabel *m_consName = nullptr;
    QLineEdit *m_partyCode = nullptr;
    LeadSummaries m_counts; // of the leads Load_Grid1 last read
};
