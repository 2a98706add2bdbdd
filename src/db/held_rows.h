#pragma once

class QSqlDriver;
class QSqlQuery;

// Whether the driver already holds what a step of a query reads, so that the
// step asks nothing of the server and runs on its caller's thread rather than
// being handed to the database layer's (db/server_call.h). Only while no call
// of that thread is under way on the same connection: the drivers keep state
// of the connection that the call under way uses.
//
// Qt's PostgreSQL driver holds a scrollable result whole, and the rows of a
// forward-only one as the server has sent them. The PostgreSQL ODBC driver
// holds a result whole unless its data source fetches by cursor
// (UseDeclareFetch): it then counts the result's rows as unknown, and the
// program's statements read such a result whole within the call that ran it
// (db/held_result.h), the long lists' reader a block at a time.
namespace held_rows {

// The query's next or first row: next() and first() need no server.
bool nextRowHeld(const QSqlQuery &query);
// Letting go of the rows: finish() needs no server.
bool finishHeld(const QSqlQuery &query);
// Whether the rows of a query that has just run are fetched from the server
// through a cursor of the ODBC driver (db/held_result.h reads them whole).
// Asked by the call that ran it, inside its wait.
bool fetchedByCursor(const QSqlQuery &query);
// A fetch of the ODBC connection's own statements (the long lists' reader),
// whose result counts `rows` (-1: fetched by cursor, not known yet).
bool odbcFetchHeld(const QSqlDriver *driver, long long rows);

} // namespace held_rows
