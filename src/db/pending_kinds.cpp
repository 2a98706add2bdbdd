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

// A header and its lines; the lines' text is kept whole.
DocumentKind invoice(const QString &code, const QString &lines, bool cancelled)
{
    DocumentKind kind = pair(code, lines, Link::Lines);
    kind.pairedDescriptionLimit = kUncut;
    if (!cancelled)
        kind.cancelMarks.clear();
    return kind;
}

// Money received finds a stored row by its booking too.
DocumentKind withBooking(DocumentKind kind)
{
    kind.lookupColumns = {"IN_DOCCODE", "IN_DOCNO"};
    return kind;
}

DocumentKind vehicleBookingSheet()
{
    DocumentKind kind = single("VBS001");
    kind.carriesStatus = false;
    kind.cancelMarks.clear();
    return kind;
}

} // namespace

void addPendingKinds(KindRegistry &registry)
{
    const QList<DocumentKind> pending = {
        single("ANCP01"),
        single("ANCP02"),
        single("ANCP03"),
        withBooking(pair("FRDB01", "FRCR01")),
        pair("FTCR01", "FTDB01"),
        pair("FTREF01", "FTREF02"),
        invoice("INV001", "INV002", true),
        invoice("INV006", "INV007", false),
        vehicleBookingSheet(),
    };
    for (const DocumentKind &kind : pending)
        registry.add(kind);
}
