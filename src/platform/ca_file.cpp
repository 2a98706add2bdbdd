#include "platform/ca_file.h"
#include "platform/crypto_library.h"

CaFileLoad loadCaFile(const QString &path)
{
    const CryptoLibrary *crypto = cryptoLibrary();
    if (!crypto)
        return CaFileLoad::Unchecked;
    X509_STORE *store = crypto->store_new();
    if (!store)
        return CaFileLoad::Unchecked;
    // Named as the sender names it to libcurl.
    const bool loaded = crypto->store_load_file(store, path.toUtf8().constData()) == 1;
    crypto->store_free(store);
    // The reasons it queued would be taken for a later TLS failure's on this thread.
    crypto->clear_error();
    return loaded ? CaFileLoad::Loaded : CaFileLoad::Unreadable;
}
