#pragma once
#include "db/date_text.h"
#include <QLocale>
#include <QString>
#include <QVariant>

// The text of a "by - on" stamp: the workstation's short date-and-time form,
// the time shown even at midnight (DateText shows a midnight as the date alone).
//
// A list makes one for all its rows. Each stamp is written by DateText; only a
// midnight, and a value DateText cannot read, go through a date-time object
// and the locale, as every stamp once did.
class StampText {
public:
    explicit StampText(const QLocale &locale = QLocale::system());

    // "" for a null value; the stored text itself, trimmed, when it holds no date.
    QString text(const QVariant &stored) const;

    // The workstation's forms as they stood when first asked for, shared by the
    // readers of single records.
    static const StampText &workstation();

private:
    QLocale m_locale;
    DateText m_dates;
};
