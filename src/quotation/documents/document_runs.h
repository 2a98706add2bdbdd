#pragma once
#include "db/outcome.h"
#include "quotation/documents/quotation_document.h"
#include <QByteArray>
#include <QHash>
#include <QString>

// What each document's last successful run wrote, per quotation: the file and
// a digest of its content. Mail and copies take a document only from here, so
// they never send a file that a failed run left, that was made for another
// quotation, or that was changed since it was made.
//
// The writer of a document calls recordSuccess once its file is complete and
// in place, and recordFailure when a run stops. The quotation form holds one
// record for as long as it is open.
class DocumentRuns {
public:
    // Reads the file back to take its digest; a file that cannot be read is
    // not recorded (and the run is treated as failed).
    Outcome recordSuccess(QuotationDocument document, qint64 quotationNo, const QString &path);
    void recordFailure(QuotationDocument document, qint64 quotationNo);

    struct Made {
        bool ok = false;
        QString message;     // why the document cannot go out, when not ok
        QString path;
        QByteArray content;  // the file as read now, equal to what the run wrote
    };
    // The document as the last successful run for this quotation made it.
    Made made(QuotationDocument document, qint64 quotationNo) const;

private:
    struct Run {
        QString path;
        QByteArray digest;
    };
    using Key = QPair<int, qint64>;
    QHash<Key, Run> m_runs;
};
