#pragma once
#include <QString>

// Result of a database step: either done, or the database's own error text,
// which the forms show to the user as it stands.
struct Outcome {
    bool ok = true;
    QString error;

    static Outcome done() { return {}; }
    static Outcome failed(const QString &text) { return {false, text}; }
    explicit operator bool() const { return ok; }
};
