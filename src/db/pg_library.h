#pragma once
#include <libpq-fe.h>

class QSqlDatabase;
class QSqlDriver;

// The functions of PostgreSQL's client library that the long lists' own reads,
// the reads of rows held (db/held_rows.h) and the watch's cancel
// (db/statement_cancel.h) call. They run only on a
// connection of Qt's PostgreSQL driver, which has loaded the library already;
// the program's start does not load it.
struct PgLibrary {
    decltype(&::PQstatus) status = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQprepare) prepare = nullptr;
    decltype(&::PQdescribePrepared) describePrepared = nullptr;
    decltype(&::PQexecPrepared) execPrepared = nullptr;
    decltype(&::PQexecParams) execParams = nullptr;
    decltype(&::PQgetResult) getResult = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQnparams) nparams = nullptr;
    decltype(&::PQparamtype) paramtype = nullptr;
    decltype(&::PQnfields) nfields = nullptr;
    decltype(&::PQfname) fname = nullptr;
    decltype(&::PQftype) ftype = nullptr;
    decltype(&::PQntuples) ntuples = nullptr;
    decltype(&::PQgetvalue) getvalue = nullptr;
    decltype(&::PQgetlength) getlength = nullptr;
    decltype(&::PQgetisnull) getisnull = nullptr;
    decltype(&::PQsocket) socket = nullptr;
    // Whether the rows a statement's answer holds have come (db/held_rows.h).
    decltype(&::PQconsumeInput) consumeInput = nullptr;
    decltype(&::PQisBusy) isBusy = nullptr;
    // The request that asks the server to stop the statement under way.
    decltype(&::PQgetCancel) getCancel = nullptr;
    decltype(&::PQcancel) cancel = nullptr;
    decltype(&::PQfreeCancel) freeCancel = nullptr;
};

// The library, opened once; null when it cannot be opened.
const PgLibrary *pgLibrary();

// The client library's connection of an open connection of Qt's PostgreSQL
// driver; null for any other.
PGconn *pgConnection(const QSqlDatabase &db);
PGconn *pgConnection(const QSqlDriver *driver);
