#include "app/masked_date_box.h"
#include "db/dialect.h"

MaskedDateBox::MaskedDateBox(QWidget *parent) : QLineEdit(parent)
{
    // "0" takes a digit or leaves the place blank; the blank is the prompt.
    setInputMask("00/00/0000; ");
    clearDate();
}

QString MaskedDateBox::maskText() const
{
    return displayText();
}

bool MaskedDateBox::isBlank() const
{
    return maskText() == QLatin1String(kBlankText);
}

QDate MaskedDateBox::date() const
{
    return dialect::dateFromDayMonthYear(maskText());
}

void MaskedDateBox::setDate(const QDate &date)
{
    if (!date.isValid()) {
        clearDate();
        return;
    }
    setText(date.toString("dd/MM/yyyy"));
}

void MaskedDateBox::clearDate()
{
    setText(QString());
}
