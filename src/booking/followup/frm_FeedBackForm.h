#pragma once
#include "app/app_context.h"
#include "booking/followup/booking_feedback.h"
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// FEEDBACK FORM: the customer's feedback on a booking. The save writes to the
// booking that was shown, kept in a typed member.
class frm_FeedBackForm : public QDialog {
    Q_OBJECT
public:
    explicit frm_FeedBackForm(AppContext &context, QWidget *parent = nullptr);

    void Load_Init();
    void Show_Record();
    void Save_Record();

private:
    void buildControls();

    AppContext &m_context;
    std::optional<BookingForFeedback> m_shown;
    QLabel *m_docCode = nullptr, *m_party = nullptr, *m_guest = nullptr, *m_tourDates = nullptr,
           *m_itinerary = nullptr;
    QLineEdit *m_number = nullptr;
    QPlainTextEdit *m_feedback = nullptr;
};
