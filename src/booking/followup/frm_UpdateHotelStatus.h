#pragma once
#include "app/app_context.h"
#include "booking/followup/hotel_status.h"
#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class FormToolbar;
class VbGrid;

// UPDATE HOTEL STATUS: the hotel lines of booked quotations by check-in day,
// with either a hotel status or one booking, in their status colours. The
// user's click or move on a data row picks its line for the update dialog;
// a reload or an export never changes the pick.
class frm_UpdateHotelStatus : public QWidget {
    Q_OBJECT
public:
    explicit frm_UpdateHotelStatus(AppContext &context, QWidget *parent = nullptr);
    ~frm_UpdateHotelStatus() override;

    void Load_HotelStatus();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Exp_Xls();

    // The line of the row picked last; nothing before the first pick.
    std::optional<HotelLineKey> pickedLine() const { return m_picked; }

private:
    void buildControls();
    void pickRow(int row);
    void openStatusDialog();

    AppContext &m_context;
    std::optional<HotelLineKey> m_picked;
    bool m_filling = false;  // the grid is being refilled: its current cell moves on its own
    FormToolbar *m_toolbar = nullptr;
    QDateEdit *m_fromDate = nullptr, *m_toDate = nullptr;
    QRadioButton *m_optStatus = nullptr, *m_optBooking = nullptr;
    QComboBox *m_status = nullptr;
    QLineEdit *m_bookingNo = nullptr;
    QLabel *m_quoteLabel = nullptr, *m_bookingLabel = nullptr, *m_lineLabel = nullptr;
    VbGrid *m_grid = nullptr;
};
