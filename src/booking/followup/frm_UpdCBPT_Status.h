#pragma once
#include "app/app_context.h"
#include "booking/followup/booking_status.h"
#include <QDialog>
#include <QMap>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// UPDATE CBPT STATUS: sets a booking's accounts status and copies the status's
// lock flags onto the booking, its lead and its quotation.
//
// The save acts on the booking that was loaded, kept in a typed member, and
// on the status whose code and flags are shown, never on a number typed
// into the box since.
class frm_UpdCBPT_Status : public QDialog {
    Q_OBJECT
public:
    explicit frm_UpdCBPT_Status(AppContext &context, qint64 bookingNo = 0, QWidget *parent = nullptr);

    bool Load_Init();  // false when a read failed (and was told)
    void Load_CBPTStatus();
    void Show_CBPTDetails();
    bool Show_StatCode();  // the same
    void Save_Record();

private:
    void buildControls();
    void searchBooking();
    QLabel *value(const QString &name) const { return m_values.value(name); }

    AppContext &m_context;
    std::optional<BookingForStatus> m_shown;
    std::optional<CbptStatus> m_status;

    QLineEdit *m_number = nullptr;
    QComboBox *m_statusBox = nullptr;
    QMap<QString, QLabel *> m_values;
};
