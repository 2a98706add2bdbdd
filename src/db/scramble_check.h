#pragma once
#include <QSqlDatabase>
#include <QString>

// Every workstation of an office must scramble passwords with the same key
// (ScrambleKey in the settings). The database keeps a check value of the key
// that made its passwords, a one-way hash, never the key: recorded by the
// first start that finds none, and never changed by the program afterwards.
namespace scramble_check {

inline constexpr const char *kTable = "MST_SCRAMBLE_CHECK";

enum class State {
    Recorded,  // the database had no check value: this key's is kept now
    Matches,
    Differs,   // another key made the office's passwords
    Failed,    // the check value could not be read or written
};

struct Result {
    State state = State::Failed;
    QString error;  // for Failed: the database's text

    bool ok() const { return state == State::Recorded || state == State::Matches; }
};

// The check value of a key: the hex SHA-256 of a fixed text and the key.
QString checkValue(const QString &scrambleKey);

// Compares the key with the database's check value, recording it first when
// there is none (two workstations starting at once record one value).
Result confirm(QSqlDatabase db, const QString &scrambleKey);

// What the user is told when the key is not confirmed; names the settings file.
QString message(const Result &result, const QString &settingsPath);

} // namespace scramble_check
