#pragma once
#include "db/code_lists.h"
#include "queries/list_cbpt01_rows.h"
#include <QString>
#include <QVariantList>

// The booking list's statement as it was before its figures came from grouped
// reads: each listed booking's four standing figures, its quotation and its
// lead each looked up again for every row. The reference that the list's own
// statement must agree with, row for row and figure for figure, and the
// yardstick of its benchmark. Its values are appended to `values`.
QString bookingStatementPerRow(const CodeList &codes, const BookingListFilter &filter, QVariantList &values);
