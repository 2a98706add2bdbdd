#include "db/pending_kinds.h"

using namespace ledger;

namespace {

// A document of one row, numbered and cancelled under its own code.
DocumentKind single(const QString &code, int descriptionLimit = kDescriptionLimit)
{
    DocumentKind kind;
    kind.code = code;
    kind.counter = code;
    kind.descriptionLimit = descriptionLimit;
    kind.cancelMarks = {code};
    return kind;
}

// Two rows under one number, numbered under the first code; one cancellation marks both.
DocumentKind pair(const QString &code, const QString &partner, Link link = Link::SameNumber,
                  int descriptionLimit = kDescriptionLimit)
{
    DocumentKind kind = single(code, descriptionLimit);
    kind.pairedCode = partner;
    kind.link = link;
    kind.pairedDescriptionLimit = descriptionLimit;
    kind.cancelMarks = {code, partner};
    return kind;
}

} // namespace

void addPendingKinds(KindRegistry &registry)
{
    const QList<DocumentKind> pending = {
        pair("FTREF01", "FTREF02"),
    };
    for (const DocumentKind &kind : pending)
        registry.add(kind);
}
