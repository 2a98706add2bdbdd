/*
 * Makes keyboard focus and the chosen option follow each other in a search form.
 */
#include "booking/followup/option_box.h"
#include "app/search_criterion.h"
#include <QRadioButton>

void pairOptionWithBox(QRadioButton *option, QWidget *box)
{
    tickOptionOnFocus(box, option);
    // `clicked` is not emitted by setChecked(), so an option ticked from code does not move the
    // focus. With `box` as context the connection ends when the box is destroyed.
    QObject::connect(option, &QRadioButton::clicked, box, [box] { box->setFocus(); });
}
