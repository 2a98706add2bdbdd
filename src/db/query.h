#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <optional>

// A statement of the program. Every statement outside the database layer is
// made and run through this type (a test reads the sources for any other), so
// that what every statement needs happens in one place: each run begins a
// step, where a lost server connection is opened again first
// (db/reconnect.h), and a failure is told in the program's words, the
// driver's own text on a line below (db/failure.h).
namespace sql {

class Query {
public:
    explicit Query(QSqlDatabase db);
    // Letting go of a statement the server prepared asks the server.
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // A query that may move back as well as forward (a grid that counts its
    // rows first). Reads move forward only unless told so before run().
    void setScrollable(bool scrollable) { m_scrollable = scrollable; }

    // Prepares, binds every value by position and executes. Each run is made
    // afresh: a statement prepared before the connection was opened again
    // would belong to the connection that was lost.
    Outcome run(const QString &statement, const QVariantList &values = {});

    // The rows of the last run.
    bool next();
    bool first();
    bool last();
    int at() const;
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    QSqlRecord record() const;
    // The driver's own error of the last run or fetch, for a caller that
    // reports by its own codes rather than in the program's words.
    QSqlError lastError() const;
    // Rows the last write changed; -1 when unknown.
    int numRowsAffected() const;

    // Whether the rows ran out because a fetch failed rather than because
    // there were no more: a failed read is never a shorter list.
    Outcome end() const;

    // The current row, for the readers that take a row of a query; a query
    // passes as its row where one is asked for.
    const QSqlQuery &row() const;
    operator const QSqlQuery &() const { return row(); }

    // Lets go of the rows (and, on the embedded database, of its read lock)
    // before the query itself goes.
    void finish();

private:
    QSqlDatabase m_db;
    std::optional<QSqlQuery> m_query;  // made anew by each run; none only once the query goes
    bool m_scrollable = false;
    bool m_ran = false;  // a statement was run: letting it go may ask the server
    bool m_held = false; // its rows were read whole, its statement let go of
};

} // namespace sql
