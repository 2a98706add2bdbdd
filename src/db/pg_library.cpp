/*
 * Finds libpq's functions by name at run time and takes libpq's own connection out of a Qt
 * connection, so that other code can call the library directly on it. The two are independent: a
 * connection can be had while the function table is null, so a caller has to check both before a
 * call.
 */
#include "db/pg_library.h"
#include "db/library_functions.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <memory>

namespace {

std::unique_ptr<PgLibrary> openPg()
{
    // A QLibrary leaves the library loaded when it goes, for the rest of the run.
    QLibrary library(VANTEO_PQ_LIBRARY);
    if (!library.load())
        return nullptr;
    auto pq = std::make_unique<PgLibrary>();
    // The chain stops at the first name that cannot be bound, and the whole table is then given
    // up. A caller therefore tests only the table's pointer, not each function. A member added to
    // PgLibrary needs its line here too, or it stays null in a table that counts as complete.
    const bool complete = bindFunction(library, pq->status, "PQstatus") &&
                          bindFunction(library, pq->errorMessage, "PQerrorMessage") &&
                          bindFunction(library, pq->prepare, "PQprepare") &&
                          bindFunction(library, pq->describePrepared, "PQdescribePrepared") &&
                          bindFunction(library, pq->execPrepared, "PQexecPrepared") &&
                          bindFunction(library, pq->execParams, "PQexecParams") &&
                          bindFunction(library, pq->getResult, "PQgetResult") &&
                          bindFunction(library, pq->resultStatus, "PQresultStatus") &&
                          bindFunction(library, pq->resultErrorField, "PQresultErrorField") &&
                          bindFunction(library, pq->clear, "PQclear") &&
                          bindFunction(library, pq->nparams, "PQnparams") &&
                          bindFunction(library, pq->paramtype, "PQparamtype") &&
                          bindFunction(library, pq->nfields, "PQnfields") &&
                          bindFunction(library, pq->fname, "PQfname") &&
                          bindFunction(library, pq->ftype, "PQftype") &&
                          bindFunction(library, pq->ntuples, "PQntuples") &&
                          bindFunction(library, pq->getvalue, "PQgetvalue") &&
                          bindFunction(library, pq->getlength, "PQgetlength") &&
                          bindFunction(library, pq->getisnull, "PQgetisnull") &&
                          bindFunction(library, pq->socket, "PQsocket") &&
                          bindFunction(library, pq->consumeInput, "PQconsumeInput") &&
                          bindFunction(library, pq->isBusy, "PQisBusy") &&
                          bindFunction(library, pq->getCancel, "PQgetCancel") &&
                          bindFunction(library, pq->cancel, "PQcancel") &&
                          bindFunction(library, pq->freeCancel, "PQfreeCancel");
    if (!complete)
        return nullptr;
    return pq;
}

} // namespace

// The first call opens the library and later calls get the same pointer. A failure is kept as
// well: null stays null for the rest of the run, without another try.
const PgLibrary *pgLibrary()
{
    // Never destroyed: a connection still open at exit closes as Qt's own
    // statics go, or a tool's, after this file's would, and frees its cancel
    // request (db/statement_cancel.h) through these functions then.
    static const PgLibrary *const opened = openPg().release();
    return opened;
}

PGconn *pgConnection(const QSqlDatabase &db)
{
    // The driver's name is compared exactly, so a connection of another driver gives null before
    // its handle is looked at.
    if (!db.isOpen() || db.driverName() != QLatin1String("QPSQL"))
        return nullptr;
    return pgConnection(db.driver());
}

PGconn *pgConnection(const QSqlDriver *driver)
{
    if (!driver || !driver->isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    // Qt names the type by the struct behind libpq's typedef.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "pg_conn*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so constData() is the address of that pointer and is
    // dereferenced once. The connection still belongs to Qt's driver: a caller must not close it,
    // nor use it after the driver has closed.
    return *static_cast<PGconn *const *>(handle.constData());
}
