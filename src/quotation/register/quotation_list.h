#pragma once
#include "app/list_rows.h"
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
// The list grid's columns from its running number on; row 1 of the empty
// layout holds 0 for the people and 0.00 for the amounts.
const QList<ListColumn> &columns();
} // namespace quotation_list

// The list, its counts per party and its number of quotations from one read
// of the window: the quotations handed to `sink` as they are read, the newest
// date and within it the highest number first, each row's cells those of
// quotation_list::columns() (a cell without a value empty, in the first row
// too), texts trimmed, figures as stored; the counts made from the same rows.
// A box that holds no whole number lists nothing.
struct QuotationListRead {
    Outcome outcome;
    QList<QStringList> partyCounts; // per party, by party name: its code, name and number of quotations
    qint64 count = 0;               // the number of quotations in all
};
QuotationListRead QuotationList_Read(QSqlDatabase db, const QuotationListFilter &filter, const ListRowSink &sink);
