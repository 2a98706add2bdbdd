/*
 * Hands the schema the starting rows of two tables, the document codes and the departments,
 * through addSeed(). Each seed names its table, a column that identifies the row, and the row's
 * values. addAdminSetupRows() is the one entry point.
 */
#include "admin/setup_data.h"

namespace {

struct DocumentCode {
    const char *code;
    const char *description;
    const char *header;
};

void addDocumentCodes(Schema &schema)
{
    // Two codes may share a header: BTCR01 and BTDB01 both use "FUND TRANSFER VOUCHER", so only
    // DOC_CODE tells rows apart.
    static const DocumentCode codes[] = {
        {"APCM01", "GENERAL EXPENSE", "GENERAL EXPENSE VOUCHER"},
        {"FRDM01", "GENERAL INCOME", "GENERAL INCOME VOUCHER"},
        {"BTCR01", "BANK TRANSFER - FROM ACCOUNT", "FUND TRANSFER VOUCHER"},
        {"BTDB01", "BANK TRANSFER - TO ACCOUNT", "FUND TRANSFER VOUCHER"},
        {"BCAP01", "BANK CREDIT AMOUNT POSTING", "BANK CREDIT VOUCHER"},
        {"BDAP01", "BANK DEBIT AMOUNT POSTING", "BANK DEBIT VOUCHER"},
        {"QFOC01", "QUOTATION - OTHER CHARGES", "OTHER CHARGES"},
        {"ANCP03", "ADVICE NOTE CREDIT POSTING - OTHER CHARGES", "ADVICE NOTE - OTHER CHARGES"},
        {"ANDP08", "SINGLE WINDOW SERVICE", "SINGLE WINDOW SERVICE"},
    };
    // SLNO follows the order of the array, from 1 for APCM01 to 9 for ANDP08; an entry put in the
    // middle renumbers those after it.
    int slno = 0;
    for (const DocumentCode &code : codes)
        schema.addSeed({"MST_DOCUMENTCODES",
                        {"DOC_CODE"},
                        {{"SLNO", ++slno},
                         {"DOC_CODE", QString(code.code)},
                         {"DOC_DESCRIPTION", QString(code.description)},
                         {"DOC_HEADER", QString(code.header)}}});
}

void addDepartments(Schema &schema)
{
    for (const char *name : {"ACCOUNTS", "ADMINISTRATION", "OPERATIONS", "SALES"})
        schema.addSeed({"Mst_Tbl_Department", {"Dept_Name"}, {{"Dept_Name", QString(name)}}});
}

} // namespace

void addAdminSetupRows(Schema &schema)
{
    addDocumentCodes(schema);
    addDepartments(schema);
}
