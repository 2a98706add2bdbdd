#pragma once
#include "app/search_frame.h"
#include "quotation/quotation_grids.h"

class QComboBox;

// SEARCH CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 ): lists the bookings of a
// range of registration or tour days with one filter, and hands the picked
// booking number back to the form that asked.
//
// The asking form passes its caller number and what a pick does with the
// number (`onPick`: write it where that form keeps it and show the booking):
// - kMenuCaller (0, the menu entry): a pick does nothing and the search stays open;
// - 1 to kLastCaller (1 operations booking, 2 feedback, 3 hotel-status
//   follow-up, 4 tax invoice, 5 proforma invoice, 6 change of bill-to party,
//   7 booking-status update, 8 operations consultant, 9 sales booking):
//   `onPick` receives the number, then the search closes;
// - any other number: a pick closes the search and hands nothing back.
// An empty row never picks anything.
class frm_SearchCBPT01 : public SearchFrame {
    Q_OBJECT
public:
    using PickHandler = std::function<void(qint64 bookingNumber)>;
    static constexpr int kMenuCaller = 0;
    static constexpr int kLastCaller = 9;
    // Our number in the party search's table of callers.
    static constexpr int kPartySearchCaller = 26;

    frm_SearchCBPT01(AppContext &context, int caller = kMenuCaller, PickHandler onPick = {},
                     QWidget *parent = nullptr);

    // Shows the search application-modal over `asker` and returns at once; the
    // hand-back runs on the pick, before the search closes.
    static frm_SearchCBPT01 *open(AppContext &context, QWidget *asker, int caller, PickHandler onPick);

    void Load_EmptyGrid1();
    void Load_SrcBy();
    void Load_Grid1() override;

private:
    void buildControls();
    void searchParty();
    void showGrid(const GridRows &records);

    QComboBox *m_srcBy = nullptr;
    DateRange m_dates{};
    QRadioButton *m_optAll = nullptr, *m_optParty = nullptr, *m_optBooking = nullptr, *m_optQuotation = nullptr,
                 *m_optFileNo = nullptr;
    QLineEdit *m_partyCode = nullptr, *m_bookingNo = nullptr, *m_quotationNo = nullptr, *m_fileNo = nullptr;
    QPushButton *m_show = nullptr, *m_srcParty = nullptr;
};
