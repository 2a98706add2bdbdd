#pragma once
#include "quotation/documents/document_kind.h"
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

// The file that the last successful run of each document made: for which
// quotation, where, when, and a digest of what was written. Mail and copy
// take a document only through fileFor(), so they never send or copy a file
// that the last run did not make for the quotation on the form, nor one that
// was changed or removed since. Owned by the quotation form; widget-free.
struct DocumentRun {
    qint64 quotationNo = 0;
    QString path;
    QDateTime madeAt;
    QByteArray digest;  // SHA-256 of the bytes written
};

// What fileFor() answers: the path to send or copy with the bytes that were
// checked (what goes out is what was verified), or the refusal to show.
struct DocumentFileCheck {
    QString path;
    QString refusal;
    QByteArray content;
    bool ok() const { return refusal.isEmpty(); }
};

class DocumentRuns {
public:
    // A run that wrote `bytes` to `path` for `quotationNo`.
    void recordMade(QuotationDocument document, qint64 quotationNo, const QString &path, const QByteArray &bytes,
                    const QDateTime &madeAt = QDateTime::currentDateTime());
    // A run that failed: what an earlier run made is no longer the document's.
    void recordFailed(QuotationDocument document);
    // The form shows another quotation or a new one: no earlier file counts.
    void clear();

    std::optional<DocumentRun> lastRun(QuotationDocument document) const;
    // The file of `document` for `quotationNo`, if the last run made it for
    // that quotation and it still holds what was written.
    DocumentFileCheck fileFor(QuotationDocument document, qint64 quotationNo) const;

    // The refusals of fileFor().
    static QString notMadeMessage(QuotationDocument document);
    static QString changedMessage(QuotationDocument document);

private:
    QHash<int, DocumentRun> m_runs;
};
