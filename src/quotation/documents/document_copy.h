#pragma once
#include "quotation/documents/document_runs.h"
#include <QString>

// A document saved under a name the user chose: the file as its last run made
// it, byte for byte, under that name as given (no extension is added), an
// existing file of that name replaced without a question.

struct DocumentCopyResult {
    bool copied = false;
    QString message;  // empty when there is nothing to tell (no name given)
};

DocumentCopyResult copyDocument(const DocumentRuns &runs, QuotationDocument document, qint64 quotationNo,
                                const QString &target);
