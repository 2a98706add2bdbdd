#include "admin/frm_Counter.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include <QTableView>

namespace {

BoundGridConfig counterGrid()
{
    BoundGridConfig config;
    config.objectName = "frm_Counter";
    config.caption = "Counter Details";
    config.dataObjectName = "Ado_Counter";
    config.dataCaption = "Counter";
    config.table = "MST_COUNTER";
    config.orderBy = "CODE";
    // A counter holds a whole number; the embedded database would otherwise
    // store letters there and the next draw would start again from one. The
    // code is the table's key, and a counter of nothing draws no number:
    // neither is left blank.
    const Column code = foundation_columns::counterCode();
    const Column counter = foundation_columns::counterValue();
    config.columns = {{code.name, "CODE", 2295, false, std::nullopt,
                       [code](const QVariant &value) { return cellValue(value, code, "CODE", Required::Yes); },
                       boxLength(code)},
                      {counter.name, "COUNTER", 1515, false, KeyFilterKind::DigitsMinus,
                       [counter](const QVariant &value) { return cellValue(value, counter, "COUNTER", Required::Yes); }}};
    return config;
}

} // namespace

frm_Counter::frm_Counter(AppContext &context, QWidget *parent) : BoundGridForm(context, counterGrid(), parent)
{
    grid()->setObjectName("DataGrid1");
}
