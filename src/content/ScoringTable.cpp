/*
 * Turns the parsed scoring file into a ScoringTable in one pass. Single numbers go through one
 * shared reader, and the two multiplier lists go through readBands.
 */
#include "content/ScoringTable.h"

namespace quimbo {
namespace {

// An absent list gives no bands. A left-out "max" becomes 0 and not an open end, which has to be
// written as -1: a min of 3, max of -1 and val of 2 matches 3 and every higher count.
std::vector<Threshold> readBands(const std::optional<JsonView>& list) {
    std::vector<Threshold> bands;
    for (const JsonView band : list ? list->items() : std::vector<JsonView>{})
        bands.push_back(
            {band.intOr("min", 0, 0), band.intOr("max", 0, Threshold::noUpperEnd), band.intOr("val", 0, 0)});
    return bands;
}

} // namespace

ScoringTable ScoringTable::fromJson(JsonView json) {
    // The first 0 stands in for a missing key, the second is the lowest value accepted. The
    // entries below must keep the order of the struct's fields, as C++ requires of designated
    // initialisers.
    const auto points = [&](std::string_view key) { return json.intOr(key, 0, 0); };
    return {
        .bigJar = points("bigJar"),
        .fillBigJar = points("fillBigJar"),
        .damageHive = points("damageHive"),
        .destroyHive = points("destroyHive"),
        .mushroom = points("mushroom"),
        .damageJar = points("damageJar"),
        .destroyJar = points("destroyJar"),
        .damageStone = points("damageStone"),
        .destroyStone = points("destroyStone"),
        .standard = points("standard"),
        .timeBonus = points("timeBonus"),
        .lineHorizontal = points("lineHorizontal"),
        .lineVertical = points("lineVertical"),
        .vortex = points("vortex"),
        .cross = points("cross"),
        .crossBomb = points("crossBomb"),
        .bomb = points("bomb"),
        .bonusComplete = points("bonusComplete"),
        .damageChain = points("damageChain"),
        .destroyChain = points("destroyChain"),
        .combo = readBands(json.find("combo")),
        .count = readBands(json.find("count")),
    };
}

} // namespace quimbo
