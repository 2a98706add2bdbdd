#pragma once
#include "db/read_result.h"
#include "db/row_cursor.h"
#include "leads/lead_list.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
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

// The listing's read, with its values appended: the listed leads' columns,
// their colours, then a flag and the codes of lead_listing::Code; nothing when a
// code box holds no whole number.
std::optional<QString> leadListingStatement(QSqlDatabase db, const LeadListingFilter &filter, QVariantList &values);

namespace lead_listing {
// The codes a listing read hands its counter, from its first column on.
enum Code { ConsultantCode, LeadTypeCode, RequestCode, StatusCode, PartyFound, PartyRelation };
} // namespace lead_listing

// Sees every lead of the window with a status row, including those the
// listing leaves out for a missing master row: the cursor and the column of
// its first code.
using LeadListingCounter = std::function<void(const RowCursor &rows, int firstCode)>;

// The listed leads, newest first; each row's cells are grid columns 2 to 25.
// Either of `sink` and `count` may be left empty.
Outcome Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter, const LeadRowSink &sink,
                    const LeadListingCounter &count = {});
ReadResult<QList<LeadListRow>> Lead_Listing(QSqlDatabase db, const LeadListingFilter &filter);
