#pragma once
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The data of the hotel voucher: one voucher per hotel line of a quotation,
// with its hotel, the hotel's state and place, the lead, the meal plan, the
// quotation header and the lead's consultant. A line missing any of these
// gives no voucher. Values are the texts printed: dates in the workstation's
// short form, the rest as stored.
struct HotelVoucher {
    QString quotationNo, quotationDate, checkIn, checkOut, nights, roomType;
    QString hotelName, hotelAddress, hotelMobiles;
    QString touristName, fileNo;
    QString rooms, singleRooms, extraBeds, childrenWithBed, childrenNoBed;
    QString remarks, mealPlan;
    QString pax, children, leadNo;
    QString consultantName, consultantMobile;
};

struct HotelVoucherRead {
    Outcome outcome;
    QList<HotelVoucher> vouchers;  // in order of check-in, then of the lines
};

// Runs the command afresh for the quotation.
HotelVoucherRead readHotelVouchers(QSqlDatabase db, qint64 quotationNo);
