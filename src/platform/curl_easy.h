#pragma once
#include "platform/curl_library.h"
#include <QString>

// One libcurl transfer: the handle and its error buffer, on the library
// opened at first use. The handle is released when the object goes.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy &) = delete;
    CurlEasy &operator=(const CurlEasy &) = delete;

    bool valid() const { return m_handle != nullptr; }
    // Only on a valid transfer.
    const CurlLibrary &library() const { return *m_curl; }
    CURL *handle() const { return m_handle; }

    template <typename Value>
    void set(CURLoption option, Value value) const
    {
        m_curl->easy_setopt(m_handle, option, value);
    }
    CURLcode perform() const { return m_curl->easy_perform(m_handle); }

    // The library's description of a failed transfer: the detail it wrote
    // into the error buffer, else the text of the code.
    QString failure(CURLcode code) const;

private:
    const CurlLibrary *m_curl = nullptr;
    CURL *m_handle = nullptr;
    char m_error[CURL_ERROR_SIZE] = {};
};
