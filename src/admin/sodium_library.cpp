/*
 * Loads libsodium at run time and binds the functions the program calls into a table of pointers.
 * Callers get the table from sodiumLibrary(), or null if any step failed, so a partly bound table
 * is never handed out.
 */
#include "admin/sodium_library.h"
#include "db/library_functions.h"
#include <memory>

namespace {

std::unique_ptr<SodiumLibrary> openSodium()
{
    // A QLibrary leaves the library loaded when it goes, for the rest of the run.
    QLibrary library(VANTEO_SODIUM_LIBRARY);
    if (!library.load())
        return nullptr;
    auto sodium = std::make_unique<SodiumLibrary>();
    decltype(&::sodium_init) init = nullptr;
    const bool complete = bindFunction(library, init, "sodium_init") &&
                          bindFunction(library, sodium->secretbox_keygen, "crypto_secretbox_keygen") &&
                          bindFunction(library, sodium->secretbox_easy, "crypto_secretbox_easy") &&
                          bindFunction(library, sodium->secretbox_open_easy, "crypto_secretbox_open_easy") &&
                          bindFunction(library, sodium->randombytes_buf, "randombytes_buf") &&
                          bindFunction(library, sodium->memzero, "sodium_memzero");
    // sodium_init() returns 1 when the library was already started, so only a negative result is a
    // failure.
    if (!complete || init() < 0)
        return nullptr;
    return sodium;
}

} // namespace

const SodiumLibrary *sodiumLibrary()
{
    // Opened on the first call; a failure is kept too and not retried during the run.
    static const std::unique_ptr<SodiumLibrary> opened = openSodium();
    return opened.get();
}
