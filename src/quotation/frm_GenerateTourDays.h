#pragma once
#include "app/app_context.h"
#include "quotation/tour_days_regeneration.h"
#include <QDialog>

class QLabel;
class QPushButton;

// "GENERATE TOUR DAYS": rebuilds the per-day rows of every quotation from
// their hotel and vehicle lines, showing its progress as it goes.
class frm_GenerateTourDays : public QDialog {
    Q_OBJECT
public:
    explicit frm_GenerateTourDays(AppContext &context, QWidget *parent = nullptr);

    void ReGenerate_TourDate();
    bool running() const { return m_running; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void showProgress(const QString &text, bool repaint);

    AppContext &m_context;
    TourDaysRegeneration m_regeneration;
    bool m_running = false;  // a run lets the window repaint; nothing may start or close meanwhile
    QPushButton *m_generate = nullptr;
    QLabel *m_msg = nullptr;
};
