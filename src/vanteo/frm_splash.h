#pragma once
#include <QWidget>

class QTimer;

// The splash shown while the program starts; after its timer fires it asks for
// the logon and closes.
class frm_Splash : public QWidget {
    Q_OBJECT
public:
    explicit frm_Splash(int intervalMs = 10000, QWidget *parent = nullptr);
    QTimer *timer() const { return m_timer; }

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer;
};
