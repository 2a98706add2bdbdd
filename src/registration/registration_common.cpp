#include "app/number_text.h"
#include "registration/registration_common.h"
#include "db/date_text.h"

QString dateTimeText(const QVariant &value)
{
    return DateText::workstation().dateTime(value);
}

QString byOnText(const QVariant &by, const QVariant &on)
{
    return " " + by.toString().trimmed() + " - " + dateTimeText(on);
}
