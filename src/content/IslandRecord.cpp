/*
 * Reads a location file and holds it to the block of levels that belongs to its island. The block
 * follows from the island's number alone, so a file stored under the wrong number is refused.
 */
#include "content/IslandRecord.h"

#include "core/Constants.h"

namespace quimbo {
namespace {

Point readFractions(JsonView json, std::string_view xKey, std::string_view yKey) {
    return {json[xKey].asReal(0, 1), json[yKey].asReal(0, 1)};
}

} // namespace

IslandRecord IslandRecord::fromJson(JsonView json, int island) {
    // If levelsOnMap were 15, island 2 would own levels 30 to 44.
    const int first = island * Constants::levelsOnMap;
    const int last = first + Constants::levelsOnMap - 1;
    // Both bounds are the same, so only the island's own first level is accepted.
    IslandRecord record{.lvlsFrom = json["lvlsFrom"].asInt(first, first),
                        .lvlsTo = json["lvlsTo"].asInt(first, last),
                        .nextButt = readFractions(json, "nextButtX", "nextButtY"),
                        .prevButt = readFractions(json, "prevButtX", "prevButtY")};
    for (const JsonView entry : json["locations"].items())
        record.locations.push_back({.id = entry["id"].asInt(first, last),
                                    .position = readFractions(entry, "x", "y"),
                                    .unlockTime = entry.intOr("unlockTime", 0, 0)});
    // Levels 30 to 44 need 15 entries: with 14, the test 14 <= 44 - 30 holds and the list is
    // rejected.
    if (std::ssize(record.locations) <= record.lvlsTo - first) json["locations"].reject("lacks some levels");
    return record;
}

} // namespace quimbo
