#pragma once
#include "db/outcome.h"
#include "quotation/register/register_reads.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The list of quotations made between two dates: all of them, those of one
// lead, or those of the leads of one party. A quotation counts only with its
// lead row, its itinerary header and its lead's party; every status counts.
enum class QuotationListOption { All, LeadNo, PartyCode };

struct QuotationListFilter {
    QDate from, to;
    QuotationListOption option = QuotationListOption::All;
    QString leadNo, partyCode; // the option boxes as typed
};

namespace quotation_list {
inline constexpr int kColumns = 16;
} // namespace quotation_list

// The list, its counts per party and its number of quotations from one read
// of the window: the quotations handed to `sink` as they are read (it may be
// left empty), the newest date and within it the highest number first, each
// row's cells grid columns 2 to 15, figures as stored; the counts made from
// the same rows. A box that holds no whole number lists nothing.
struct QuotationListRead {
    Outcome outcome;
    QList<QStringList> partyCounts; // per party, by party name: its code, name and number of quotations
    qint64 count = 0;               // the number of quotations in all
};
QuotationListRead QuotationList_Read(QSqlDatabase db, const QuotationListFilter &filter,
                                     const register_reads::RowSink &sink);
