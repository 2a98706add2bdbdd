#pragma once
#include "app/search_frame.h"

class QComboBox;
class QLabel;

// SEARCH SINGLE WINDOW SERVICES: lists the services by a date range on the
// document or tour date, the service type and the status, for all parties,
// one customer or one vendor. It only reads and hands nothing back.
class frm_Search_SWS_ANDPANCP08 : public SearchFrame {
    Q_OBJECT
public:
    explicit frm_Search_SWS_ANDPANCP08(AppContext &context, QWidget *parent = nullptr);

    void Load_SrcBy();
    bool Load_ServFor();  // false when the read failed (and was told)
    void Load_DocStatus();
    void Load_EmptyGrid1();
    void Load_Grid1() override;
    void Show_PartyName();
    void Show_VendorName();

private:
    void buildControls();
    void searchParty(int caller, QLineEdit *code, void (frm_Search_SWS_ANDPANCP08::*lookup)());

    QComboBox *m_srcBy = nullptr;
    DateRange m_dates{};
    QComboBox *m_servFor = nullptr;
    QComboBox *m_status = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_byCustomer = nullptr;
    QRadioButton *m_byVendor = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
    QLineEdit *m_venCode = nullptr;
    QPushButton *m_srcVendor = nullptr;
    QLabel *m_venName = nullptr;
    QPushButton *m_show = nullptr;
};
