#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include "quotation/register/agent_combination.h"
#include "quotation/register/register_form_parts.h"
#include <QDialog>
#include <optional>

class FormToolbar;
class QLabel;
class QLineEdit;
class QPushButton;

// QUOTATION-AGENT COMBINATION: pairs a party (an agent) with a quotation under
// a number of its own; a stored pair is brought up through its search (F4),
// re-paired by saving it with another party or quotation, or deleted.
//
// The combination on the form, the party and the quotation that the look-ups
// found are typed members; the boxes and labels only show them.
class frm_Quot_Agent_Comb : public QDialog {
    Q_OBJECT
public:
    // Our number in the party search's table of callers.
    static constexpr int kPartySearchCaller = 24;

    explicit frm_Quot_Agent_Comb(AppContext &context, QWidget *parent = nullptr);
    ~frm_Quot_Agent_Comb() override;

    void Load_Init(bool newRecord);
    void Show_PartyName();
    void Show_Quotation();
    void Save_Record();
    // Shows the stored combination `docNo` (the form stays on that number).
    void Show_Record(qint64 docNo);
    void Delete_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFields();
    void openSearch();
    void searchParty();
    void searchQuotation();
    register_form::LookUp lookUpParty();
    register_form::LookUp lookUpQuotation();
    void clearQuotation();
    void showQuotation(const CombinationQuotation &quotation);
    void showDocNo();
    CombinationSummary summary() const;

    AppContext &m_context;
    MasterKey m_key;                               // the combination: its number, and whether it is stored
    std::optional<qint64> m_partyCode;             // the party the last look-up found
    std::optional<CombinationQuotation> m_quotation; // the quotation the last look-up found

    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docNo = nullptr;
    QLineEdit *m_partyBox = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
    QLineEdit *m_quotationBox = nullptr;
    QPushButton *m_srcQuotation = nullptr;
    QLabel *m_leadNo = nullptr, *m_itinerary = nullptr, *m_startDate = nullptr, *m_endDate = nullptr,
           *m_duration = nullptr, *m_adult = nullptr, *m_child = nullptr, *m_createdByOn = nullptr,
           *m_updateByOn = nullptr;
};
