#include "quotation/documents/document_runs.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <iterator>

namespace {

QByteArray digestOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

bool readWhole(const QString &path, QByteArray &content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    content = file.readAll();
    return true;
}

QString documentNoun(QuotationDocument document)
{
    switch (document) {
    case QuotationDocument::Quotation:
        return "QUOTATION";
    case QuotationDocument::Confirmation:
        return "CONFIRMATION";
    case QuotationDocument::VehicleQuotation:
        return "VEHICLE QUOTATION";
    case QuotationDocument::CostSheet:
        return "COST SHEET";
    }
    return {};
}

QString makerStep(QuotationDocument document)
{
    return document == QuotationDocument::CostSheet ? "GENERATE THE COST SHEET" : "PREVIEW THE QUOTATION";
}

} // namespace

Outcome DocumentRuns::recordSuccess(QuotationDocument document, qint64 quotationNo, const QString &path)
{
    const Key key{int(document), quotationNo};
    m_runs.remove(key);
    QByteArray content;
    QString error;
    if (!readWhole(path, content, &error))
        return Outcome::failed(error);
    // The file now holds this run only: what earlier runs recorded under the same path is gone.
    const QString canonical = QFileInfo(path).absoluteFilePath();
    for (auto it = m_runs.begin(); it != m_runs.end();)
        it = QFileInfo(it->path).absoluteFilePath() == canonical ? m_runs.erase(it) : std::next(it);
    m_runs.insert(key, {path, digestOf(content)});
    return Outcome::done();
}

void DocumentRuns::recordFailure(QuotationDocument document, qint64 quotationNo)
{
    m_runs.remove({int(document), quotationNo});
}

DocumentRuns::Made DocumentRuns::made(QuotationDocument document, qint64 quotationNo) const
{
    Made made;
    const auto found = m_runs.constFind({int(document), quotationNo});
    if (found == m_runs.constEnd()) {
        made.message = documentNoun(document) + " OF THIS QUOTATION IS NOT GENERATED YET, PLEASE " +
                       makerStep(document) + " FIRST ....";
        return made;
    }
    made.path = found->path;
    if (!readWhole(found->path, made.content, &made.message))
        return made;
    if (digestOf(made.content) != found->digest) {
        made.message = documentNoun(document) + " FILE HAS CHANGED SINCE IT WAS GENERATED, PLEASE " +
                       makerStep(document) + " AGAIN ....";
        made.content.clear();
        return made;
    }
    made.ok = true;
    return made;
}
