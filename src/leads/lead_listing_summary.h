#pragma once
#include "leads/lead_listing.h"
#include <QColor>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The four counts beside the lead listing, over the same leads and filter.
enum class LeadSummary {
    ConsultantStatus, // per consultant and status name, in the status colours
    LeadType,         // per lead type
    RelationRequest,  // per party business relation and request type
    Status,           // per status, in the status colours
};

struct LeadSummaryRow {
    QStringList cells; // the grid's columns from 1 on, the count last
    QColor back, fore; // the status colours; invalid when not coloured or not formed
};

// One row per group in the summary's order; none when the filter's code box
// holds no whole number or the read fails.
QList<LeadSummaryRow> Lead_Summary(QSqlDatabase db, LeadSummary summary, const LeadListingFilter &filter);
