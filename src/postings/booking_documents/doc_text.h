#pragma once
#include <QDate>
#include <QString>

// Checks and texts that every posting of a booking shares.

// The refusal of a typed one-line text (bill number, instrument number,
// remarks, reason) that holds a control character or is longer than its
// column; empty when it may be stored. `caption` names the field.
QString BookingDoc_TextRefusal(const QString &text, const QString &caption, int maxLength);

// A date as the workstation writes dates, for the questions before a save.
QString BookingDoc_DateText(const QDate &date);

// "NAME" + one blank + the stored date and time as the workstation writes
// them; the separator between the two as the form shows it.
QString BookingDoc_Stamp(const QVariant &by, const QVariant &on, const QString &separator = " ");
