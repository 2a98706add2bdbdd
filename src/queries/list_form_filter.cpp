/*
 * Fills a document list's filter in two steps: datedFilter() sets code, dates and status with the
 * narrowing left at All, and narrowed() returns a copy with one narrowing added.
 */
#include "queries/list_form_filter.h"
#include "app/listing_form.h"

DocumentListFilter datedFilter(const ListingForm &form, const QString &docCode, const QString &status)
{
    DocumentListFilter filter;
    filter.docCode = docCode;
    filter.from = form.fromDate();
    filter.to = form.toDate();
    filter.status = status;
    return filter;
}

DocumentListFilter narrowed(DocumentListFilter filter, ListNarrowing by, const QString &typed)
{
    filter.by = by;
    filter.typed = typed;
    return filter;
}
