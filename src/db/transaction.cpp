#include "db/transaction.h"
#include <QSqlError>

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    m_started = m_db.transaction();
    if (!m_started)
        m_error = m_db.lastError().text();
}

Transaction::~Transaction()
{
    if (m_started && !m_finished)
        m_db.rollback();
}

Outcome Transaction::commit()
{
    if (!m_started)
        return Outcome::failed(m_error.isEmpty() ? "The transaction could not be started." : m_error);
    m_finished = true;
    if (!m_db.commit()) {
        const QString text = m_db.lastError().text();
        m_db.rollback();
        return Outcome::failed(text);
    }
    return Outcome::done();
}
