#pragma once
#include <QString>

// Result of a database step: either done, or the text the forms show to the
// user as it stands: the program's words for the failures it knows (db/failure.h),
// else the database's own message.
struct Outcome {
    // The failures that a caller answers in its own words.
    enum class Fault {
        None,
        Other,
        DuplicateKey, // a unique key refused the row (a number already in use)
        Locked,       // another workstation held the lock past the wait
        DiskFull,     // no space left where the database keeps its data
        ReadOnly,     // the database, its folder or the server may not be written
        ServerLost,   // the connection to the database server was lost or refused
        Cancelled,    // the user cancelled the wait for the server
    };

    bool ok = true;
    QString error;
    Fault fault = Fault::None;

    static Outcome done() { return {}; }
    static Outcome failed(const QString &text, Fault fault = Fault::Other) { return {false, text, fault}; }
    explicit operator bool() const { return ok; }
    bool duplicateKey() const { return fault == Fault::DuplicateKey; }
    bool locked() const { return fault == Fault::Locked; }
    bool serverLost() const { return fault == Fault::ServerLost; }
    bool cancelled() const { return fault == Fault::Cancelled; }
};
