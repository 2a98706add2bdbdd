#pragma once
#include "app/search_frame.h"
#include "postings/bulk/bulk_setup.h"

class QComboBox;
class QLabel;

// The search of stored bulk postings (frm_Search_FTCR01, frm_Search_FRDB01):
// rows of one status and a date range, for every party or one; a pick hands
// the row's number to the bulk posting form, which shows the batch.
class frm_Search_BulkPosting : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = std::function<void(qint64 number)>;
    frm_Search_BulkPosting(AppContext &context, const BulkSetup &setup, QWidget *parent, PickHandler onPick);

    void Load_Status();
    void Load_EmptyGrid1();
    void Load_Grid1() override;
    void Show_PartyName();

private:
    void buildControls();

    const BulkSetup &m_setup;
    DateRange m_dates{};
    QComboBox *m_status = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_byParty = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QLabel *m_partyName = nullptr;
};
