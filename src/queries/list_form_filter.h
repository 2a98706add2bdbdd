#pragma once
#include "queries/list_document_rows.h"

class ListingForm;

// The part of a document list's filter that its form's date boxes and
// status box give; the narrowing is left to the form.
DocumentListFilter datedFilter(const ListingForm &form, const QString &docCode, const QString &status);
// The filter narrowed by `by` to the code, number or name `typed`.
DocumentListFilter narrowed(DocumentListFilter filter, ListNarrowing by, const QString &typed);
