#pragma once
#include "db/outcome.h"
#include "quotation/register/register_reads.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The quotation search: quotation headers dated between two days, of a status
// pattern, and of one lead, one party (the lead's) or one number. Every
// consultant's quotations are found.
enum class QuotationSearchOption { All, LeadNo, PartyCode, QuotationNo };

struct QuotationSearchFilter {
    QDate from, to;
    QString status = "%"; // LIKE pattern on DOC_STATUS, whatever the option
    QuotationSearchOption option = QuotationSearchOption::All;
    QString leadNo, partyCode, quotationNo; // the option boxes as typed
};

// The search grid: 11 columns, the quotation number (what a pick hands over) in column 3.
namespace quotation_search {
inline constexpr int kColumns = 11;
inline constexpr int kNumberColumn = 3;
} // namespace quotation_search

// The distinct statuses of the quotation headers, trimmed, in order.
struct QuotationStatuses {
    Outcome outcome;
    QStringList statuses;
};
QuotationStatuses QuotationSearch_Statuses(QSqlDatabase db);

// The quotations found, the newest date and within it the highest number first;
// each row's cells are grid columns 2 to 10. A header is found only with its
// lead row. A box that holds no whole number finds nothing.
Outcome QuotationSearch_Rows(QSqlDatabase db, const QuotationSearchFilter &filter, const register_reads::RowSink &sink);
