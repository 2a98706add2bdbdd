#pragma once
#include "db/field_limits.h"

// A figure typed into a grid cell bound to an amount column (a rate, a
// percentage), judged as db/field_limits.h judges the other cells: a
// character no text may hold, a cell of blanks only, a required cell left
// empty, what is no number ("TAX PER (%) : '1e3' IS NOT A NUMBER ...."), a
// figure past the largest an amount holds, or one with more decimals than
// the column keeps ("TAX PER (%) CANNOT HAVE MORE THAN 2 DECIMAL PLACES
// ....": it would be stored rounded). Otherwise the figure is written as its
// exact decimal text with the column's decimals, never through a double.
CellValue amountCellValue(const QVariant &value, const Column &column, const QString &caption,
                          Required required = Required::No);
