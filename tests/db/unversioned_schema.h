#pragma once
#include "db/schema.h"

// The whole program's declaration as it stood before databases recorded a
// schema version, frozen: each table as the start-up of that time created it
// (where two areas declared one table, the first declaration had won). A
// database made from it stands for an office database made by that program.
Schema unversionedSchema();
