/*
 * Maps a document's status text to the locks a form should apply, with separate rules for postings
 * and transfers.
 */
#include "postings/bank/bank_status.h"

namespace {

// Sets applies to true; the bare {} returned for an unknown status leaves it false, which makes
// Chk_DocStat return early.
BankLocks rule(bool fieldsOpen, bool saveOn, bool printOn) { return {true, fieldsOpen, saveOn, printOn}; }

} // namespace

BankLocks Bank_PostingLocks(const QString &status)
{
    // The form passes its label's text, so padding is trimmed first; the comparison is
    // case-sensitive.
    const QString s = status.trimmed();
    if (s.isEmpty())
        return rule(true, true, false);
    if (s == "APPRV" || s == "CNCL")
        return rule(false, false, false);
    return {};
}

BankLocks Bank_TransferLocks(const QString &status)
{
    const QString s = status.trimmed();
    if (s.isEmpty())
        return rule(true, true, false);
    if (s == "APPRV")
        return rule(false, false, true);
    return {};
}
