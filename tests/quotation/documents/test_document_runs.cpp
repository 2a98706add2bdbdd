/*
 * Runs makeQuotationDocument against a temporary folder and checks the two things it leaves
 * behind: the file on disk and the entry in runs that decides whether that file may be used
 * afterwards. Successful runs are checked for encoding, permissions and stray files. Failed runs
 * are provoked through the database or the target path, and must leave an earlier file unchanged
 * while withdrawing its entry. The entries are read back through lastRun and fileFor.
 */
#include "document_fixture.h"
#include "quotation/documents/make_document.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

class DocumentRunTest : public DocumentFixture {
protected:
    QTemporaryDir folder;
    DocumentRuns runs;
    // Built from folder, so folder has to stay declared above it: members are initialised in the
    // order of their declaration.
    QString path = folder.filePath("quotation.html");

    static QByteArray contents(const QString &file)
    {
        // A file that cannot be opened reads as <missing>, which keeps it apart from an empty one.
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    Outcome make(QuotationDocument document = QuotationDocument::Quotation)
    {
        return makeQuotationDocument(t.db(), document, in, path, runs);
    }
};

TEST_F(DocumentRunTest, ARunWritesUtf8AndIsRecordedForItsQuotation)
{
    in.partyName = QString::fromUtf8("JOS\u00c9 & SONS");
    ASSERT_TRUE(make().ok);
    const QByteArray written = contents(path);
    EXPECT_TRUE(written.contains(QString::fromUtf8("JOS\u00c9 &amp; SONS").toUtf8()));
    EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF"));

    const std::optional<DocumentRun> run = runs.lastRun(QuotationDocument::Quotation);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->quotationNo, 40);
    EXPECT_EQ(run->path, path);
    EXPECT_TRUE(run->madeAt.isValid());
    EXPECT_EQ(runs.fileFor(QuotationDocument::Quotation, 40).path, path);
    EXPECT_TRUE(runs.fileFor(QuotationDocument::Quotation, 40).ok());
    // Nothing counts for another quotation or another document.
    EXPECT_EQ(runs.fileFor(QuotationDocument::Quotation, 41).refusal,
              "THE QUOTATION OF THIS QUOTATION IS NOT GENERATED, PLEASE PREVIEW IT FIRST ....");
    EXPECT_FALSE(runs.fileFor(QuotationDocument::Confirmation, 40).ok());
    // Only what was written here: no temporary file stays beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"quotation.html"});
}

// The documents hold the customer's name, mobile and e-mail: each is its
// owner's only, under the usual umask too, and so is one an earlier version made.
TEST_F(DocumentRunTest, EveryDocumentIsItsOwnersOnly)
{
    // Under 022 a newly created file would normally be readable by group and others, so the
    // owner-only result cannot come from the umask.
    const mode_t previous = ::umask(022);
    for (QuotationDocument document : {QuotationDocument::Quotation, QuotationDocument::Confirmation,
                                       QuotationDocument::VehicleQuotation, QuotationDocument::CostSheet}) {
        path = folder.filePath(documentFileName(document));
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(make(document).ok);
        // On Unix Qt reports the owner's bits and the current user's bits separately; the test
        // owns the file, so both sets are expected.
        EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        // Widens the finished file, so that the next run has to narrow one that already exists and
        // not just create a new one.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(make(document).ok);
        EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    ::umask(previous);
}

TEST_F(DocumentRunTest, AFailureMidRunLeavesTheOldFileAndNothingToSend)
{
    addEveryNote();
    ASSERT_TRUE(make().ok);
    const QByteArray before = contents(path);

    t.exec("DROP TABLE M_TBL_ITINERARY_NOTES");  // the notes come after most of the page
    const Outcome failed = make();
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"quotation.html"});
    // The failed run also withdraws the entry of the successful one before it: the old page is
    // still on disk, but fileFor refuses it.
    EXPECT_FALSE(runs.lastRun(QuotationDocument::Quotation).has_value());
    EXPECT_FALSE(runs.fileFor(QuotationDocument::Quotation, 40).ok());
}

TEST_F(DocumentRunTest, AFailedFirstRunLeavesNoFile)
{
    t.exec("DELETE FROM M_TBL_TAX WHERE TAX_CODE = 2");
    EXPECT_FALSE(make().ok);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentRunTest, AFileThatCannotBeWrittenKeepsTheOldOneAndSaysWhy)
{
    ASSERT_TRUE(make().ok);
    const QByteArray before = contents(path);
    // The data folder's place taken by a file: neither the folder nor the document can be made.
    QFile blocker(folder.filePath("blocked"));
    // Opening for writing creates an empty regular file, so a path below it has no directory to
    // stand in.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Outcome failed = makeQuotationDocument(t.db(), QuotationDocument::Quotation, in,
                                                 folder.filePath("blocked/quotation.html"), runs);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
    // The entry goes by document and quotation, not by path: a failure at another target withdraws
    // it although the file at path is intact.
    EXPECT_FALSE(runs.fileFor(QuotationDocument::Quotation, 40).ok());
    EXPECT_EQ(contents(path), before);
}

TEST_F(DocumentRunTest, AFileChangedOrRemovedSinceTheRunIsRefused)
{
    ASSERT_TRUE(make(QuotationDocument::CostSheet).ok);
    EXPECT_TRUE(runs.fileFor(QuotationDocument::CostSheet, 40).ok());
    {
        // The inner block closes the file, and so flushes the added text, before fileFor looks at
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("<p>added</p>");
    }
    EXPECT_EQ(runs.fileFor(QuotationDocument::CostSheet, 40).refusal,
              "THE COST SHEET FILE WAS CHANGED OR REMOVED SINCE IT WAS GENERATED, PLEASE GENERATE IT AGAIN ....");
    ASSERT_TRUE(make(QuotationDocument::CostSheet).ok);
    EXPECT_TRUE(runs.fileFor(QuotationDocument::CostSheet, 40).ok());
    QFile::remove(path);
    EXPECT_FALSE(runs.fileFor(QuotationDocument::CostSheet, 40).ok());

    // Entered directly, without making a document, so that clear has a run to drop.
    runs.recordMade(QuotationDocument::VehicleQuotation, 40, path, "x");
    runs.clear();
    EXPECT_FALSE(runs.lastRun(QuotationDocument::VehicleQuotation).has_value());
}

} // namespace
