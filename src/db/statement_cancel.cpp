#include "db/statement_cancel.h"
#include "db/pg_library.h"
#include "db/side_question.h"
#include <QSqlDatabase>
#include <utility>

namespace {

// libpq's request: it returns once the server closed the request's
// connection, which it does after it has signalled the session's process.
// A request that could not be sent whole was never taken.
class ClientLibraryCancel : public StatementCancel {
public:
    ClientLibraryCancel(const PgLibrary &pq, PGcancel *cancel) : m_pq(pq), m_cancel(cancel) {}
    ~ClientLibraryCancel() override { m_pq.freeCancel(m_cancel); }
    ClientLibraryCancel(const ClientLibraryCancel &) = delete;
    ClientLibraryCancel &operator=(const ClientLibraryCancel &) = delete;

    void send(const std::function<bool()> &maySend) const override
    {
        if (!maySend())
            return;
        char error[256] = {};
        m_pq.cancel(m_cancel, error, int(sizeof error));
    }

private:
    const PgLibrary &m_pq;
    PGcancel *m_cancel;
};

// The server's own function, on a connection of its own: it has signalled
// the session's process once it answers.
class SideConnectionCancel : public StatementCancel {
public:
    SideConnectionCancel(SideLogin login, int backendPid) : m_login(std::move(login)), m_backendPid(backendPid) {}

    void send(const std::function<bool()> &maySend) const override
    {
        SideAnswer answer;
        askHere(m_login, "SELECT pg_cancel_backend(?)", m_backendPid, answer, maySend);
    }

private:
    SideLogin m_login;
    int m_backendPid;
};

} // namespace

std::shared_ptr<const StatementCancel> StatementCancel::of(const QSqlDatabase &db, int backendPid)
{
    if (PGconn *connection = pgConnection(db)) {
        const PgLibrary *pq = pgLibrary();
        PGcancel *cancel = pq ? pq->getCancel(connection) : nullptr;
        return cancel ? std::make_shared<ClientLibraryCancel>(*pq, cancel) : nullptr;
    }
    if (backendPid <= 0)
        return nullptr;
    return std::make_shared<SideConnectionCancel>(SideLogin(db), backendPid);
}
