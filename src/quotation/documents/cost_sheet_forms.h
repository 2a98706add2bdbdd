#pragma once
#include <QStringList>

// The two fixed forms at the foot of the cost sheet that no data reaches,
// each a row of the frame table, in the sheet's border colour.
namespace cost_sheet_forms {

// "LEDGER" twice over eleven blank rows.
QStringList ledger(const QString &border);

// The 37 rows of cost heads under "HOTEL", "VEHICLE ESTIMATE" and "OTHR COST",
// their amount columns blank.
QStringList costGrid(const QString &border);

} // namespace cost_sheet_forms
