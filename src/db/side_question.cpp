#include "db/side_question.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <thread>

namespace {

std::atomic<unsigned> g_asked{0};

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
    if (!query.exec() || !query.next())
        return SideAnswer::Failed;
    answer.text = query.value(0).toString();
    return SideAnswer::Answered;
}

} // namespace

void askHere(const QString &connectionName, const QString &statement, const QVariant &value, SideAnswer &answer,
             const std::function<bool()> &mayAsk)
{
    const QString name = QString("vanteo_side_%1").arg(++g_asked);
    int state = SideAnswer::Failed;
    {
        QSqlDatabase side = QSqlDatabase::cloneDatabase(connectionName, name);
        const bool opened = side.isValid() && side.open();
        if (opened)
            state = askOn(side, statement, value, answer, mayAsk);
        else if (atConnectionLimit(side.lastError().text()))
            state = SideAnswer::Refused;
    }
    QSqlDatabase::removeDatabase(name);
    answer.state.store(state, std::memory_order_release);
}

std::shared_ptr<SideAnswer> askAside(const QString &connectionName, const QString &statement, const QVariant &value)
{
    auto answer = std::make_shared<SideAnswer>();
    std::thread([connectionName, statement, value, answer] { askHere(connectionName, statement, value, *answer); })
        .detach();
    return answer;
}
