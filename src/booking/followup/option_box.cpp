#include "booking/followup/option_box.h"
#include <QEvent>
#include <QRadioButton>

namespace {

class ChooseOnFocus : public QObject {
public:
    ChooseOnFocus(QWidget *box, QRadioButton *option) : QObject(box), m_option(option) {}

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

void pairOptionWithBox(QRadioButton *option, QWidget *box)
{
    box->installEventFilter(new ChooseOnFocus(box, option));
    QObject::connect(option, &QRadioButton::clicked, box, [box] { box->setFocus(); });
}
