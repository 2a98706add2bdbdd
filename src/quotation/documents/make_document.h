#pragma once
#include "db/outcome.h"
#include "quotation/documents/document_input.h"
#include "quotation/documents/document_kind.h"
#include "quotation/documents/document_runs.h"
#include <QSqlDatabase>
#include <QString>

// One run of a document: built from the form's values and the database,
// written as UTF-8 to `path` (replacing the old file only when complete) and
// recorded in `runs`. A run that fails anywhere writes nothing, is recorded
// as failed, and its outcome carries the reason to show.
Outcome makeQuotationDocument(const QSqlDatabase &db, QuotationDocument document, const DocumentInput &input,
                              const QString &path, DocumentRuns &runs);
