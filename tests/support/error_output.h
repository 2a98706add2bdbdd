#pragma once
#include <QByteArray>

// Catches what the process writes on its error output (file descriptor 2,
// where client libraries print) while it lives, and puts the output back.
class ErrorOutputCatcher {
public:
    ErrorOutputCatcher();
    ~ErrorOutputCatcher();
    ErrorOutputCatcher(const ErrorOutputCatcher &) = delete;
    ErrorOutputCatcher &operator=(const ErrorOutputCatcher &) = delete;

    // What was written so far; the output is put back at the first call.
    QByteArray release();

private:
    int m_saved = -1;
    int m_file = -1;
    QByteArray m_caught;
};
