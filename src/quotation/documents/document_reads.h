#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The rows the quotation documents read. Each read answers found, not found
// or failed with the database's text; a list is found even when empty. Texts
// come back trimmed, a null column as empty text.
namespace document_reads {

struct HotelLine {
    QDate checkIn, checkOut;
    QString nights, place, hotelName, mealPlan, planDesc, rooms, singles, extraBeds, cwb, cnb;
    QString roomType;  // the category typed on the line, not the master's name
};

struct VehicleLine {
    QDate start, end;
    QString brand, vehicles;
    std::optional<Money> rate;  // VEH_RATE; nothing when null
};

struct DayLine {
    QString day, place, description, distance, hours, showDistance, showHours;
};

struct OtherCharge {
    QString head;  // the name of its "QFOC01" head
    std::optional<Money> rate, total;
    QString quantity;
};

// The quotation header's figures and its tax.
struct HeaderFigures {
    std::optional<Money> totalAmount2, taxAmount, grandTotal;
    QString taxPer;   // the header's own percent, as stored ("5", "12.5")
    QString taxCode;
    bool taxFound = false;  // the tax code has a row in M_TBL_TAX
    QString taxName;
};

// MOBILE_NO of the tour consultant; not found for no row or a code that is no number.
ReadResult<QString> consultantMobile(const QSqlDatabase &db, const QString &consultantCode);

// The quotation's hotel lines whose room type and meal plan have master
// rows, by check-in date (then line number).
ReadResult<QList<HotelLine>> hotelLines(const QSqlDatabase &db, qint64 quotationNo);

// The quotation's vehicle lines whose brand has a master row, by start date (then line number).
ReadResult<QList<VehicleLine>> vehicleLines(const QSqlDatabase &db, qint64 quotationNo);

// The quotation's copy of its itinerary's day lines, in their order.
ReadResult<QList<DayLine>> dayLines(const QSqlDatabase &db, qint64 itineraryNo, qint64 quotationNo);

// The quotation's own copy of a note ("ITN_INCL", "ITN_EXCL", "ITN_HOTELTOUSE").
ReadResult<QString> quotationNote(const QSqlDatabase &db, qint64 itineraryNo, qint64 quotationNo,
                                  const QString &code);
// The itinerary master's note of `code` ("ITN_DOCS" ... "ITN_BANK").
ReadResult<QString> itineraryNote(const QSqlDatabase &db, qint64 itineraryNo, const QString &code);

// The header `docCode`/`quotationNo` with its tax, whether or not the tax has a row.
ReadResult<HeaderFigures> headerFigures(const QSqlDatabase &db, const QString &docCode, qint64 quotationNo);

// DOC_NO of the quotation's booking that is not cancelled (the latest when
// there are several).
ReadResult<QString> liveBookingNumber(const QSqlDatabase &db, qint64 quotationNo);

// "5 % GST" from the tax of code 1; not found when that row is missing.
ReadResult<QString> vehicleTaxText(const QSqlDatabase &db);

// The quotation's other-charge lines whose code is one of the "QFOC01" heads, by line number.
ReadResult<QList<OtherCharge>> otherCharges(const QSqlDatabase &db, qint64 quotationNo);

// Whether the stored header carries the quotation lock LCK_QUOT "Y".
ReadResult<bool> quotationLocked(const QSqlDatabase &db, const QString &docCode, qint64 quotationNo);

} // namespace document_reads
