#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>

// A database transaction that rolls back unless told to commit: a document is
// stored whole or not at all.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool started() const { return m_started; }
    QString error() const { return m_error; }
    Outcome commit();

private:
    QSqlDatabase m_db;
    bool m_started = false;
    bool m_finished = false;
    QString m_error;
};
