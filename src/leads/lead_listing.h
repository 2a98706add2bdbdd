#pragma once
#include "db/read_result.h"
#include "leads/lead_list.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

// The lead listing between dates: every consultant's leads (no role applies),
// narrowed by exactly one of status, consultant or party.
enum class LeadListingOption { Status, Consultant, Party };

struct LeadListingFilter {
    QDate from, to;
    LeadListingOption option = LeadListingOption::Status;
    QString status = "%"; // LIKE pattern on the status name, used under Status only
    QString consultantCode, partyCode; // the option boxes as typed
};

namespace lead_listing {
inline constexpr int kColumns = 26;
inline constexpr int kDescriptionColumn = 13;
} // namespace lead_listing

// The WHERE conditions of the filter on the lead (T) and its status (S), with
// their values appended; nothing when a code box holds no whole number, which
// lists and counts nothing.
std::optional<QString> leadListingWhere(QSqlDatabase db, const LeadListingFilter &filter, QVariantList &values);

// The listed leads, newest first; each row's cells are grid columns 2 to 25.
Outcome Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter, const LeadRowSink &sink);
ReadResult<QList<LeadListRow>> Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter);
