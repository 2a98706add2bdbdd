#pragma once
#include <QString>

// The FROM clause that finds a single window service from its ANDP08 half A:
// its partner B (the row A points at), the customer C, the vendor V and the
// service head H, all inner joins, so that a service missing any of them is
// neither shown nor listed. Heads compare without regard to case or trailing
// blanks, as the codes were matched when they were chosen.
QString swsJoin();
