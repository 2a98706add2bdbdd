/*
 * Ties the table declaration that buildSchema() returns to kSchemaVersion, and holds the list of
 * upgrade steps within the versions the program knows. The first test looks up the fingerprint
 * recorded for the current version and compares it with one computed anew; the entries of older
 * versions stay as a record and are not recomputed. Neither test opens a database.
 */
#include "vanteo/registry_schema.h"
#include "db/schema_steps.h"
#include "db/schema_version.h"
#include <QMap>
#include <gtest/gtest.h>

namespace {

// The fingerprint of the program's declaration at each schema version. A
// version, once released, keeps its fingerprint: a changed declaration is a
// new version.
const QMap<int, QString> kFingerprints = {
    {1, "46085a906e39f9a0"},
    {2, "267f300e3994afb6"},
    {3, "a723dcaf9524f907"},
    {4, "dbf5136a2bf08a15"},
    {5, "daceeed285aa02b0"},
    {6, "bb98d3f15736b2d5"},
    {7, "9f469a71d204eb58"},
    {8, "4ec10c0d7cb77206"},
    {9, "0757fb3b7650f701"},
    {10, "4e69d58eccda8920"},
    {11, "3af7f03ef80c9508"},
    {12, "c491f74fcbb109cc"},
    {13, "3d6125ac5376883b"},
    {14, "0d869e8e12ed2303"},
    {15, "53c14b95e2832fd6"},
    {16, "13129711dee67678"},
    {17, "bf6aa80b79f72c12"},
    {18, "12da093d7883cd6a"},
    {19, "6cf58390faf6e0bc"},
    {20, "6cf58390faf6e0bc"},
    {21, "2770553d98796a44"},
    {22, "2580186ab0ffcaae"},
};

} // namespace

TEST(SchemaVersion, TheDeclarationChangesOnlyWithANewVersion)
{
    const QString now = buildSchema().fingerprint();
    // Stops here on a missing entry: value() would return an empty string for it, and the
    // comparison below would then blame the declaration.
    ASSERT_TRUE(kFingerprints.contains(kSchemaVersion))
        << "record the fingerprint of version " << kSchemaVersion << " here: {" << kSchemaVersion << ", \""
        << now.toStdString() << "\"}";
    // Neighbouring versions may share a fingerprint, as 19 and 20 do: a version can rise with the
    // declaration unchanged.
    EXPECT_EQ(kFingerprints.value(kSchemaVersion).toStdString(), now.toStdString())
        << "The declaration of the tables changed, but kSchemaVersion (db/schema_version.h) did not.\n"
           "Raise kSchemaVersion by one, add a step to db/schema_steps.cpp if existing rows or column types\n"
           "must change, and record {"
        << kSchemaVersion + 1 << ", \"" << now.toStdString() << "\"} above.";
}

TEST(SchemaVersion, EveryStepLeadsToAKnownVersion)
{
    for (const UpgradeStep &step : schemaSteps()) {
        EXPECT_GE(step.version, 1) << step.description.toStdString();
        EXPECT_LE(step.version, kSchemaVersion) << "a step above the program's version never runs: "
                                                << step.description.toStdString();
    }
}
