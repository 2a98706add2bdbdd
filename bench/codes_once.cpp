/*
 * Reads a code list at the first request for its connection and key and hands out that copy
 * afterwards. The returned references stay valid, since a map does not move its entries.
 */
#include "codes_once.h"
#include "ledger_data.h"
#include "list_timing.h"
#include "raw_engine.h"
#include <map>
#include <utility>

const CodeList &codesOnce(const QSqlDatabase &db, const QString &key)
{
    static std::map<std::pair<QString, QString>, CodeList> read;
    const auto [at, added] = read.try_emplace({db.connectionName(), key});
    if (added)
        at->second = readCodeList(db, key);
    return at->second;
}

void readCodesBeforeTiming(const QString &key)
{
    codesOnce(listLedger().db(), key);
    codesOnce(raw_engine::captureDatabase(), key);
}
