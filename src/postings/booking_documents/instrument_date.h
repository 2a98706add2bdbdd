#pragma once
#include <QDate>
#include <QString>

// The instrument date of a receipt or payment, typed into the masked box
// "##/##/####" (day/month/year) whose empty form reads "  /  /    ".
struct InstrumentDate {
    enum class State { Empty, Valid, Invalid };
    State state = State::Empty;
    QDate date;  // when valid
    // What the description names: the trimmed box, so "/  /" when empty.
    QString descriptionText;
};

// Reads the box's text, its prompt blanks included (as shown). Only a
// complete, real day/month/year is valid; a partial date ("12/03/    ") or a
// day that does not exist ("31/02/2024") is invalid.
InstrumentDate Instrument_Date(const QString &shownText);

// The text the box shows for a stored date: "dd/MM/yyyy".
QString Instrument_DateText(const QDate &date);

inline const QString kInstrumentDateRefusal = QStringLiteral("PLEASE ENTER INSTRUMENT DATE PROPERLY ....");
