#pragma once
#include <QString>
#include <curl/curl.h>

// One libcurl transfer: the handle, its error buffer and the library's
// one-time start-up. The handle is released when the object goes.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy &) = delete;
    CurlEasy &operator=(const CurlEasy &) = delete;

    CURL *handle() const { return m_handle; }
    bool valid() const { return m_handle != nullptr; }

    // The library's description of a failed transfer: the detail it wrote
    // into the error buffer, else the text of the code.
    QString failure(CURLcode code) const;

private:
    CURL *m_handle = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
};
