#pragma once
#include <QString>

// What a send makes of a file of trusted certificates (the CA CERTIFICATE
// FILE of the mail relay).
enum class CaFileLoad {
    Loaded,      // every certificate in it read
    Unreadable,  // none read: one in it is damaged or cut short, or none is there
    Unchecked,   // the TLS library cannot be opened; a send then tells its own failure
};

// Loads the file as a send loads it: libcurl hands it to OpenSSL, which reads
// a PEM file whole or not at all, so a bundle with one damaged certificate
// fails the send as one holding only that certificate would.
CaFileLoad loadCaFile(const QString &path);
