#include "app/window_return.h"
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class ReturnOnClose : public QObject {
public:
    ReturnOnClose(QWidget *form, QWidget *opener) : QObject(form), m_form(form), m_opener(opener)
    {
        form->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window minimised by the user hides spontaneously; a close does not.
        if (watched != m_form || event->type() != QEvent::Hide || event->spontaneous() || !m_opener)
            return false;
        // Once the close has settled: the toolkit and the window system first
        // pick a window of their own.
        QTimer::singleShot(0, m_opener, [form = QPointer<QWidget>(m_form), opener = m_opener] {
            if (form && form->isVisible())
                return;
            // A window opened since (the next dialog, a message) keeps its turn.
            QWidget *active = QApplication::activeWindow();
            if (active && active != opener->window())
                return;
            bringForward(opener);
        });
        return false;
    }

private:
    QWidget *m_form;
    QPointer<QWidget> m_opener;
};

} // namespace

void bringForward(QWidget *form)
{
    if (!form || !form->isVisible())
        return;
    for (QWidget *w = form; w; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w)) {
            if (QMdiArea *area = sub->mdiArea())
                area->setActiveSubWindow(sub);
            break;
        }
    form->window()->activateWindow();
}

void returnToOpenerOnClose(QWidget *form, QWidget *opener)
{
    if (form && opener)
        new ReturnOnClose(form, opener);
}
