/*
 * Turns a LookupMaster description into the configuration of a shared BoundGridForm and returns
 * that form. Each column brings its own key filter, length limit and value check, and two
 * table-wide callbacks supply the locked fields and the code of a new row. The rules themselves
 * live with the lookup masters; here they are only wired up.
 */
#include "masters/lookup_master_form.h"
#include "app/bound_grid_form.h"
#include "db/field_limits.h"
#include "masters/lookup_masters.h"

namespace {

// Names turn to capitals as typed; codes take digits and rates a decimal number.
KeyFilterKind filterFor(LookupColumnKind kind)
{
    // Name and Description leave the switch and share the capitals filter below.
    switch (kind) {
    case LookupColumnKind::Code: return KeyFilterKind::DigitsMinus;
    case LookupColumnKind::Percent: return KeyFilterKind::NumberPointDecimal;
    case LookupColumnKind::Name:
    case LookupColumnKind::Description: break;
    }
    return KeyFilterKind::UpperCase;
}

// Names and descriptions stop at their column's length.
int cellLength(const LookupColumn &column)
{
    const Column declared = lookupColumnDeclaration(column);
    // A column not declared as text, such as a code or percent, gets 0 here; lookupCellValue
    // judges its value.
    return declared.kind == ColumnKind::Text ? boxLength(declared) : 0;
}

} // namespace

BoundGridForm *makeLookupMasterForm(AppContext &context, const LookupMaster &master, QWidget *parent)
{
    BoundGridConfig config;
    config.objectName = master.formName;
    config.caption = master.caption;
    config.dataObjectName = master.dataName;
    config.dataCaption = master.dataCaption;
    config.table = master.table;
    config.orderBy = master.orderBy;
    // The value check captures its column by copy, since the loop's reference is gone by the time
    // the form calls it.
    for (const LookupColumn &column : master.columns)
        config.columns << BoundGridColumn{column.field,
                                          column.caption,
                                          column.widthTwips,
                                          false,
                                          filterFor(column.kind),
                                          [column](const QVariant &value) { return lookupCellValue(column, value); },
                                          cellLength(column)};
    const QString table = master.table;
    config.lockedFields = [table](const QSqlRecord &row) { return lockedLookupFields(table, row); };
    config.primeInsert = [master](QSqlDatabase db, QSqlRecord &row) {
        const ReadResult<qint64> code = nextLookupCode(db, master);
        // The code is set only when one was found; otherwise the row stays untouched and the
        // returned outcome tells the form why.
        if (code.isFound())
            row.setValue(master.codeField, code.value());
        return code.outcome();
    };
    return new BoundGridForm(context, config, parent);
}
