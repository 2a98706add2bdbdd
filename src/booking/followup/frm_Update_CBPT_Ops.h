#pragma once
#include "app/app_context.h"
#include "booking/followup/followup_reads.h"
#include "booking/followup/ops_log_sheet.h"
#include <QList>
#include <QWidget>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class FormToolbar;
class VbGrid;

// CBPT LOG SHEET FOR OPERATION TEAM: the bookings assigned to operations
// consultants in a range of days, in their status colours, with their counts
// per consultant and status and per status. A click on a row picks its
// booking for the status dialog; a reload never changes the pick.
class frm_Update_CBPT_Ops : public QWidget {
    Q_OBJECT
public:
    explicit frm_Update_CBPT_Ops(AppContext &context, QWidget *parent = nullptr);
    ~frm_Update_CBPT_Ops() override;

    void Load_SrcBy();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_Grid1();
    // The counts that Load_Grid1 read with its list.
    void Load_Grid2(const QList<ColouredRow> &rows);
    void Load_Grid3(const QList<ColouredRow> &rows);
    void Show_PartyName();
    void Exp_Xls();

    // The booking of the row clicked last; nothing before the first pick.
    std::optional<qint64> pickedBooking() const { return m_picked; }

private:
    void buildControls();
    LogSheetFilter filter() const;
    void pickRow(int row);
    void openStatusDialog();

    AppContext &m_context;
    std::optional<qint64> m_picked;
    FormToolbar *m_toolbar = nullptr;
    QComboBox *m_srcBy = nullptr;
    QDateEdit *m_fromDate = nullptr, *m_toDate = nullptr;
    QRadioButton *m_optAll = nullptr, *m_optConsultant = nullptr, *m_optBooking = nullptr;
    QLineEdit *m_consCode = nullptr, *m_bookingCode = nullptr;
    QLabel *m_consName = nullptr, *m_pickedLabel = nullptr;
    VbGrid *m_grid1 = nullptr, *m_grid2 = nullptr, *m_grid3 = nullptr;
};
