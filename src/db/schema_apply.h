#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include "db/schema_catalog.h"

// The steps that bring a database to the declaration, given what it holds.
// Each adds only what is missing and never changes or drops what exists.

// Creates missing tables and adds missing columns (a serial column is never
// added to an existing table).
Outcome createTablesAndColumns(QSqlDatabase db, const Schema &schema, const SchemaCatalog &catalog);
// Creates the declared indexes that are missing.
Outcome createIndexes(QSqlDatabase db, const Schema &schema, const SchemaCatalog &catalog);
// Inserts each seed row when no row matches its key columns; a fresh-only row
// only into a fresh database.
// `fresh`: the database held none of the schema's tables before they were made.
Outcome insertSeeds(QSqlDatabase db, const Schema &schema, bool fresh);
// Whether the catalogue, read before any table was made, holds none of the schema's tables.
bool holdsNoTableOf(const SchemaCatalog &catalog, const Schema &schema);
