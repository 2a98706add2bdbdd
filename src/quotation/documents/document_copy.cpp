#include "quotation/documents/document_copy.h"
#include "db/owner_only_file.h"

namespace {

QString copiedMessage(QuotationDocument document)
{
    switch (document) {
    case QuotationDocument::Quotation:
        return "QUOTATION SUCCESSFULLY SAVE TO DOCUMENT...";
    case QuotationDocument::Confirmation:
        return "CONFIRMATION SUCCESSFULLY SAVE TO DOCUMENT...";
    case QuotationDocument::VehicleQuotation:
        return "VEHICLE QUOTATION SUCCESSFULLY SAVE TO DOCUMENT...";
    case QuotationDocument::CostSheet:
        return "COST SHEET SUCCESSFULLY SAVE TO DOCUMENT...";
    }
    return {};
}

} // namespace

DocumentCopyResult copyDocument(const DocumentRuns &runs, QuotationDocument document, qint64 quotationNo,
                                const QString &target)
{
    if (target.trimmed().isEmpty())
        return {};
    const DocumentFileCheck made = runs.fileFor(document, quotationNo);
    if (!made.ok())
        return {false, made.refusal};
    // The bytes that were checked are the bytes written; the target is put in
    // place whole, so a failed copy leaves an earlier file of that name as it
    // was, and owner-only, as the document it copies.
    QString error;
    if (!owner_only_file::replace(target, made.content, &error))
        return {false, error};
    return {true, copiedMessage(document)};
}
