#include "db/side_question.h"
#include "db/server_limits.h"
#include "db/server_watch.h"
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <chrono>
#include <optional>
#include <thread>

namespace {

// As long as a question may take to be given up: its connection's connect
// limit (5 s unless the office set another) and a moment for its statement
// (SideLogin's bound).
constexpr std::chrono::milliseconds kLongestQuestion{7000};

// The moment a question may take beyond the open of the connection it is
// asked for: the program's own wait for it ends first (db/reconnect.cpp).
constexpr int kQuestionAfterOpenMs = 1000;

// The questions under way, for the program's end to wait for.
class QuestionsUnderWay {
public:
    void begin()
    {
        const std::lock_guard lock(m_mutex);
        ++m_count;
    }
    void end()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_count;
        }
        m_none.notify_all();
    }
    void awaitNone()
    {
        std::unique_lock lock(m_mutex);
        m_none.wait_for(lock, kLongestQuestion, [this] { return m_count == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_none;
    int m_count = 0;
};

// Never destroyed: a question given up on at the program's end still ends here.
QuestionsUnderWay &underWay()
{
    static QuestionsUnderWay *const questions = new QuestionsUnderWay;
    return *questions;
}

// Called as the application ends, before Qt's database machinery goes (its
// own routine was added earlier, and the later ones run first).
void awaitQuestionsAtEnd() { underWay().awaitNone(); }

std::once_flag g_awaitedAtEnd;

// One question under way, for as long as it lives.
class Asking {
public:
    Asking()
    {
        std::call_once(g_awaitedAtEnd, [] { qAddPostRoutine(awaitQuestionsAtEnd); });
        underWay().begin();
    }
    ~Asking() { underWay().end(); }
    Asking(const Asking &) = delete;
    Asking &operator=(const Asking &) = delete;
};

// PostgreSQL's words when it has all the connections it may take.
bool atConnectionLimit(const QString &error)
{
    return error.contains(QLatin1String("too many clients"), Qt::CaseInsensitive) ||
           error.contains(QLatin1String("remaining connection slots are reserved"), Qt::CaseInsensitive);
}

// On the side connection `side`, opened: the question's state once asked, or dropped.
int askOn(const QSqlDatabase &side, const QString &statement, const QVariant &value, SideAnswer &answer,
          const std::function<bool()> &mayAsk)
{
    QSqlQuery query(side);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return SideAnswer::Failed;
    query.addBindValue(value);
    if (mayAsk && !mayAsk())
        return SideAnswer::Dropped;
    if (!ServerWait(side).run([&query] { return query.exec() && query.next(); }))
        return SideAnswer::Failed;
    answer.text = query.value(0).toString();
    return SideAnswer::Answered;
}

} // namespace

// A connection made for one question, on its thread, and closed as it goes;
// none of Qt's named connections (its table's lock would be taken and let go
// on the question's thread while the program's other threads read under it).
class SideConnection : public QSqlDatabase {
public:
    explicit SideConnection(const SideLogin &login) : QSqlDatabase(login.m_driver)
    {
        setDatabaseName(login.m_databaseName);
        setUserName(login.m_userName);
        setPassword(login.m_password);
        setHostName(login.m_hostName);
        setPort(login.m_port);
        setConnectOptions(login.m_connectOptions);
    }
};

namespace {

// Opens a side connection as `login` says, runs `ask` on it once open (its
// answer the question's state), and closes it.
void onSideConnection(const SideLogin &login, SideAnswer &answer, const std::function<int(const QSqlDatabase &)> &ask)
{
    int state = SideAnswer::Failed;
    {
        const Asking asking;
        SideConnection side(login);
        std::optional<OpeningBound> bound;
        if (login.boundMs() > 0)
            bound.emplace(side.driver(), login.boundMs());
        if (side.isValid() && openWithin(side, bound)) {
            state = ask(side);
        } else {
            answer.error = side.lastError();
            if (atConnectionLimit(answer.error.text()))
                state = SideAnswer::Refused;
        }
    }
    answer.settle(state);
}

} // namespace

SideLogin::SideLogin(const QSqlDatabase &db)
    : m_driver(db.driverName()), m_databaseName(db.databaseName()), m_userName(db.userName()),
      m_password(db.password()), m_hostName(db.hostName()), m_port(db.port()), m_connectOptions(db.connectOptions())
{
    if (ServerLimits limits; serverLimitsOf(db, &limits))
        m_boundMs = limits.openMs() + kQuestionAfterOpenMs;
}

bool SideAnswer::awaitFor(int ms)
{
    std::unique_lock lock(m_mutex);
    return m_came.wait_for(lock, std::chrono::milliseconds(ms),
                           [this] { return state.load(std::memory_order_acquire) != Pending; });
}

void SideAnswer::settle(int answered)
{
    {
        const std::lock_guard lock(m_mutex);
        state.store(answered, std::memory_order_release);
    }
    m_came.notify_all();
}

void askHere(const SideLogin &login, const QString &statement, const QVariant &value, SideAnswer &answer,
             const std::function<bool()> &mayAsk)
{
    onSideConnection(login, answer,
                     [&](const QSqlDatabase &side) { return askOn(side, statement, value, answer, mayAsk); });
}

// The question counts as under way from before its thread starts.
std::shared_ptr<SideAnswer> askAside(const SideLogin &login, const QString &statement, const QVariant &value)
{
    auto answer = std::make_shared<SideAnswer>();
    auto asking = std::make_shared<const Asking>();
    std::thread([login, statement, value, answer, asking] { askHere(login, statement, value, *answer); }).detach();
    return answer;
}

std::shared_ptr<SideAnswer> openAside(const SideLogin &login)
{
    auto answer = std::make_shared<SideAnswer>();
    auto asking = std::make_shared<const Asking>();
    std::thread([login, answer, asking] {
        onSideConnection(login, *answer, [](const QSqlDatabase &) { return int(SideAnswer::Answered); });
    }).detach();
    return answer;
}
