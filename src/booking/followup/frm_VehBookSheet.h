#pragma once
#include "app/app_context.h"
#include "booking/followup/vehicle_sheet.h"
#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class FormToolbar;
class VbGrid;

// VEHICLE BOOKING SHEET: the sheets whose booking or update date falls in a
// range, all or one bill-to party's, one vendor's or those of one booking's
// lead. Opens the entry form for a new sheet or for the sheet clicked last.
class frm_VehBookSheet : public QWidget {
    Q_OBJECT
public:
    explicit frm_VehBookSheet(AppContext &context, QWidget *parent = nullptr);
    ~frm_VehBookSheet() override;

    void Load_SrcBy();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_BillPartyName();
    void Show_VenPartyName();
    void Exp_Xls();

    // The number of the sheet clicked last; nothing before the first click
    // or after a click on a row without one.
    std::optional<qint64> pickedSheet() const { return m_picked; }
    // After the entry form saves: both dates on its booking date, all sheets, reloaded.
    void showSavedOn(const QDate &bookingDate);

private:
    void buildControls();
    void pickRow(int row);
    void openEntry(bool edit);

    AppContext &m_context;
    std::optional<qint64> m_picked;
    FormToolbar *m_toolbar = nullptr;
    QDateEdit *m_fromDate = nullptr, *m_toDate = nullptr;
    QComboBox *m_srcBy = nullptr;
    QRadioButton *m_optAll = nullptr, *m_optBillTo = nullptr, *m_optVendor = nullptr, *m_optBooking = nullptr;
    QLineEdit *m_billToCode = nullptr, *m_vendorCode = nullptr, *m_bookingNo = nullptr;
    QLabel *m_billToName = nullptr, *m_vendorName = nullptr, *m_pickedLabel = nullptr;
    VbGrid *m_grid = nullptr;
};
