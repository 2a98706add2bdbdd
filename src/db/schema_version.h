#pragma once

// The schema version this build of the program expects of its database.
//
// Raise it by one whenever the declaration changes: a table, column, index or
// seed row added or changed in any area. Bringing the tables to the
// declaration adds what is missing; a change it cannot make (data moved or put
// right, a column widened) is a numbered step in db/schema_steps.cpp under the
// new version. tests/db/test_schema_version.cpp records the declaration's
// fingerprint for each version and fails until the new one is recorded there.
//
// Version 0 is a database made before versions were recorded.
inline constexpr int kSchemaVersion = 22;
