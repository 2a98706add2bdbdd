#pragma once
#include "db/read_result.h"
#include "db/text_row.h"
#include "leads/lead_role.h"
#include <QColor>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// The browser's lead list: which leads match its filters and what each row shows.
enum class LeadListOption { Status, Consultant, Party, LeadNo, MailAddress };

struct LeadListFilter {
    QDate from, to;
    QString status = "%";      // LIKE pattern on the status name
    LeadListOption option = LeadListOption::Status;
    QString consultantCode, partyCode, leadNo, mailAddress; // the option boxes as typed
};

struct LeadListRow {
    TextRow cells;     // grid columns 2 on (the running number is the grid's)
    QColor back, fore; // the status colours; invalid when the parts are missing
};

// Takes each row of a lead list as it is read.
using LeadRowSink = std::function<void(const LeadListRow &row)>;

// Leads newest first. An "ADMIN" sees every consultant's leads, a user limited
// to his own leads only his, whatever the filter; anyone else sees none. A box
// that holds no whole number where one is needed matches nothing.
Outcome Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter, const LeadRowSink &sink);
ReadResult<QList<LeadListRow>> Lead_List(QSqlDatabase db, const LeadAccess &access, const LeadListFilter &filter);

// RGB colour of three stored parts; invalid unless each is a number 0..255.
QColor leadColour(const QVariant &red, const QVariant &green, const QVariant &blue);
