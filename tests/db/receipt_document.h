#pragma once
#include "db/ledger.h"

// A money-received pair (FRDB01 with FRCR01) for tests that save documents.
ledger::Document receiptDocument(double amount);

// The counter a new receipt draws its number from, and what it holds.
QString receiptCounter();
