#pragma once
#include "db/code_lists.h"
#include <QString>

struct AppContext;
class QWidget;

// The code list (M_TBL_CODES) that a list's paid and balance columns are
// summed over, read when the list opens. A list that cannot read it tells so
// once, here, and then shows those columns blank.
CodeList readBalanceCodes(AppContext &context, QWidget *list, const QString &key);
