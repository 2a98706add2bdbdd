/*
 * Ties a radio button to a field through an event filter that ticks the button on FocusIn and lets
 * every event pass.
 */
#include "app/option_focus.h"
#include <QEvent>
#include <QRadioButton>

namespace {

class OptionOnFocus : public QObject {
public:
    // The field is the filter's parent, so the filter is deleted with it.
    OptionOnFocus(QWidget *field, QRadioButton *option) : QObject(field), m_option(option) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_option->setChecked(true);
        return false;
    }

private:
    QRadioButton *m_option;
};

} // namespace

void tickOptionOnFocus(QWidget *field, QRadioButton *option)
{
    field->installEventFilter(new OptionOnFocus(field, option));
}
