/*
 * Paints a fixed-size splash and runs a single-shot timer that starts in the constructor. When the
 * timer fires, the window emits finished() and then closes itself; painting depends only on the
 * widget's size and font.
 */
#include "vanteo/frm_splash.h"
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

frm_Splash::frm_Splash(int intervalMs, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_timer(new QTimer(this))
{
    setObjectName("frm_Splash");
    // Both divisions are exact and give 640 by 423 pixels.
    setFixedSize(9600 / 15, 6345 / 15);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer->setObjectName("Timer1");
    m_timer->setSingleShot(true);
    m_timer->setInterval(intervalMs);
    // The signal goes out before close(), so a directly connected slot runs while the splash is
    // still showing.
    connect(m_timer, &QTimer::timeout, this, [this] {
        emit finished();
        close();
    });
    m_timer->start();
}

void frm_Splash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0, QColor(221, 240, 250));
    back.setColorAt(1, QColor(120, 170, 210));
    painter.fillRect(rect(), back);
    painter.setPen(QColor(20, 40, 90));
    QFont title = font();
    title.setPointSize(36);
    title.setBold(true);
    painter.setFont(title);
    // Cutting 60 pixels off the bottom lifts the centred title by 30; cutting 80 off the top
    // lowers the subtitle by 40.
    painter.drawText(rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, "VANTEO");
    QFont sub = font();
    sub.setPointSize(12);
    painter.setFont(sub);
    painter.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, "Tour operations back office");
}
