#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include "postings/hotel_advice/stay_pricing.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The hotel lines of a booking's quotation, from which a new hotel advice
// note is filled. A value the line does not hold (null) is left out, so that
// the fill leaves its field as it was.
struct QuotationHotelLine {
    qint64 lineNo = 0;           // ACC_CODE: the line's number within the quotation
    QDate checkIn;               // TOUR_DATE
    QDate checkOut;              // CHKOT_DT; invalid when none
    QString hotelCode;
    QString hotelName;
    QString hotelPlace;
    QString roomType;            // the master's name of the line's room type
    QString roomType2;           // the line's own second room-type text
    QString mealPlan;            // the master's name of the line's meal plan
    std::array<std::optional<qint64>, kStayParts> counts;
    std::array<std::optional<Money>, kStayParts> rates;
    std::array<std::optional<qint64>, kStayParts> nights;
    std::array<std::optional<Money>, kStayParts> totals;
    std::optional<Money> totalAmount;
    QString createdByOn;         // "BY - ON"
    QString updateByOn;
};

// Every hotel line of the quotation whose room type and meal plan exist, the
// earliest check-in first; lines of one check-in date by their line number.
ReadResult<QList<QuotationHotelLine>> QuotationHotel_Lines(QSqlDatabase db, const QString &quotationNo);

// The line of a hotel whose check-in is exactly `checkIn` (a line stored with
// a time of day never matches). With `lineNo` that very line; without, the
// lowest line number of that hotel and date. Not found for a quotation number
// or hotel code that is no whole number.
ReadResult<QuotationHotelLine> QuotationHotel_Line(QSqlDatabase db, const QString &quotationNo,
                                                   const QString &hotelCode, const QDate &checkIn,
                                                   std::optional<qint64> lineNo = std::nullopt);
