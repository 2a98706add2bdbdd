#include "platform/curl_easy.h"

CurlEasy::CurlEasy() : m_curl(curlLibrary())
{
    if (!m_curl)
        return;
    m_handle = m_curl->easy_init();
    if (!m_handle)
        return;
    set(CURLOPT_ERRORBUFFER, m_error);
    // No signals: the program has one thread for the interface and no handler for them.
    set(CURLOPT_NOSIGNAL, 1L);
}

CurlEasy::~CurlEasy()
{
    if (m_handle)
        m_curl->easy_cleanup(m_handle);
}

QString CurlEasy::failure(CURLcode code) const
{
    const QString detail = QString::fromUtf8(m_error).trimmed();
    return detail.isEmpty() ? QString::fromUtf8(m_curl->easy_strerror(code)) : detail;
}
