#include "db/dialect.h"
#include "db/document_kinds.h"
#include "db/ledger.h"
#include "support/test_database.h"
#include "support/window_waits.h"
#include <gtest/gtest.h>

// A save of a numbered document made on the window's thread is one call
// handed to the database layer's thread, whether it is new (its number drawn
// and committed there before its write transaction), edited or cancelled.

using namespace ledger;

namespace {

// A row of `code` as any document of the ledger holds it, with the columns
// that find a stored row of its kind.
Row rowOf(const DocumentKind &kind, const QString &code, const QString &description)
{
    FieldValues fields = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))}, {"DOC_DESC", description}};
    for (const QString &column : kind.lookupColumns)
        fields.append({column, column == QLatin1String("IN_DOCCODE") ? QVariant(QString("CBPT01")) : QVariant(3)});
    return {code, fields};
}

Document documentOf(const DocumentKind &kind, qint64 number, const QString &description)
{
    Document doc;
    doc.number = number;
    for (const QString &code : kind.rowCodes())
        doc.rows << rowOf(kind, code, description);
    return doc;
}

class NumberedSavesAsOneCall : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database runs every statement in line";
    }

    QString stored(const QString &code, qint64 number)
    {
        return t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ? AND DOC_SLNO = 0",
                        {code, number})
            .toString()
            .trimmed();
    }

    TestDatabase t;
    const QString user = "ANITA";
};

} // namespace

// Every kind of the ledger that numbers its documents from a counter: a new
// one (its counter's row there already and not yet), its edit and its
// cancellation are one hand-over each, and each did what it was for.
TEST_F(NumberedSavesAsOneCall, EveryNumberedDocumentIsOneHandOverNewEditedAndCancelled)
{
    WindowWaits window;
    int kindsSaved = 0;
    for (const DocumentKind &kind : kinds().all()) {
        if (kind.table != kTable || kind.counter.isEmpty() || kind.link == Link::OwnNumbers)
            continue;
        SCOPED_TRACE(kind.code.toStdString());
        ++kindsSaved;
        for (const bool counterThere : {false, true}) {
            Document added = documentOf(kind, 0, "ADDED");
            const auto saved = WindowWaits::handedOver([&] { return save(t.db(), added, user); });
            EXPECT_EQ(saved.calls, 1u) << "new, its counter there already: " << counterThere;
            ASSERT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
            EXPECT_GT(added.number, 0);
            EXPECT_EQ(stored(kind.code, added.number), "ADDED");
        }
        const qint64 number = t.scalar("SELECT MAX(DOC_NO) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?", {kind.code})
                                  .toLongLong();
        Document edited = documentOf(kind, number, "EDITED");
        const auto saved = WindowWaits::handedOver([&] { return save(t.db(), edited, user); });
        EXPECT_EQ(saved.calls, 1u) << "edited";
        EXPECT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
        EXPECT_EQ(stored(kind.code, number), "EDITED");
        if (kind.cancelMarks.isEmpty())
            continue;
        const auto cancelled =
            WindowWaits::handedOver([&] { return ledger::cancel(t.db(), kind.code, number, "WRONG PARTY", user); });
        EXPECT_EQ(cancelled.calls, 1u) << "cancelled";
        EXPECT_TRUE(cancelled.outcome.ok) << cancelled.outcome.error.toStdString();
        EXPECT_EQ(status(t.db(), kind.code, number).value(), kCancelled);
    }
    EXPECT_GT(kindsSaved, 10) << "the areas' kinds are registered";
}

// Two documents of a number each, pointing at each other: both numbers are
// drawn in the one hand-over of the new pair, and its edit is one too.
TEST_F(NumberedSavesAsOneCall, ALinkedPairDrawsBothNumbersInItsOneHandOver)
{
    WindowWaits window;
    int pairsSaved = 0;
    for (const DocumentKind &kind : kinds().all()) {
        if (kind.link != Link::OwnNumbers || kind.code > kind.pairedCode)
            continue;
        SCOPED_TRACE(kind.code.toStdString());
        ++pairsSaved;
        const DocumentKind &other = *kinds().find(kind.pairedCode);
        LinkedPair pair{documentOf(kind, 0, "FIRST"), documentOf(other, 0, "SECOND")};
        pair.first.write = pair.second.write = Write::AddOnly;
        const auto added = WindowWaits::handedOver([&] { return saveLinked(t.db(), pair, user); });
        EXPECT_EQ(added.calls, 1u) << "new";
        ASSERT_TRUE(added.outcome.ok) << added.outcome.error.toStdString();
        EXPECT_EQ(stored(other.code, pair.second.number), "SECOND");

        pair.first.write = pair.second.write = Write::EditOnly;
        pair.second.rows.first() = rowOf(other, other.code, "SECOND EDITED");
        const auto edited = WindowWaits::handedOver([&] { return saveLinked(t.db(), pair, user); });
        EXPECT_EQ(edited.calls, 1u) << "edited";
        EXPECT_TRUE(edited.outcome.ok) << edited.outcome.error.toStdString();
        EXPECT_EQ(stored(other.code, pair.second.number), "SECOND EDITED");
    }
    EXPECT_GT(pairsSaved, 0);
}
