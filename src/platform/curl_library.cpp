/*
 * Loads libcurl at run time and resolves its functions into one table shared by the whole process.
 * The first call to curlLibrary opens, binds and initialises the library; later calls return the
 * same pointer, or null if that first attempt failed.
 */
#include "platform/curl_library.h"
#include "db/library_functions.h"
#include <memory>

namespace {

std::unique_ptr<CurlLibrary> openCurl()
{
    // A QLibrary leaves the library loaded when it goes, for the rest of the run.
    QLibrary library(VANTEO_CURL_LIBRARY);
    if (!library.load())
        return nullptr;
    auto curl = std::make_unique<CurlLibrary>();
    // The chain stops at the first name that does not bind, so a single missing function rejects
    // the library and callers never meet a half-filled table.
    const bool complete = bindFunction(library, curl->global_init, "curl_global_init") &&
                          bindFunction(library, curl->easy_init, "curl_easy_init") &&
                          bindFunction(library, curl->easy_setopt, "curl_easy_setopt") &&
                          bindFunction(library, curl->easy_perform, "curl_easy_perform") &&
                          bindFunction(library, curl->easy_cleanup, "curl_easy_cleanup") &&
                          bindFunction(library, curl->easy_strerror, "curl_easy_strerror") &&
                          bindFunction(library, curl->slist_append, "curl_slist_append") &&
                          bindFunction(library, curl->slist_free_all, "curl_slist_free_all") &&
                          bindFunction(library, curl->mime_init, "curl_mime_init") &&
                          bindFunction(library, curl->mime_free, "curl_mime_free") &&
                          bindFunction(library, curl->mime_addpart, "curl_mime_addpart") &&
                          bindFunction(library, curl->mime_data, "curl_mime_data") &&
                          bindFunction(library, curl->mime_type, "curl_mime_type") &&
                          bindFunction(library, curl->mime_encoder, "curl_mime_encoder") &&
                          bindFunction(library, curl->mime_headers, "curl_mime_headers");
    // The order matters: global_init is itself one of the bound pointers and may be called only
    // once the binding is known to be complete.
    if (!complete || curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return nullptr;
    return curl;
}

} // namespace

const CurlLibrary *curlLibrary()
{
    // A null result is kept as well, so a failed load is not tried again during the run.
    static const std::unique_ptr<CurlLibrary> opened = openCurl();
    return opened.get();
}
