#pragma once
#include "db/outcome.h"
#include "quotation/register/register_reads.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The search of stored agent-quotation pairs by the day they were created,
// for all parties or one. A pair is listed only with its party, its quotation
// header and that header's itinerary.
enum class CombinationSearchOption { All, PartyCode };

struct CombinationSearchFilter {
    QDate from, to; // creation days, both whole
    CombinationSearchOption option = CombinationSearchOption::All;
    QString partyCode; // as typed
};

// The search grid: 12 columns, the combination number (what a pick hands over) in column 2.
namespace agent_comb_search {
inline constexpr int kColumns = 12;
inline constexpr int kNumberColumn = 2;
} // namespace agent_comb_search

// The pairs, the highest number first; each row's cells are grid columns 2
// to 11. A party code that is no whole number lists nothing.
Outcome AgentComb_Search(QSqlDatabase db, const CombinationSearchFilter &filter, const register_reads::RowSink &sink);
