#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "masters/master_common.h"
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The pairing of an agent (any party) with a quotation: one row of
// M_TBL_QUOT_AGENT_COMB per pair, numbered from the counter QAC001. A party
// and a quotation are paired once only, under whatever number.
namespace agent_comb {
inline constexpr const char *kPartyMissing = "PLEASE ENTER PARTY CODE .....";
inline constexpr const char *kQuotationMissing = "PLEASE ENTER QUOTATION NO .....";
inline constexpr const char *kAlreadyExists = "COMBINATION ALREADY EXISTS, CANNOT PROCEED .....";
inline constexpr const char *kSaved = "UPDATION OF QUOTATION-AGENT SUCCESSFULLY DONE ....";
inline constexpr const char *kSelectFirst = "PLEASE SELECT DOCUMENT PROPERLY ....";
inline constexpr const char *kDeleted = "COMBINATION DELETED SUCCESSFULLY ....";
} // namespace agent_comb

// A quotation header as the combination shows it: texts trimmed, dates in the
// workstation's form; `duration` is its itinerary's (" 3 N / 4 D").
struct CombinationQuotation {
    qint64 number = 0;
    QString leadNo, itineraryName, startDate, endDate, duration, adults, children;
};

// The QGBL01 header whose number is typed in `numberText`, with its
// itinerary's name; a header whose itinerary is missing is not found, and
// neither is a text that is no whole number.
ReadResult<CombinationQuotation> AgentComb_Quotation(QSqlDatabase db, const QString &numberText);

// A stored combination with its party's name, its quotation and the stamps.
struct AgentCombinationRecord {
    qint64 docNo = 0;
    qint64 partyCode = 0;
    QString partyName;
    CombinationQuotation quotation;
    QString createdByOn, updateByOn; // "who - when"
};

// Found only with its party, its quotation header and that header's itinerary.
ReadResult<AgentCombinationRecord> AgentComb_Read(QSqlDatabase db, qint64 docNo);

// Whether any combination pairs this party with this quotation.
ReadResult<bool> AgentComb_PairStored(QSqlDatabase db, qint64 partyCode, qint64 quotationNo);

// Saves the pair under `key`: a new combination draws its number first (kept
// in `key` even when the write then fails) and is always added; a stored one
// is re-paired in place and keeps its created stamps. The pair is checked
// again inside the write's transaction, and the table's unique index settles
// two workstations saving it at once: a pair already stored fails with
// kAlreadyExists (Fault::DuplicateKey). `now` is the workstation's time.
Outcome AgentComb_Save(QSqlDatabase db, MasterKey &key, qint64 partyCode, qint64 quotationNo, const QString &user,
                       const QDateTime &now = QDateTime::currentDateTime());

// Removes the combination; the counter does not give its number back.
Outcome AgentComb_Delete(QSqlDatabase db, qint64 docNo);

// The question before a save (`deleting` false) or a deletion, from the
// values the form shows.
struct CombinationSummary {
    QString partyName, quotationNo, leadNo, itineraryName, startDate, endDate;
};
QString AgentComb_Question(const CombinationSummary &summary, bool deleting);
