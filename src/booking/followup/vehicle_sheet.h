#pragma once
#include "booking/followup/followup_reads.h"
#include "db/field_limits.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "quotation/quotation_grids.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>

// The vehicle booking sheet (VBS001) of a lead: its entry and its list.

// The lead of a typed number with its party (not found without it).
struct SheetLead {
    qint64 number = 0;
    qint64 partyCode = 0;
    QString partyName, guestName;
};
ReadResult<SheetLead> readSheetLead(QSqlDatabase db, const QString &typedLead);

// The lead's latest priced quotation with its itinerary, and the quotation's
// days of that itinerary in order.
struct SheetQuotation {
    QString number, date, itineraryCode, itineraryName, startDate, endDate, adults, children;
    QDate start;
    QStringList places;
};
ReadResult<SheetQuotation> readSheetQuotation(QSqlDatabase db, qint64 lead);
// The day grid's rows: day k (from 1), the start date plus k - 1 days as
// "dd/MM/yyyy - ddd" with the workstation's weekday name, and the place.
QList<QStringList> sheetDays(const QDate &start, const QStringList &places);

ReadResult<QStringList> readBrandNames(QSqlDatabase db);
// The brand id of a name, by equality; 0 when no brand has it.
ReadResult<qint64> readBrandId(QSqlDatabase db, const QString &name);

// What a save writes.
struct VehicleSheet {
    qint64 number = 0;  // 0 until the first save draws one
    QDate bookingDate;
    qint64 lead = 0;
    qint64 partyCode = 0;
    QString service;
    qint64 brandId = 0;
    qint64 vehicles = 0;
    qint64 ownerCode = 0;
    QString remarks;
};

inline const QString kSheetNoLeadText = "PLEASE ENTER LEAD NO PROPERLY .....";
inline const QString kSheetNoOwnerText = "PLEASE ENTER VENNDOR OR VO.O CODE PROPERLY .....";
inline const QString kSheetNoNumberText = "NO VEHICLE BOOKING SHEET IS CHOSEN: PLEASE CHOOSE ONE ON THE LIST .....";
QString sheetSavedText(qint64 number);

// The typed service and remarks, refused for a character that no sheet
// stores (a pasted line break, an invisible mark), with the box to focus.
FieldCheck checkSheetTexts(const QString &service, const QString &remarks);

// Adds a new sheet under a number drawn from the counter VBS001, or rewrites
// the stored one (its created stamps kept); `sheet.number` holds the number
// used. A save that failed after drawing keeps the number.
Outcome saveVehicleSheet(QSqlDatabase db, VehicleSheet &sheet, const QString &user,
                         const QDateTime &now = QDateTime::currentDateTime());

// A stored sheet as the entry form shows it. Found with its lead and both
// parties; a brand id that has no brand row leaves the brand empty.
struct StoredSheet {
    VehicleSheet sheet;
    QString partyName, guestName, ownerName, brandName, vehicles, createdByOn, updateByOn;
};
ReadResult<StoredSheet> readVehicleSheet(QSqlDatabase db, qint64 number);

enum class SheetListBy { All, BillToParty, Vendor, Booking };
struct SheetListFilter {
    QDate from, to;                 // whole days
    bool byTourDate = false;        // DOC_DATE; else UPDATE_ON
    SheetListBy by = SheetListBy::All;
    QString typed;                  // the option's code or booking number
};
GridLayout sheetListLayout();
inline constexpr int kSheetNumberColumn = 10;
// The list's rows (columns 0 to 13), by booking date then number.
ReadResult<GridRows> readSheetList(QSqlDatabase db, const SheetListFilter &filter);
