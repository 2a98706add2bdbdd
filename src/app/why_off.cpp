/*
 * Picks the shared wording for a document's status or a hidden menu entry.
 */
#include "app/why_off.h"
#include "db/ledger.h"

namespace why_off {

QString byStatus(const QString &status)
{
    const QString s = status.trimmed();
    // Tested after trimming, so a status of spaces alone counts as blank.
    if (s.isEmpty())
        return kSaveFirst;
    if (s == ledger::kApproved)
        return kSaved;
    if (s == ledger::kCancelled)
        return kCancelled;
    if (s == "NC" || s == "PND")
        return kNotApproved;
    return {};
}

QString menuHidden(const QString &menuPath)
{
    return kNotAllowed + ": its rights hide " + menuPath;
}

} // namespace why_off
