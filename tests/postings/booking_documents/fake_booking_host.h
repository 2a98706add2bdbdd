#pragma once
#include "booking/booking_host.h"
#include <QWidget>

// A booking form as the documents see it: booking 120 of party 501, counting
// the reloads it is asked for.
class FakeBookingHost : public QWidget, public BookingHost {
public:
    BookingIdentity id{"CBPT01", 120, 40, QDate(2024, 3, 10), 501, "RAVI TRAVELS"};
    int frReloads = 0, ftReloads = 0, rfReloads = 0, vehicleReloads = 0, otherReloads = 0, outstandingReloads = 0;

    BookingIdentity identity() const override { return id; }
    QWidget *hostWidget() override { return this; }
    void Load_FRGrid() override { ++frReloads; }
    void Load_ANCPHotel() override {}
    void Load_ANCPVehicle() override { ++vehicleReloads; }
    void Load_ANCPOthrChrg() override { ++otherReloads; }
    void Load_Outstanding() override { ++outstandingReloads; }
    void Load_FTGrid() override { ++ftReloads; }
    void Load_RFGrid() override { ++rfReloads; }
};
