/*
 * Remembers the last good run of each document and checks its file against that record before
 * handing it out. A successful run stores a digest of the bytes, while a failed run or clear()
 * drops the record. fileFor() hashes the file anew and compares, and its answer carries either a
 * refusal or the path with the content.
 */
#include "quotation/documents/document_runs.h"
#include <QCryptographicHash>
#include <QFile>

namespace {

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString documentTitle(QuotationDocument document)
{
    switch (document) {
    case QuotationDocument::Quotation: return "QUOTATION";
    case QuotationDocument::Confirmation: return "CONFIRMATION VOUCHER";
    case QuotationDocument::VehicleQuotation: return "VEHICLE QUOTATION";
    case QuotationDocument::CostSheet: return "COST SHEET";
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace

void DocumentRuns::recordMade(QuotationDocument document, qint64 quotationNo, const QString &path,
                              const QByteArray &bytes, const QDateTime &madeAt)
{
    // insert() replaces the entry under the same key, so a second run leaves one record per
    // document.
    m_runs.insert(static_cast<int>(document), {quotationNo, path, madeAt, digestOf(bytes)});
}

void DocumentRuns::recordFailed(QuotationDocument document)
{
    m_runs.remove(static_cast<int>(document));
}

void DocumentRuns::clear()
{
    m_runs.clear();
}

std::optional<DocumentRun> DocumentRuns::lastRun(QuotationDocument document) const
{
    const auto found = m_runs.constFind(static_cast<int>(document));
    if (found == m_runs.constEnd())
        return std::nullopt;
    return *found;
}

DocumentFileCheck DocumentRuns::fileFor(QuotationDocument document, qint64 quotationNo) const
{
    const std::optional<DocumentRun> run = lastRun(document);
    // A run made for another quotation gets the same refusal as no run at all.
    if (!run || run->quotationNo != quotationNo)
        return {{}, notMadeMessage(document), {}};
    QFile file(run->path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, changedMessage(document), {}};
    // Read once: the bytes hashed are the bytes returned, so a later change on disk does not reach
    // the caller through content.
    const QByteArray content = file.readAll();
    if (digestOf(content) != run->digest)
        return {{}, changedMessage(document), {}};
    return {run->path, {}, content};
}

QString DocumentRuns::notMadeMessage(QuotationDocument document)
{
    const QString how = document == QuotationDocument::CostSheet ? "GENERATE" : "PREVIEW";
    return "THE " + documentTitle(document) + " OF THIS QUOTATION IS NOT GENERATED, PLEASE " + how + " IT FIRST ....";
}

QString DocumentRuns::changedMessage(QuotationDocument document)
{
    const QString how = document == QuotationDocument::CostSheet ? "GENERATE" : "PREVIEW";
    return "THE " + documentTitle(document) + " FILE WAS CHANGED OR REMOVED SINCE IT WAS GENERATED, PLEASE " + how +
           " IT AGAIN ....";
}
