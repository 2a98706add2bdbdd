#pragma once
#include <openssl/err.h>
#include <openssl/x509_vfy.h>

// The functions of OpenSSL's libcrypto that the program calls itself: it is
// the TLS library of the libcurl that mail goes through, opened when a file of
// certificates is first checked, not at the program's start.
struct CryptoLibrary {
    decltype(&::X509_STORE_new) store_new = nullptr;
    decltype(&::X509_STORE_free) store_free = nullptr;
    decltype(&::X509_STORE_load_file) store_load_file = nullptr;
    decltype(&::ERR_clear_error) clear_error = nullptr;
};

// The library, opened once; null when it cannot be opened.
const CryptoLibrary *cryptoLibrary();
