/*
 * Loads the ODBC driver manager at run time and resolves the functions the program calls into one
 * table of pointers. The first call of odbcLibrary does the work, and later calls return the same
 * table, or the same null.
 */
#include "db/odbc_library.h"
#include "db/library_functions.h"
#include <memory>

namespace {

std::unique_ptr<OdbcLibrary> openOdbc()
{
    // A QLibrary leaves the library loaded when it goes, for the rest of the run.
    QLibrary library(VANTEO_ODBC_LIBRARY);
    if (!library.load())
        return nullptr;
    auto odbc = std::make_unique<OdbcLibrary>();
    // The chain stops at the first symbol that is lacking, and the half-filled table is then
    // dropped: a caller that gets a table can call each entry without testing it for null.
    const bool complete = bindFunction(library, odbc->allocHandle, "SQLAllocHandle") &&
                          bindFunction(library, odbc->freeHandle, "SQLFreeHandle") &&
                          bindFunction(library, odbc->freeStmt, "SQLFreeStmt") &&
                          bindFunction(library, odbc->getInfo, "SQLGetInfo") &&
                          bindFunction(library, odbc->getDiagRecW, "SQLGetDiagRecW") &&
                          bindFunction(library, odbc->execDirectW, "SQLExecDirectW") &&
                          bindFunction(library, odbc->numResultCols, "SQLNumResultCols") &&
                          bindFunction(library, odbc->describeColW, "SQLDescribeColW") &&
                          bindFunction(library, odbc->setStmtAttr, "SQLSetStmtAttr") &&
                          bindFunction(library, odbc->bindCol, "SQLBindCol") &&
                          bindFunction(library, odbc->bindParameter, "SQLBindParameter") &&
                          bindFunction(library, odbc->fetch, "SQLFetch") &&
                          bindFunction(library, odbc->setPos, "SQLSetPos") &&
                          bindFunction(library, odbc->getData, "SQLGetData") &&
                          bindFunction(library, odbc->getConnectAttr, "SQLGetConnectAttr") &&
                          bindFunction(library, odbc->rowCount, "SQLRowCount");
    if (!complete)
        return nullptr;
    return odbc;
}

} // namespace

const OdbcLibrary *odbcLibrary()
{
    // Initialised once, even when several threads make the first call together. A failed opening
    // is kept as well: null stays the answer until the program ends, with no second try.
    static const std::unique_ptr<OdbcLibrary> opened = openOdbc();
    // The static keeps ownership, so callers must not delete the table.
    return opened.get();
}
