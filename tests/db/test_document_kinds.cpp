/*
 * Checks the registry that leads from a document code to its DocumentKind. The first test fills a
 * KindRegistry of its own to see how clashes are handled. The other two read the shared registry
 * behind kinds(): one looks codes up, the other walks every kind and holds it against the tables
 * of buildSchema().
 */
#include "vanteo/registry_schema.h"
#include "db/document_kinds.h"
#include "db/ledger.h"
#include <gtest/gtest.h>

using namespace ledger;

TEST(DocumentKinds, ASecondDifferentKindUnderOneCodeIsRefused)
{
    KindRegistry registry;
    DocumentKind note;
    note.code = "ANCP01";
    note.counter = "ANCP01";
    ASSERT_TRUE(registry.add(note).ok);
    EXPECT_TRUE(registry.add(note).ok) << "the same kind twice is one kind";
    // The copy keeps the code ANCP01 and differs only in descriptionLimit, which is enough to make
    // it a clash and not a repeat.
    DocumentKind other = note;
    other.descriptionLimit = 10;
    EXPECT_FALSE(registry.add(other).ok);
    // Only the refused add leaves a problem; the kind registered first stays as it was, so the
    // limit found is not 10.
    EXPECT_EQ(registry.problems().size(), 1);
    EXPECT_EQ(registry.all().size(), 1);
    EXPECT_EQ(registry.find("ANCP01")->descriptionLimit, kDescriptionLimit);
}

TEST(DocumentKinds, RowCodesAndMenuNamesFindTheirDocument)
{
    // A code may be looked up by a row code, as FRCR01 for FRDB01, and blanks around it do not
    // matter.
    const struct {
        const char *code;
        const char *document;
    } cases[] = {{"FRCR01", "FRDB01"}, {"INV002", "INV001"}, {"FTCB01", "BTCR01"}, {"BTDB01", "BTCR01"},
                 {"ANDP08", "ANDP08"}, {"ANCP08", "ANCP08"}, {"QGBL02", "QGBL01"}, {" BLFC01 ", "BLFC01"}};
    for (const auto &c : cases) {
        const DocumentKind *kind = kinds().find(c.code);
        ASSERT_NE(kind, nullptr) << c.code;
        EXPECT_EQ(kind->code, c.document) << c.code;
    }
    EXPECT_EQ(kinds().find("NOPE01"), nullptr);
}

// What every area registered holds together: each code once, every document
// that a form numbers has a counter, a cancellation marks only its own rows,
// and every own column of a kind is declared on its table.
TEST(DocumentKinds, TheProgramsKindsAreConsistent)
{
    ASSERT_TRUE(kinds().problems().isEmpty()) << kinds().problems().join('\n').toStdString();
    const Schema schema = buildSchema();
    // Gathered across all kinds, so a code repeated within one kind fails as well as one shared by
    // two.
    QStringList rowCodes;
    for (const DocumentKind &kind : kinds().all()) {
        SCOPED_TRACE(kind.code.toStdString());
        for (const QString &code : kind.rowCodes()) {
            EXPECT_FALSE(rowCodes.contains(code)) << code.toStdString() << " belongs to two documents";
            rowCodes << code;
        }
        if (kind.table == kTable)
            EXPECT_FALSE(kind.counter.isEmpty());
        for (const QString &marked : kind.cancelMarks)
            EXPECT_TRUE(kind.rowCodes().contains(marked)) << marked.toStdString();
        if (kind.link == Link::OwnNumbers)
            EXPECT_EQ(kinds().find(kind.pairedCode)->pairedCode, kind.code) << "the two halves point at each other";
        for (const Column &own : kind.columns) {
            // Columns are matched by name alone; a kind whose table the schema does not have
            // leaves this false and fails too.
            bool declared = false;
            for (const TableDef &table : schema.tables())
                if (table.name == kind.table)
                    for (const Column &column : table.columns)
                        declared = declared || column.name == own.name;
            EXPECT_TRUE(declared) << own.name.toStdString();
        }
    }
}
