#pragma once

// Registers the document kinds of every area with the ledger, once per run;
// the program's start and the tests' main call it before any document is saved.
// Logic only: it includes no form.
void registerDocumentKinds();
