/*
 * Reduces vehicle lines to one cost per brand and rate, with a sorted map that drops repeats.
 */
#include "quotation/documents/vehicle_costs.h"
#include "quotation/documents/document_formats.h"
#include <map>
#include <utility>

QList<VehicleCost> distinctVehicleCosts(const QList<document_reads::VehicleLine> &lines)
{
    // A null rate sorts before every figure and stays a line of its own.
    using Key = std::pair<QString, std::optional<qint64>>;
    std::map<Key, VehicleCost> distinct;
    for (const document_reads::VehicleLine &line : lines) {
        const QString brand = line.brand.trimmed();
        // Lines with "Mini Bus" and "MINI BUS " at one rate share the key "MINI BUS";
        // try_emplace() below keeps the first line's entry.
        const Key key{brand.toUpper(), line.rate ? std::optional<qint64>(line.rate->units()) : std::nullopt};
        distinct.try_emplace(key, VehicleCost{document_formats::properCase(brand), line.rate});
    }
    QList<VehicleCost> costs;
    for (const auto &entry : distinct)
        costs << entry.second;
    return costs;
}
