#pragma once
#include "db/read_result.h"
#include "leads/lead_list.h"
#include "leads/lead_role.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The lead search's list: which leads match its filters and what each row shows.
enum class LeadSearchOption { Status, Consultant, FileNo, LeadNo };

struct LeadSearchFilter {
    QDate from, to;
    QString status = "%"; // LIKE pattern on the status name, for every option
    LeadSearchOption option = LeadSearchOption::Status;
    QString consultantCode, fileNo, leadNo; // the option boxes as typed
};

// The search grid: 24 columns, the lead number in column 3.
namespace lead_search {
inline constexpr int kColumns = 24;
inline constexpr int kLeadCodeColumn = 3;
inline constexpr int kDescriptionColumn = 11;
} // namespace lead_search

// Leads newest first. An "ADMIN" sees every consultant's leads; a user limited
// to his own leads only his, whatever the consultant box holds; anyone else
// none. The file number matches as a prefix (the typed text may hold its own
// wildcards); a consultant code or lead number that is not a whole number
// matches nothing.
Outcome Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter, const LeadRowSink &sink);
ReadResult<QList<LeadListRow>> Lead_Search(QSqlDatabase db, const LeadAccess &access, const LeadSearchFilter &filter);
