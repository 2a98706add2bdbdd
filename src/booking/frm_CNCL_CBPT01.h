#pragma once
#include "app/app_context.h"
#include "booking/booking_cancel.h"
#include <QDialog>
#include <QMap>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class VbGrid;

// CANCEL CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 ): the booking typed is
// shown with its context and its approved documents; one that is not
// cancelled and has none is cancelled with a reason after a confirmation.
//
// The cancellation acts on the booking shown, kept in a typed member; typing
// another number into the box clears what was shown.
class frm_CNCL_CBPT01 : public QDialog {
    Q_OBJECT
public:
    explicit frm_CNCL_CBPT01(AppContext &context, QWidget *parent = nullptr);

    void Load_Init();
    void Show_Record();
    void Load_EmptyGrid1();
    void CNCL_Record();

private:
    void buildControls();
    void clearDetails();
    void showDetails(const BookingToCancel &b);
    // The shown booking's approved documents, and whether it may be cancelled.
    void Load_Grid1(const ReadResult<GridRows> &documents);
    QLabel *value(const QString &name) const { return m_values.value(name); }

    AppContext &m_context;
    std::optional<BookingToCancel> m_shown;

    QLabel *m_docCode = nullptr;
    QLineEdit *m_number = nullptr;
    QLineEdit *m_reason = nullptr;
    QMap<QString, QLabel *> m_values;
    VbGrid *m_grid = nullptr;
    QPushButton *m_cancel = nullptr;
};
