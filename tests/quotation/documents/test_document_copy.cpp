/*
 * Checks that a document already written to the folder can be copied elsewhere, both through the
 * dialog with saveDocumentCopy() and directly with copyDocument(). Both rely on `runs`, which
 * holds for each document the quotation and content of its last run; a copy is made only when the
 * quotation asked for and the file on disk agree with that record. makeDocument() writes file and
 * record together, so a test that then calls writeFile(), recordFailed() or QFile::remove() puts
 * the two out of step.
 */
#include "documents_fixture.h"
#include "quotation/documents/document_actions.h"
#include "quotation/documents/document_copy.h"

namespace {

class DocumentCopyTest : public DocumentsFixture {
protected:
    QWidget form;
};

} // namespace

TEST_F(DocumentCopyTest, CopiesTheDocumentUnderTheNameAsGivenReplacingSilently)
{
    // The escaped bytes are one UTF-8 character and the page ends in CR LF, so an equal copy shows
    // that neither encoding nor line ends were converted.
    const QByteArray page = "<html><body>Quotation 17 \xE2\x82\xB9</body></html>\r\n";
    const QString source = makeDocument(QuotationDocument::Quotation, 17, page);
    const QString target = folder.filePath("offer");
    writeFile(target, "an older copy");

    // The answer has to be set before the call, as the path the file dialog will return.
    files.saveAnswer = target;
    saveDocumentCopy(context, runs, QuotationDocument::Quotation, 17, &form);
    EXPECT_EQ(files.titles, QStringList{"SELECT PATH TO SAVE MS WORD"});
    EXPECT_EQ(files.filters, QStringList{"WORD DOCUMENT (*.doc)|*.doc"});
    // ASSERT stops the test here when nothing was shown, because the following lines read the
    // first and last message.
    ASSERT_EQ(messages.shown.size(), 1) << "no question before replacing";
    EXPECT_EQ(messages.last(), "QUOTATION SUCCESSFULLY SAVE TO DOCUMENT...");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(readFile(target), page);
    EXPECT_FALSE(QFile::exists(target + ".doc")) << "no extension added";

    files.saveAnswer = folder.filePath("offer2.doc");
    saveDocumentCopy(context, runs, QuotationDocument::Quotation, 17, &form);
    EXPECT_EQ(readFile(files.saveAnswer), readFile(target));
    EXPECT_EQ(readFile(source), page) << "the document itself is not rewritten";
}

TEST_F(DocumentCopyTest, EachDocumentTellsItsOwnMessage)
{
    struct Case {
        QuotationDocument document;
        const char *message;
    };
    for (const Case &c : {Case{QuotationDocument::Quotation, "QUOTATION SUCCESSFULLY SAVE TO DOCUMENT..."},
                          Case{QuotationDocument::Confirmation, "CONFIRMATION SUCCESSFULLY SAVE TO DOCUMENT..."},
                          Case{QuotationDocument::VehicleQuotation,
                               "VEHICLE QUOTATION SUCCESSFULLY SAVE TO DOCUMENT..."},
                          Case{QuotationDocument::CostSheet, "COST SHEET SUCCESSFULLY SAVE TO DOCUMENT..."}}) {
        // Each file holds its own name as content, so a copy taken from the wrong document would
        // not compare equal.
        makeDocument(c.document, 17, documentFileName(c.document).toUtf8());
        const QString target = folder.filePath("copy-" + documentFileName(c.document));
        // copyDocument() opens no dialog and shows no message; it hands back the text.
        const DocumentCopyResult copied = copyDocument(runs, c.document, 17, target);
        EXPECT_TRUE(copied.copied) << c.message;
        EXPECT_EQ(copied.message, c.message);
        EXPECT_EQ(readFile(target), documentFileName(c.document).toUtf8());
    }
}

TEST_F(DocumentCopyTest, CancelledDialogCopiesAndTellsNothing)
{
    makeDocument(QuotationDocument::CostSheet, 17, "sheet");
    // An answer of blanks alone counts as a cancelled dialog. The sheet was made properly, so the
    // missing message is due to the answer and not to a refusal.
    files.saveAnswer = "   ";
    saveDocumentCopy(context, runs, QuotationDocument::CostSheet, 17, &form);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The file in the folder may be another quotation's, a failed run's, or changed since it was made.
TEST_F(DocumentCopyTest, RefusesAFileNotMadeByTheLastRunForThisQuotation)
{
    const QString notPreviewed = DocumentRuns::notMadeMessage(QuotationDocument::Quotation);
    const QString target = folder.filePath("offer.doc");
    // Each refusal goes through this helper, which also checks that no target file was left
    // behind; the message is returned because it differs with the reason.
    auto copy = [&](QuotationDocument document, qint64 quotationNo) {
        const DocumentCopyResult result = copyDocument(runs, document, quotationNo, target);
        EXPECT_FALSE(result.copied);
        EXPECT_FALSE(QFile::exists(target));
        return result.message;
    };

    EXPECT_EQ(copy(QuotationDocument::Quotation, 17), notPreviewed);
    // A file in the right place is not enough: without a recorded run it is refused just as if it
    // were missing.
    writeFile(docPath("quotation.html"), "left by an earlier session");
    EXPECT_EQ(copy(QuotationDocument::Quotation, 17), notPreviewed);

    // The file name depends on the document and not on the quotation, so a run for 18 replaces the
    // file and the record that 17 would need.
    makeDocument(QuotationDocument::Quotation, 18, "quotation 18");
    EXPECT_EQ(copy(QuotationDocument::Quotation, 17), notPreviewed);

    makeDocument(QuotationDocument::Quotation, 17, "quotation 17");
    makeDocument(QuotationDocument::Quotation, 18, "quotation 18 again");
    EXPECT_EQ(copy(QuotationDocument::Quotation, 17), notPreviewed) << "the file now holds 18's run";

    makeDocument(QuotationDocument::Quotation, 17, "quotation 17");
    // The file still holds quotation 17's page unchanged; the failed run alone is enough to refuse
    // it.
    runs.recordFailed(QuotationDocument::Quotation);
    EXPECT_EQ(copy(QuotationDocument::Quotation, 17), notPreviewed) << "the last run failed";

    makeDocument(QuotationDocument::CostSheet, 17, "sheet");
    // The record still names quotation 17, but the content no longer matches it, so the message
    // says changed rather than not made.
    writeFile(docPath("costsheet.html"), "sheet, edited");
    EXPECT_EQ(copy(QuotationDocument::CostSheet, 17), DocumentRuns::changedMessage(QuotationDocument::CostSheet));

    makeDocument(QuotationDocument::Confirmation, 17, "confirmation");
    // A removed file is also reported as changed, because its run is still on record.
    QFile::remove(docPath("confirmation.html"));
    EXPECT_EQ(copy(QuotationDocument::Confirmation, 17), DocumentRuns::changedMessage(QuotationDocument::Confirmation))
        << "a file removed since its run";
}
