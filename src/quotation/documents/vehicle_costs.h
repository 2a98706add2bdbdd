#pragma once
#include "app/money.h"
#include "quotation/documents/document_reads.h"
#include <QList>
#include <QString>
#include <optional>

// One vehicle cost line of the vehicle quotation: a brand at one rate.
struct VehicleCost {
    QString brand;  // in proper case ("Mini Bus")
    std::optional<Money> rate;
};

// The distinct pairs of brand and rate among the vehicle lines, whatever
// their dates and numbers of vehicles, sorted by brand (then rate). Brands
// are told apart as the stored names were compared: without regard to case
// or trailing blanks.
QList<VehicleCost> distinctVehicleCosts(const QList<document_reads::VehicleLine> &lines);
