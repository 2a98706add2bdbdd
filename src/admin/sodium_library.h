#pragma once
#include <sodium.h>

// The functions of libsodium that the SMTP password's encryption calls. The
// library is opened when a password is first protected or revealed, not at
// the program's start.
struct SodiumLibrary {
    decltype(&::crypto_secretbox_keygen) secretbox_keygen = nullptr;
    decltype(&::crypto_secretbox_easy) secretbox_easy = nullptr;
    decltype(&::crypto_secretbox_open_easy) secretbox_open_easy = nullptr;
    decltype(&::randombytes_buf) randombytes_buf = nullptr;
    decltype(&::sodium_memzero) memzero = nullptr;
};

// The library, opened and started once; null when it cannot be opened or started.
const SodiumLibrary *sodiumLibrary();
