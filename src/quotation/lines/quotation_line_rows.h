#pragma once
#include "app/money.h"
#include "app/number_text.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "db/schema.h"
#include "quotation/lines/line_entry.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class QSqlQuery;

// The cost lines of a quotation: one QGBL02 row of M_TBL_QUOTATION per line
// and, for hotel and vehicle lines, one QGBL03 row per night or day carrying
// the same values plus CONS_TOURDT. All three kinds of line of one quotation
// are numbered in one sequence (MST_COUNTER2, code = the quotation number).
namespace quotation_lines {

enum class LineKind { Hotel, Vehicle, OtherCharge };

// "HOTEL", "VEHICLE" or "OTHRCHRG": the stored ACCOUNT_DESC of the kind.
QString kindText(LineKind kind);

inline constexpr const char *kLineDocCode = "QGBL02";
inline constexpr const char *kPerDayDocCode = "QGBL03";
inline constexpr const char *kHeaderDocCode = "QGBL01";

// Amounts are stored rounded to two decimals (Money::amount()) and shown with
// Money::amountText() (app/money.h).

// One priced group of a hotel line (rooms, single rooms, extra beds, CWB, CNB).
struct HotelGroup {
    qint64 count = 0;   // NOOF_...
    Money rate;         // ..._RATE
    qint64 nights = 0;  // DAYS_...
    Money total;        // TOTL_...COST
};

// Every column that the line dialogs write, plus the stamps read back.
// The hotel status columns belong to another subsystem and are never written.
struct QuotationLine {
    LineKind kind = LineKind::Hotel;

    // Shared by all kinds.
    qint64 docNo = 0;        // DOC_NO: the quotation number
    qint64 lineNo = 0;       // ACC_CODE: 0 while the line has no number yet
    QDate docDate;           // DOC_DATE
    qint64 leadNo = 0;       // LEAD_NO
    qint64 itineraryNo = 0;  // ITINERARY_NO
    QDate tourDate;          // TOUR_DATE: check-in, first day, or date of the charge
    QDate checkOutDate;      // CHKOT_DT: hotel check-out, vehicle last day (unused for other charges)
    Money totalAmount;       // TOTAL_AMOUNT
    QString remarks;         // REMARKS

    // Hotel.
    qint64 hotelCode = 0;     // HOTEL_CODE (PARTY_CODE)
    QString hotelName;        // HOTEL_NAME
    QString hotelPlace;       // HOTEL_PLACE
    qint64 roomTypeCode = 0;  // ROOMTYPE_CODE
    QString roomType2;        // ROOM_TYPE (the free second text)
    qint64 mealPlanCode = 0;  // MEALPLAN_CODE
    HotelGroup rooms;         // NOOF_ROOM, ROOM_RATE, DAYS_ROOM, TOTL_ROOMCOST
    HotelGroup singleRooms;   // NOOF_ROOMSNGL, SNGLROOM_RATE, DAYS_ROOMSNGL, TOTL_SNGLROOMCOST
    HotelGroup extraBeds;     // NOOF_EXTBED, EXTRBED_RATE, DAYS_EXTBED, TOTL_EXTRABEDCOST
    HotelGroup cwb;           // NOOF_CWB, CWB_RATE, DAYS_CWB, TOTL_CWBCOST
    HotelGroup cnb;           // NOOF_CNB, CNB_RATE, DAYS_CNB, TOTL_CNBCOST

    // Vehicle.
    qint64 vehicleBrandId = 0;  // VEH_BRANDID
    qint64 vehicleCount = 0;    // NOOF_VEH
    Money vehicleRate;          // VEH_RATE
    Money vehicleCost;          // TOTL_VEHCOST (same figure as TOTAL_AMOUNT)

    // Other charge.
    QString otherChargeCode;      // OTHRCHRG_CODE (ACC_CODE of a QFOC01 head)
    qint64 otherChargeCount = 0;  // NOOF_OTHRCHRG
    Money otherChargeRate;        // OTHRCHRG_RATE
    Money otherChargeCost;        // TOTL_OTHRCHRG (same figure as TOTAL_AMOUNT)

    // Filled by readLine; a save sets them itself.
    QString createdBy;
    QDateTime createdOn;
    QString updateBy;
    QDateTime updateOn;
};

// `count` consecutive dates from `first`: a hotel stay's nights (count =
// nights, the check-out day gets none) or a vehicle hire's days (count =
// days including the last).
QList<QDate> consecutiveDates(const QDate &first, qint64 count);

// Draws the quotation's next line number atomically (outside any transaction,
// so a drawn number stays used even when the save then fails).
struct LineNumberDraw {
    qint64 number = 0;
    Outcome outcome;
};
LineNumberDraw drawLineNumber(QSqlDatabase db, qint64 docNo);

// The line's texts and counts within their columns (db/field_limits.h): the
// remarks (several lines on a hotel line), the second room type, the hotel's
// name and place, the counts of rooms, vehicles or charges. A refusal names
// the dialog's box to focus.
std::optional<LineRefusal> checkLineColumns(const QuotationLine &line);

// Refuses, drawing and writing nothing, what checkLineColumns refuses.
// Writes the line: draws a number first when line.lineNo is 0, then in ONE
// transaction adds the QGBL02 row of a line just numbered (or updates the row
// of a numbered line in place, adding it with the creation stamp when missing),
// deletes the line's QGBL03 rows and adds one per date of `perDayDates` (give
// none for an other charge). Amounts are stored rounded.
// `lineNo` is the number the line has afterwards: once drawn it is reported
// even when the write failed, so the dialog keeps showing it; only a number
// that another line already holds is refused (lineInUseText) and handed back as 0.
struct LineSave {
    qint64 lineNo = 0;
    Outcome outcome;
};
LineSave saveLine(QSqlDatabase db, const QuotationLine &line, const QList<QDate> &perDayDates,
                  const QString &user);
QString lineInUseText(qint64 docNo, qint64 lineNo);

// Holds the quotation's header row until the transaction ends. Every write
// of a stored quotation's rows takes it first (its save by writing the
// header first), so that two writes of one quotation follow one another
// instead of each holding a row the other waits for.
Outcome holdQuotation(QSqlDatabase db, qint64 docNo);

// Deletes the line with its per-night or per-day rows in one statement, the
// quotation held first. `deletedRows` is 0 when the line was already gone.
struct LineDelete {
    int deletedRows = 0;
    Outcome outcome;
    bool nothingDeleted() const { return outcome.ok && deletedRows == 0; }
};
LineDelete deleteLine(QSqlDatabase db, LineKind kind, qint64 docNo, qint64 lineNo);

// The QGBL02 row of one line as stored.
ReadResult<QuotationLine> readLine(QSqlDatabase db, LineKind kind, qint64 docNo, qint64 lineNo);

// A row selected with every M_TBL_QUOTATION column (SELECT * or Q.*) as a line
// of `kind`, texts trimmed (the remarks as stored).
QuotationLine lineFromRow(const QSqlQuery &query, LineKind kind);

// The QGBL03 dates of one line, ascending.
ReadResult<QList<QDate>> readPerDayDates(QSqlDatabase db, LineKind kind, qint64 docNo, qint64 lineNo);

} // namespace quotation_lines
