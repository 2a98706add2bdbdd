/*
 * Opens OpenSSL's crypto library at run time and binds the functions of CryptoLibrary. One missing
 * function discards the whole table, so callers get either null or pointers that are all set.
 */
#include "platform/crypto_library.h"
#include "db/library_functions.h"
#include <memory>

namespace {

std::unique_ptr<CryptoLibrary> openCrypto()
{
    // A QLibrary leaves the library loaded when it goes, for the rest of the run.
    QLibrary library(VANTEO_CRYPTO_LIBRARY);
    if (!library.load())
        return nullptr;
    auto crypto = std::make_unique<CryptoLibrary>();
    const bool complete = bindFunction(library, crypto->store_new, "X509_STORE_new") &&
                          bindFunction(library, crypto->store_free, "X509_STORE_free") &&
                          bindFunction(library, crypto->store_load_file, "X509_STORE_load_file") &&
                          bindFunction(library, crypto->clear_error, "ERR_clear_error");
    if (!complete)
        return nullptr;
    return crypto;
}

} // namespace

const CryptoLibrary *cryptoLibrary()
{
    // Initialised once, even when threads call together. A failed opening is kept too: null stays
    // null for the run.
    static const std::unique_ptr<CryptoLibrary> opened = openCrypto();
    return opened.get();
}
