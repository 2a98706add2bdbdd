/*
 * Describes the small code tables as data and holds the rules that go with them. lookupMaster
 * finds an entry by form name, and its table, key and columns then drive the other functions:
 * which fields are locked, which code comes next, and how a typed value is judged. A new list is
 * mostly a new entry here, but a column kind must also be known to lookupColumnDeclaration, on
 * which the value check is built.
 */
#include "masters/lookup_masters.h"
#include "app/amount_cell.h"
#include "db/sql_reads.h"
#include "db/field_limits.h"

namespace {

LookupColumn code(const QString &field, const QString &caption = "CODE") { return {field, caption, LookupColumnKind::Code, 1000}; }
LookupColumn name(const QString &field, const QString &caption) { return {field, caption, LookupColumnKind::Name, 4000}; }

// The field's trimmed text, or an empty text when the record has no such field, so a partial
// record matches none of the locking rules.
QString valueOf(const QSqlRecord &row, const QString &field)
{
    const int index = row.indexOf(field);
    return index < 0 ? QString() : row.value(index).toString().trimmed();
}

} // namespace

const QList<LookupMaster> &lookupMasters()
{
    // Built on the first call and kept for the whole run, so references and pointers into it stay
    // valid. The entries are filled by position, in the order of LookupMaster's fields: the code
    // field comes right after the table, then the sort order. The tax entry leaves its sort order
    // empty.
    static const QList<LookupMaster> masters = {
        {"frm_PartyType", "PARTY TYPE", "Adodc1", "PARTY TYPE MAINTENANCE", "M_TBL_PARTYTYPE", "PARTYTYPE_CODE",
         "PARTYTYPE_CODE", {code("PARTYTYPE_CODE"), name("PARTY_TYPE", "PARTY TYPE")}},
        {"frm_LeadType", "LEAD TYPE MAINTENANCE", "Adodc1", "LEAD TYPE MAINTENANCE", "M_TBL_LEADTYPE", "LEADTYPE_CODE",
         "LEADTYPE_CODE", {code("LEADTYPE_CODE"), name("LEAD_TYPE", "LEAD TYPE")}},
        {"frm_LeadRequestType", "LEAD REQUEST TYPE", "Adodc1", "LEAD REQUEST TYPE", "M_TBL_LEADNATURE", "LEADREQ_CODE",
         "LEADREQ_CODE", {code("LEADREQ_CODE"), name("LEADREQ_TYPE", "LEAD REQUEST TYPE")}},
        {"frm_MealPlan", "MEAL PLAN", "Adodc1", "MEAL PLAN", "M_TBL_MEALPLAN", "MEALPLAN_CODE", "MEALPLAN_CODE",
         {code("MEALPLAN_CODE"), name("MEAL_PLAN", "MEAL PLAN"),
          {"PLAN_DESC", "DESCRIPTION", LookupColumnKind::Description, 5000}}},
        {"frm_RoomType", "ROOM TYPE", "Adodc1", "ROOM TYPE", "M_TBL_HOTELROOMTYPE", "ROOMTYPE_CODE", "ROOMTYPE_CODE",
         {code("ROOMTYPE_CODE"), name("ROOM_TYPE", "ROOM TYPE")}},
        {"frm_VehicleBrand", "VEHICLE BRAND", "Adodc1", "VEHICLE BRAND MAINTENANCE", "MST_VEHICLEBRANDTYPE",
         "VEH_BRANDID", "VEH_BRANDID", {code("VEH_BRANDID"), name("VEH_BRAND", "VEHICLE BRAND")}},
        {"frm_TaxMaintenance", "TAX MAINTENANCE", "Adodc1", "TAX MAINTENANCE", "M_TBL_TAX", "TAX_CODE", "",
         {code("TAX_CODE"), name("TAX_NAME", "TAX NAME"), {"TAX_PER", "TAX PER (%)", LookupColumnKind::Percent, 1500}}},
        {"frm_Bank", "BANK MAINTENANCE", "Ado_Bank", "BANK MAINTENANCE", "MST_BANK", "BANK_ID", "BANK_ID",
         {code("BANK_ID", "BANK ID"), name("BANK_NAME", "BANK NAME")}},
        {"frm_PaymentMode", "PAYMENT MODES", "Ado_PayMode", "PAYMENT MODES", "MST_PAYMODE", "MODE_ID", "MODE_ID",
         {code("MODE_ID", "ID"), name("PAY_MODE", "PAYMENT MODE")}},
        {"frm_GroupMeet", "GROUP MEET MAINTENANCE", "Adodc1", "GROUP MEET MAINTENANCE", "M_TBL_PARTYGROUP",
         "GROUP_CODE", "GROUP_CODE", {code("GROUP_CODE"), name("GROUP_NAME", "GROUP / MEETING NAME")}},
    };
    return masters;
}

const LookupMaster *lookupMaster(const QString &formName)
{
    for (const LookupMaster &master : lookupMasters()) {
        // The match is exact, including letter case.
        if (master.formName == formName)
            return &master;
    }
    return nullptr;
}

QStringList lockedLookupFields(const QString &table, const QSqlRecord &row)
{
    // The table name is compared without regard to case, but the row values below must match
    // exactly: \"CASH\" locks the mode, \"Cash\" does not.
    const QString t = table.toUpper();
    if (t == "MST_BANK") {
        // The id is tested before the name, so bank 0 has both fields locked whatever it is
        // called. A bank named CASH COUNTER under another id, say 3, locks only its name.
        if (valueOf(row, "BANK_ID") == "0")
            return {"BANK_ID", "BANK_NAME"};
        if (valueOf(row, "BANK_NAME") == "CASH COUNTER")
            return {"BANK_NAME"};
    } else if (t == "MST_PAYMODE") {
        if (valueOf(row, "PAY_MODE") == "CASH")
            return {"PAY_MODE"};
    } else if (t == "M_TBL_TAX") {
        // Only the code is locked; the name and percentage of tax 1 remain editable.
        if (valueOf(row, "TAX_CODE") == "1")
            return {"TAX_CODE"};
    }
    return {};
}

ReadResult<qint64> nextLookupCode(QSqlDatabase db, const LookupMaster &master)
{
    // Table and column come from the fixed list above, never from input.
    const ReadResult<QVariant> highest = sql::readValue(db, "SELECT MAX(" + master.codeField + ") FROM " + master.table);
    // A failed read must not pass for an empty table, or code 1 would be offered while rows exist.
    if (highest.isFailed())
        return ReadResult<qint64>::failed(highest.error());
    // MAX over an empty table gives one row holding NULL, which counts as 0 and yields 1. Gaps are
    // not refilled: with codes 1, 2 and 5 in use the result is 6. Nothing is reserved, so two
    // users adding rows at once can be offered the same code.
    const QVariant value = highest.isFound() ? highest.value() : QVariant();
    return ReadResult<qint64>::found((value.isNull() ? 0 : value.toLongLong()) + 1);
}

Column lookupColumnDeclaration(const LookupColumn &column)
{
    // These limits serve both the length of the grid cell and the check in lookupCellValue, so
    // they must agree with the real table.
    switch (column.kind) {
    case LookupColumnKind::Code: return col::bigint(column.field);
    case LookupColumnKind::Name: return col::text(column.field, 100);
    case LookupColumnKind::Description: return col::text(column.field, 200);
    case LookupColumnKind::Percent: break;
    }
    return col::amount(column.field, "0");
}

CellValue lookupCellValue(const LookupColumn &column, const QVariant &value)
{
    const Column declared = lookupColumnDeclaration(column);
    // The code is the table's key: a row cannot be stored without one.
    const Required required = column.kind == LookupColumnKind::Code ? Required::Yes : Required::No;
    // Percentages take the amount check; the other kinds are judged by the general one against the
    // same declaration.
    if (column.kind == LookupColumnKind::Percent)
        return amountCellValue(value, declared, column.caption, required);
    return cellValue(value, declared, column.caption, required);
}
