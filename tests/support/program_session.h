#pragma once
#include "support/test_database.h"
#include <QSqlDatabase>

// The program's connection to the PostgreSQL server of the tests, whose
// session a test ends as an administrator (pg_terminate_backend) or a server
// that stops does. It logs in as a user named like the test's schema: the
// server's own search path ("$user") finds that schema again on every
// connection opened anew. Only on PostgreSQL.
class ProgramSession {
public:
    explicit ProgramSession(const TestDatabase &t, const ServerLimits &limits = {});
    ~ProgramSession();
    ProgramSession(const ProgramSession &) = delete;
    ProgramSession &operator=(const ProgramSession &) = delete;

    QSqlDatabase db() const { return m_db; }
    // The server process of the session now.
    int backendPid() const;
    QString user() const { return m_t.location(); }

    // Another connection ends the program's session and waits until it is gone.
    void end() const;
    // The connection answers: a loss that no step has met yet is met here and
    // the connection opened again.
    void answers() const;

    // The server goes down for the program and stays down until up(): its
    // session ends and every connection it opens again is refused, as by a
    // server that is not running. The other connections of the test go on.
    // After up() the connection answers again.
    void down() const;
    void up() const;

private:
    void terminate(int backend) const;

    const TestDatabase &m_t;
    QString m_name;
    QSqlDatabase m_db;
};
