#pragma once
#include <sql.h>
#include <sqlext.h>

// The functions of the ODBC driver manager that the long lists' own reads
// and the check of a broken connection call. They run only on an ODBC connection, whose Qt driver has loaded the
// library already; the program's start does not load it.
struct OdbcLibrary {
    decltype(&::SQLAllocHandle) allocHandle = nullptr;
    decltype(&::SQLFreeHandle) freeHandle = nullptr;
    decltype(&::SQLFreeStmt) freeStmt = nullptr;
    decltype(&::SQLGetInfo) getInfo = nullptr;
    decltype(&::SQLGetDiagRecW) getDiagRecW = nullptr;
    decltype(&::SQLExecDirectW) execDirectW = nullptr;
    decltype(&::SQLNumResultCols) numResultCols = nullptr;
    decltype(&::SQLDescribeColW) describeColW = nullptr;
    decltype(&::SQLSetStmtAttr) setStmtAttr = nullptr;
    decltype(&::SQLBindCol) bindCol = nullptr;
    decltype(&::SQLBindParameter) bindParameter = nullptr;
    decltype(&::SQLFetch) fetch = nullptr;
    decltype(&::SQLSetPos) setPos = nullptr;
    decltype(&::SQLGetData) getData = nullptr;
    decltype(&::SQLGetConnectAttr) getConnectAttr = nullptr;
    decltype(&::SQLRowCount) rowCount = nullptr;
};

// The library, opened once; null when it cannot be opened.
const OdbcLibrary *odbcLibrary();
