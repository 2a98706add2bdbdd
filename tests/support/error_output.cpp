/*
 * Points descriptor 2 at a temporary file, then restores it and reads the file back on release.
 */
#include "support/error_output.h"
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

ErrorOutputCatcher::ErrorOutputCatcher()
{
    char path[] = "/tmp/vanteo-stderr-XXXXXX";
    m_file = mkstemp(path);
    if (m_file < 0)
        return;
    // The open descriptor keeps the file alive without its name.
    unlink(path);
    fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    dup2(m_file, STDERR_FILENO);
}

ErrorOutputCatcher::~ErrorOutputCatcher() { release(); }

QByteArray ErrorOutputCatcher::release()
{
    if (m_saved < 0)
        return m_caught;
    // Text still buffered must reach the file before the descriptor is switched back.
    fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
    lseek(m_file, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = read(m_file, buffer, sizeof buffer)) > 0;)
        m_caught.append(buffer, got);
    close(m_file);
    return m_caught;
}
