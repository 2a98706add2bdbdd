#pragma once
#include <QDate>
#include <QString>

class QWidget;

// What a document opened from a booking (advice notes, receipts, payments,
// refunds) reads of the booking the form shows: the record the form holds,
// never its boxes as typed since.
struct BookingIdentity {
    QString docCode;          // "CBPT01"
    qint64 docNo = 0;         // 0 for a booking not yet saved
    qint64 quotationNo = 0;   // the quotation shown; 0 when none
    QDate startDate;          // the tour's start (the quotation's journey start)
    qint64 billPartyCode = 0; // the bill-to party shown; 0 when none
    QString billPartyName;
};

// The open booking as its documents see it: they read its identity and, after
// each save of their own, ask it to reload their grid (and the outstanding
// amounts). The operations booking form implements this; the sales booking
// form will too.
class BookingHost {
public:
    virtual ~BookingHost() = default;

    virtual BookingIdentity identity() const = 0;
    virtual QWidget *hostWidget() = 0;  // the form the documents stand over

    virtual void Load_FRGrid() = 0;
    virtual void Load_ANCPHotel() = 0;
    virtual void Load_ANCPVehicle() = 0;
    virtual void Load_ANCPOthrChrg() = 0;
    virtual void Load_Outstanding() = 0;
    virtual void Load_FTGrid() = 0;
    virtual void Load_RFGrid() = 0;
};
