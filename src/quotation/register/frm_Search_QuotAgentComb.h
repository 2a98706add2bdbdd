#pragma once
#include "app/search_frame.h"

class QLabel;

// SEARCH QUOTATION-AGENT COMBINATION: the stored pairs created between two
// days, for all parties or one, handed back to the combination form: it has
// one caller, so every pick of a row goes to `onPick`, then the search closes.
class frm_Search_QuotAgentComb : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = std::function<void(qint64 combinationNumber)>;
    // Our number in the party search's table of callers.
    static constexpr int kPartySearchCaller = 25;

    frm_Search_QuotAgentComb(AppContext &context, PickHandler onPick, QWidget *parent = nullptr);

    // Shows the search application-modal over `asker` and returns at once.
    static frm_Search_QuotAgentComb *open(AppContext &context, QWidget *asker, PickHandler onPick);

    // Shows the party's name and, when the party exists, lists again.
    void Show_PartyName();
    void Load_EmptyGrid1();
    void Load_Grid1() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void searchParty();

    DateRange m_dates{};
    QRadioButton *m_optAll = nullptr;
    QRadioButton *m_optParty = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
    QPushButton *m_show = nullptr;
};
