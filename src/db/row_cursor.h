#pragma once
#include "db/outcome.h"
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

class DateText;

// Steps through the rows of one read, for the long lists.
//
// On the embedded database it reads the engine's own values: a QSqlQuery there
// turns every cell of a row into a QVariant, and a listing of 100,000 leads
// spent more time on that than the engine took to find its rows. On a server,
// and for a bound value of a kind the engine is not handed directly, it reads
// through a QSqlQuery. Either way each cell reads as QSqlQuery::value() would
// show it.
class RowCursor {
public:
    explicit RowCursor(const QSqlDatabase &db);
    ~RowCursor();
    RowCursor(const RowCursor &) = delete;
    RowCursor &operator=(const RowCursor &) = delete;

    // Prepares and runs the statement with every value bound as a parameter.
    Outcome run(const QString &statement, const QVariantList &values = {});
    // Moves to the next row; false when there is none or a fetch failed.
    bool next();
    // After next() answered false: a failure when a fetch failed.
    Outcome end() const;

    bool isNull(int column) const;
    // The cell as QSqlQuery::value(column).toString() writes it.
    QString text(int column) const;
    // The same with blanks at both ends removed.
    QString trimmed(int column) const;
    // The cell as QSqlQuery::value(column) holds it.
    QVariant value(int column) const;
    // A stored date or date-time, written by `dates` ("" for NULL).
    QString date(int column, const DateText &dates) const;
    QString dateTime(int column, const DateText &dates) const;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine; // the embedded engine's own statement, when used
    QSqlDatabase m_db;
    QSqlQuery m_query;
    Outcome m_end;
};
