#include "app/form_teardown.h"
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

const char *const kFormClass = "guardedFormClass";

// A form's destructor runs from its own class down to QWidget; while the
// toolkit's part runs, the object answers as that part (QDialog, QWidget)
// and no longer as the form it was made as.
bool isBeingDestroyed(const QWidget *widget)
{
    const QVariant formClass = widget->property(kFormClass);
    return formClass.isValid() && !widget->inherits(formClass.toByteArray().constData());
}

class TeardownGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // What taking a form down sends its fields: the focus leaving, the
        // fields hidden (a date or number box still being typed into then
        // takes its text, as on leaving it), the pointer leaving.
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::FocusAboutToChange:
        case QEvent::Hide:
        case QEvent::HideToParent:
        case QEvent::Leave:
            break;
        default:
            return false;
        }
        if (!receiver->isWidgetType())
            return false;
        for (const QWidget *w = static_cast<QWidget *>(receiver); w; w = w->parentWidget())
            if (isBeingDestroyed(w))
                return true;
        return false;
    }
};

} // namespace

void guardFormTeardown(QWidget *form)
{
    static TeardownGuard *guard = nullptr;
    if (!guard && QCoreApplication::instance()) {
        guard = new TeardownGuard(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    // The most derived class the form has shown so far: a base class's
    // constructor guards it first, the form's own may call again.
    if (!isBeingDestroyed(form))
        form->setProperty(kFormClass, QByteArray(form->metaObject()->className()));
}
