#pragma once
#include "quotation/documents/document_runs.h"
#include "support/form_fixture.h"
#include <QDir>
#include <QFile>

// A folder of documents as the quotation form's writers leave it: each file
// written whole and recorded as the last successful run for quotation 17.
class DocumentsFixture : public FormFixture {
protected:
    DocumentsFixture() { QDir(folder.path()).mkpath("docs/pics"); }

    QString docPath(const QString &name) const { return folder.filePath("docs/" + name); }

    // Writes the document's file and records the run that made it.
    QString makeDocument(QuotationDocument document, qint64 quotationNo, const QByteArray &content)
    {
        const QString path = docPath(documentFileName(document));
        writeFile(path, content);
        runs.recordMade(document, quotationNo, path, content);
        return path;
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    DocumentRuns runs;
};
