#pragma once
#include "app/search_frame.h"

class QComboBox;

// SEARCH QUOTATION: the one quotation picker of the program. Lists the
// quotation headers dated between two days, of a status, and of one lead, one
// party or one number, and hands the chosen number back to the form that asked.
//
// The asking form passes its caller number and what a pick does with the
// number (`onPick`: write it into its own box or label and show that quotation):
// - kMenuCaller (0, the menu entry): a pick does nothing and the search stays open;
// - kQuotationFormCaller to kLastCaller (1 the quotation form, 2 the operations
//   booking, 3 the agent combination, 4 the sales booking): `onPick` receives
//   the number, then the search closes;
// - any other number: a pick closes the search and hands nothing back.
// An empty row never picks anything.
class frm_SearchQuotation : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = HandBack;
    static constexpr int kMenuCaller = 0;
    static constexpr int kQuotationFormCaller = 1;
    static constexpr int kOperationsBookingCaller = 2;
    static constexpr int kAgentCombinationCaller = 3;
    static constexpr int kSalesBookingCaller = 4;
    static constexpr int kLastCaller = 4;
    // Our numbers in the lead and party searches' tables of callers.
    static constexpr int kLeadSearchCaller = 2;
    static constexpr int kPartySearchCaller = 3;

    frm_SearchQuotation(AppContext &context, int caller = kMenuCaller, PickHandler onPick = {},
                        QWidget *parent = nullptr);

    // Shows the search application-modal over `asker` and returns at once; the
    // hand-back runs on the pick, before the search closes.
    static frm_SearchQuotation *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);

    void Load_Status();
    void Load_EmptyGrid1();
    void Load_Grid1() override;

private:
    void buildControls();
    void searchLead();
    void searchParty();

    DateRange m_dates{};
    QComboBox *m_status = nullptr;
    QRadioButton *m_optAll = nullptr;
    QRadioButton *m_optLead = nullptr;
    QRadioButton *m_optParty = nullptr;
    QRadioButton *m_optQuotation = nullptr;
    QLineEdit *m_leadNo = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QLineEdit *m_quotationNo = nullptr;
    QPushButton *m_srcLead = nullptr;
    QPushButton *m_srcParty = nullptr;
    QPushButton *m_show = nullptr;
};
