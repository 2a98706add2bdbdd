#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

// How the posting forms write values into their labels and messages.

// A label's value stands after one leading blank; readers trim it.
QString Posting_Shown(const QString &value);
QString Posting_Shown(qint64 value);

// A date in the workstation's short form.
QString Posting_ShortDate(const QDate &date);
// A stored date or date-time in the workstation's short form (the time left
// out when it is midnight); empty for none.
QString Posting_StoredDateText(const QVariant &stored);
// "<by> ON <on>", as the created-by and updated-by labels show a stamp.
QString Posting_Stamp(const QVariant &by, const QVariant &on);
// "<by> - <on>", as the bulk posting lists show who made or cancelled a batch.
QString Posting_ByOn(const QVariant &by, const QVariant &on);

// Whether the text of a masked date box ("  /  /    " blank) holds no digit:
// a blank date, which no column takes.
bool Posting_DateBlank(const QString &maskText);
