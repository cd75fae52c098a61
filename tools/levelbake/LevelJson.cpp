/*
 * Writes a level record as one line of JSON, with the board as a list of columns that each run
 * from top to bottom. The keys keep the order in which they are added, since the JSON type is the
 * ordered one. drawingToJson puts the parser in front, and the designer's idea and pace are
 * dropped on the way.
 */
#include "levelbake/LevelJson.h"

#include "levelbake/LevelParser.h"

#include <nlohmann/json.hpp>

namespace quimbo::levelbake {

namespace {

using Json = nlohmann::ordered_json;

Json bonusPoolJson(const std::vector<BonusPoolEntry>& pool) {
    // Starting from an array makes an empty pool come out as [] and not as null.
    Json entries = Json::array();
    for (const BonusPoolEntry& entry : pool)
        entries.push_back(
            {{"type", entry.type.value()}, {"min", entry.min.value()}, {"max", entry.max.value()}});
    return entries;
}

Json columnJson(const std::vector<LevelCell>& column) {
    Json cells = Json::array();
    for (const LevelCell& cell : column)
        cells.push_back({{"type", cell.type},
                         {"fruit", cell.fruit},
                         {"jar", cell.jar},
                         {"chain", cell.chain},
                         {"hitpoints", cell.hitpoints}});
    return cells;
}

} // namespace

std::string toJson(const LevelRecord& record) {
    Json json{
        {"id", record.id},
        {"isAuto", 0},
        {"dimensionX", record.dimensionX},
        {"dimensionY", record.dimensionY},
        {"firstStar", record.firstStar},
        {"secondStar", record.secondStar},
        {"thirdStar", record.thirdStar},
        {"limitType", record.limitType},
        {"limitValue", record.limitValue},
        {"victoryType", record.victoryType},
        {"victoryValue", record.victoryValue},
        {"victoryFruitType", record.victoryFruitType},
        {"fruitPool", record.fruitPool},
    };
    // The format keeps the counts of a generated board even where the board is drawn.
    for (const char* count : {"obstacles", "singleStones", "doubleStones", "singleChains", "doubleChains",
                              "singleJars", "doubleJars"})
        json[count] = 0;
    // A record without a pool gets no "bonusPool" key, while an empty pool is written as an empty
    // list.
    if (record.bonusPool) json["bonusPool"] = bonusPoolJson(*record.bonusPool);
    // json["data"] starts as null and becomes an array with the first push_back.
    for (const auto& column : record.data)
        json["data"].push_back(columnJson(column));
    return json.dump() + '\n';
}

std::string drawingToJson(std::string_view drawing) {
    return toJson(parseLevel(drawing).record);
}

} // namespace quimbo::levelbake
