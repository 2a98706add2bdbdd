/*
 * Makes one document in three steps: build the HTML, write it, record the run. A failure to build
 * or write drops the earlier record in runs and returns its outcome, so the file of an earlier run
 * can no longer be fetched through DocumentRuns.
 */
#include "quotation/documents/make_document.h"
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_file.h"

namespace {

BuiltDocument build(const QSqlDatabase &db, QuotationDocument document, const DocumentInput &input)
{
    switch (document) {
    case QuotationDocument::Quotation: return buildQuotationDocument(db, input);
    case QuotationDocument::Confirmation: return buildConfirmationDocument(db, input);
    case QuotationDocument::VehicleQuotation: return buildVehicleQuotationDocument(db, input);
    case QuotationDocument::CostSheet: return buildCostSheetDocument(db, input);
    }
    return {Outcome::failed("UNKNOWN DOCUMENT ...."), {}};
}

} // namespace

Outcome makeQuotationDocument(const QSqlDatabase &db, QuotationDocument document, const DocumentInput &input,
                              const QString &path, DocumentRuns &runs)
{
    const BuiltDocument built = build(db, document, input);
    if (!built.outcome) {
        runs.recordFailed(document);
        return built.outcome;
    }
    // The one encoded array goes to both the file and recordMade(), since the digest must be of
    // exactly what was written.
    const QByteArray bytes = built.html.toUtf8();
    if (const Outcome written = writeDocumentFile(path, bytes); !written) {
        runs.recordFailed(document);
        return written;
    }
    runs.recordMade(document, input.quotationNo, path, bytes);
    return Outcome::done();
}
