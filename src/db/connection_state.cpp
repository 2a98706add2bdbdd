#include "db/connection_state.h"
#include <QObject>
#include <QSqlDriver>
#include <mutex>
#include <unordered_map>

namespace {

class Registry {
public:
    void change(const QSqlDriver *driver, const std::function<void(connection_state::State &)> &change)
    {
        bool made = false;
        {
            const std::lock_guard lock(m_mutex);
            const auto [kept, added] = m_states.try_emplace(driver);
            made = added;
            change(kept->second);
        }
        // Outside the lock: Qt takes its own to connect. Connecting is safe
        // from any thread, and the driver's end, on whichever thread it goes,
        // takes its state with it: another driver made at its address starts
        // with none.
        if (made)
            QObject::connect(driver, &QObject::destroyed, [this, driver] { forget(driver); });
    }

    void look(const QSqlDriver *driver, const std::function<void(const connection_state::State &)> &look)
    {
        const std::lock_guard lock(m_mutex);
        const auto kept = m_states.find(driver);
        look(kept == m_states.end() ? m_empty : kept->second);
    }

    std::size_t kept()
    {
        const std::lock_guard lock(m_mutex);
        return m_states.size();
    }

private:
    void forget(const QSqlDriver *driver)
    {
        const std::lock_guard lock(m_mutex);
        m_states.erase(driver);
    }

    std::mutex m_mutex;
    std::unordered_map<const QSqlDriver *, connection_state::State> m_states;
    const connection_state::State m_empty;
};

// Never destroyed: a connection may go in the destructors of Qt's own
// statics, after any of this file's.
Registry &registry()
{
    static Registry *const kept = new Registry;
    return *kept;
}

} // namespace

namespace connection_state {

void change(const QSqlDriver *driver, const std::function<void(State &)> &change)
{
    if (driver)
        registry().change(driver, change);
}

void look(const QSqlDriver *driver, const std::function<void(const State &)> &look)
{
    if (driver) {
        registry().look(driver, look);
    } else {
        const State empty;
        look(empty);
    }
}

std::size_t kept() { return registry().kept(); }

} // namespace connection_state
