/*
 * Sorts the text of a masked date box into blank, valid or invalid, and writes a valid date back
 * as text.
 */
#include "postings/booking_documents/instrument_date.h"
#include <QRegularExpression>

InstrumentDate Instrument_Date(const QString &shownText)
{
    InstrumentDate read;
    QString digitsOnly = shownText;
    // With slashes and blanks gone, an untouched mask leaves nothing; state then keeps its
    // default, Empty.
    digitsOnly.remove('/').remove(' ');
    if (digitsOnly.isEmpty()) {
        read.descriptionText = "/  /";
        return read;
    }
    read.descriptionText = shownText.trimmed();
    static const QRegularExpression whole("^(\\d{2})/(\\d{2})/(\\d{4})$");
    const QRegularExpressionMatch match = whole.match(read.descriptionText);
    if (match.hasMatch()) {
        // The pattern alone admits 31/02/2024, so QDate decides. Its constructor takes year,
        // month, day, hence captures 3, 2, 1.
        const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
        if (date.isValid()) {
            read.state = InstrumentDate::State::Valid;
            read.date = date;
            return read;
        }
    }
    read.state = InstrumentDate::State::Invalid;
    return read;
}

QString Instrument_DateText(const QDate &date) { return date.isValid() ? date.toString("dd/MM/yyyy") : QString(); }
