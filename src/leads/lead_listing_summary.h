#pragma once
#include "db/read_result.h"
#include "leads/lead_listing.h"
#include <QColor>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The four counts beside the lead listing, over the same leads and filter.
struct LeadSummaryRow {
    QStringList cells; // the grid's columns from 1 on, the count last
    QColor back, fore; // the status colours; invalid when not coloured or not formed
};

struct LeadSummaries {
    // Per consultant and status name, in the status colours; leads whose
    // consultant has no row are left out.
    QList<LeadSummaryRow> consultantStatus;
    // Per lead type.
    QList<LeadSummaryRow> leadType;
    // Per party business relation and request type; leads whose party or
    // request type has no row are left out.
    QList<LeadSummaryRow> relationRequest;
    // Per status, in the status colours.
    QList<LeadSummaryRow> status;
};

// The listing's rows, handed to `sink` as they are read (it may be left
// empty), and its four counts, from one read of the window; no counts when the
// filter's code box holds no whole number.
ReadResult<LeadSummaries> Lead_ListingWithSummaries(QSqlDatabase db, const LeadListingFilter &filter,
                                                    const LeadRowSink &sink);
ReadResult<LeadSummaries> Lead_Summaries(QSqlDatabase db, const LeadListingFilter &filter);
