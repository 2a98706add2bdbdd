#pragma once
#include "db/outcome.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The tour-wise list: the hotel nights and vehicle days (per-day rows QGBL03)
// whose own day lies between two dates and whose quotation has a booking for
// the same lead, of any status. Each day is listed with its lead's party; its
// meal plan, room type and vehicle brand are shown where the day has them.
enum class TourDayOption { All, LeadNo, PartyCode, AccountDesc };

struct TourDayFilter {
    QDate from, to;
    TourDayOption option = TourDayOption::All;
    QString leadNo, partyCode; // the option boxes as typed
    QString accountDesc;       // "HOTEL" or "VEHICLE", for AccountDesc
    QDate today;               // the day the first band is measured against
};

namespace tour_day_list {
inline constexpr int kColumns = 22;
// The two band colours (&HBBGGRR); the first is the one a fill starts on.
inline constexpr quint32 kFirstBand = 0xC0FFFF;
inline constexpr quint32 kSecondBand = 0xFFC0FF;
} // namespace tour_day_list

// One listed tour day: grid columns 2 to 21, and its band colour.
struct TourDayLine {
    QStringList cells;
    quint32 band = tour_day_list::kFirstBand;
};
using TourDaySink = std::function<void(const TourDayLine &line)>;

// The listed days by tour day, then line start, then the highest quotation
// number first. The band starts on the first colour with today as the
// remembered start date and flips each time a row's start date differs from
// the one before (so the first row takes the second colour unless its line
// starts today). A box that holds no whole number lists nothing.
Outcome TourDay_List(QSqlDatabase db, const TourDayFilter &filter, const TourDaySink &sink);
