#include "platform/curl_easy.h"
#include <mutex>

namespace {

void startLibrary()
{
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlEasy::CurlEasy()
{
    startLibrary();
    m_handle = curl_easy_init();
    if (!m_handle)
        return;
    curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_error);
    // No signals: the program has one thread for the interface and no handler for them.
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
}

CurlEasy::~CurlEasy()
{
    if (m_handle)
        curl_easy_cleanup(m_handle);
}

QString CurlEasy::failure(CURLcode code) const
{
    const QString detail = QString::fromUtf8(m_error).trimmed();
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : detail;
}
