#pragma once
#include "app/list_totals.h"
#include "queries/list_document_rows.h"

// The rows of a totals grid of a document list from the groups summed from
// the list's own read: each group's cells are its status, code and name (as
// many as it has).
QList<DocumentTotal> documentTotals(const QList<SummedGroup> &groups);
