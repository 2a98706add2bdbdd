#pragma once
#include <QString>

// Result of a database step: either done, or the database's own error text,
// which the forms show to the user as it stands.
struct Outcome {
    // The failures that a caller answers in its own words.
    enum class Fault {
        None,
        Other,
        DuplicateKey, // a unique key refused the row (a number already in use)
        Locked,       // another workstation held the lock past the wait
    };

    bool ok = true;
    QString error;
    Fault fault = Fault::None;

    static Outcome done() { return {}; }
    static Outcome failed(const QString &text, Fault fault = Fault::Other) { return {false, text, fault}; }
    explicit operator bool() const { return ok; }
    bool duplicateKey() const { return fault == Fault::DuplicateKey; }
    bool locked() const { return fault == Fault::Locked; }
};
