#pragma once
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QStringList>

// The lists of a bulk posting: the banks paid from (every bank but id 0, by
// name) and the payment modes (by MODE_ID), each name trimmed.
ReadResult<QStringList> Bulk_BankNames(QSqlDatabase db);
ReadResult<QStringList> Bulk_PayModes(QSqlDatabase db);

// The bank a new batch starts with.
inline constexpr const char *kBulkPresetBank = "CASH COUNTER";
