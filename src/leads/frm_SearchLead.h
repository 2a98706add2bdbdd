#pragma once
#include "app/search_frame.h"
#include "leads/lead_role.h"

class QComboBox;
class QLabel;

// SEARCH BUSINESS LEAD: lists the leads the user's role allows by a date range
// and one filter, and hands the chosen lead number back to the form that asked.
//
// The asking form passes its caller number and what a pick does with the
// number (`onPick`: write it into its own box and show that lead):
// - kMenuCaller (0, the menu entry): a pick does nothing and the search stays open;
// - 1 to kLastCaller (1 quotation, 2 quotation search, 3 quotation list, 4 lead
//   entry, 5 operations booking, 6 detailed quotation list, 7 vehicle booking
//   sheet, 8 sales booking): `onPick` receives the number, then the search closes;
// - any other number: a pick closes the search and hands nothing back.
// An empty row never picks anything.
class frm_SearchLead : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = HandBack;
    static constexpr int kMenuCaller = 0;
    static constexpr int kLastCaller = 8;
    // Our number in the consultant search's table of callers.
    static constexpr int kConsultantSearchCaller = 5;

    frm_SearchLead(AppContext &context, int caller = kMenuCaller, PickHandler onPick = {},
                   QWidget *parent = nullptr);

    // Shows the search application-modal over `asker` and returns at once; the
    // hand-back runs on the pick, before the search closes.
    static frm_SearchLead *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);

    bool Load_LeadStatus();  // false when the read failed (and was told)
    void Load_EmptyGrid1();
    void Load_Grid1() override;
    void Show_ConsultantName();
    // Locks the filters of a user without a consultant row.
    void Lock_Cntrl(bool lock);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void applyRole();
    void grantNothing();
    void searchConsultant();

    LeadAccess m_access; // Cons_Role and the user's own code, read at opening

    DateRange m_dates{};
    QRadioButton *m_optStatus = nullptr;
    QRadioButton *m_optConsultant = nullptr;
    QRadioButton *m_optFileNo = nullptr;
    QRadioButton *m_optLeadNo = nullptr;
    QComboBox *m_status = nullptr;
    QLineEdit *m_consCode = nullptr;
    QPushButton *m_srcCons = nullptr;
    QLabel *m_consName = nullptr;
    QLineEdit *m_fileNo = nullptr;
    QLineEdit *m_leadNo = nullptr;
    QPushButton *m_show = nullptr;
};
