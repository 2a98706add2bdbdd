#include "admin/frm_Counter.h"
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
    // store letters there and the next draw would start again from one.
    config.columns = {{"CODE", "CODE", 2295, false, std::nullopt},
                      {"COUNTER", "COUNTER", 1515, false, KeyFilterKind::DigitsMinus}};
    return config;
}

} // namespace

frm_Counter::frm_Counter(AppContext &context, QWidget *parent) : BoundGridForm(context, counterGrid(), parent)
{
    grid()->setObjectName("DataGrid1");
}
