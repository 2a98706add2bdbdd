#pragma once

class QSqlQuery;

// A statement's rows read whole into the program's memory, the statement let
// go of on the server. Through an ODBC data source that fetches by cursor
// (UseDeclareFetch) the PostgreSQL driver reads every result through a cursor
// inside a transaction of its own, open until the statement is let go of: a
// read the program still holds would keep its session "idle in transaction",
// for the server's idle limit to end under a form that merely shows what it
// read; and any row of such a result may need the server, so that reading it
// row by row would hand every row over to the database layer's thread.
namespace held_result {

// Reads the rest of the rows of `query` and lets go of its result (its cursor
// closed, the statement still prepared); answers a query over the rows read,
// positioned before the first, as forward-only as `query` was, or an inactive
// one with the error of a fetch that failed. Inside a call that waits on the
// server.
QSqlQuery takeRows(QSqlQuery &query);

// A query whose rows were taken whole, made a query of its driver again, so
// that it may run another statement; any other query is left as it is.
void runAnew(QSqlQuery &query);

// Whether the query reads rows taken whole by takeRows: none of its steps
// asks anything of the server.
bool isHeldWhole(const QSqlQuery &query);

} // namespace held_result
