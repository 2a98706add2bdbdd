#pragma once
#include "db/outcome.h"
#include <QString>
#include <optional>
#include <utility>

// What a read of one record or one list answers: the record, no such record,
// or a failure with the database's own text. A failed read must never pass for
// "not found": a duplicate check that could not run refuses the save, and a
// form shows the error instead of an empty record.
template <typename T>
class ReadResult {
public:
    enum class State { Found, NotFound, Failed };

    static ReadResult found(T value) { return ReadResult(State::Found, std::move(value), {}); }
    static ReadResult notFound() { return ReadResult(State::NotFound, std::nullopt, {}); }
    static ReadResult failed(const QString &error) { return ReadResult(State::Failed, std::nullopt, error); }
    // Keeps what kind of failure it was (a lost server, a lock...).
    static ReadResult failed(const Outcome &outcome)
    {
        ReadResult result(State::Failed, std::nullopt, outcome.error);
        result.m_fault = outcome.fault;
        return result;
    }

    State state() const { return m_state; }
    bool isFound() const { return m_state == State::Found; }
    bool isNotFound() const { return m_state == State::NotFound; }
    bool isFailed() const { return m_state == State::Failed; }

    // Only meaningful when found. A read held by no name hands its value over
    // whole, so that `for (x : read().value())` does not outlive it.
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T value() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }
    const T &operator*() const { return *m_value; }

    // The database's text when the read failed, else empty.
    const QString &error() const { return m_error; }
    // The outcome of the read itself: failed only when the database failed.
    Outcome outcome() const { return isFailed() ? Outcome::failed(m_error, m_fault) : Outcome::done(); }

private:
    ReadResult(State state, std::optional<T> value, QString error)
        : m_state(state), m_value(std::move(value)), m_error(std::move(error)) {}

    State m_state;
    std::optional<T> m_value;
    QString m_error;
    Outcome::Fault m_fault = Outcome::Fault::Other;
};
