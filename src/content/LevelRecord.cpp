/*
 * Turns one level file into a LevelRecord and checks it on the way. Required keys are read with []
 * and a range, and optional ones fall back to a default. The board is read last because its size
 * depends on the dimensions: firstItems cuts the columns and then the cells of each column, and
 * readCell converts what remains.
 */
#include "content/LevelRecord.h"

#include "core/Constants.h"

namespace quimbo {
namespace {

constexpr int largestInt = std::numeric_limits<int>::max();
constexpr int largestCount = 1'000'000;
constexpr int mostHitPoints = 99;

// BlockType has no gaps from -7 to 9, so the range check ensures that the cast gives a named
// value. A cell may hold -1, a hole, but a bonus entry, whose lowest type is 0, may not.
BlockType readType(JsonView json, BlockType lowest) {
    return BlockType(json.asInt(int(lowest), int(BlockType::BOMB)));
}

LevelCell readCell(JsonView json) {
    // The fruit code has no range here, since unknown numbers are carried along. Hit points may be
    // negative, down to -99.
    return {.type = readType(json["type"], BlockType::JAR_SECONDARY),
            .fruit = Fruit(json.intOr("fruit", 0)),
            .jar = json.intOr("jar", 0, 0, mostHitPoints),
            .chain = json.intOr("chain", 0, 0, mostHitPoints),
            .hitpoints = json.intOr("hitpoints", 0, -mostHitPoints, mostHitPoints)};
}

std::vector<JsonView> firstItems(JsonView list, int count) {
    std::vector<JsonView> items = list.items();
    // A short list must be refused before the erase, which would otherwise start past the end. For
    // a count of 9, a list of 12 keeps items 0 to 8 and a list of 8 is rejected.
    if (std::ssize(items) < count) list.reject("is smaller than the board's dimensions");
    items.erase(items.begin() + count, items.end());
    return items;
}

std::vector<BonusPoolEntry> readBonusPool(JsonView json) {
    std::vector<BonusPoolEntry> pool;
    for (const JsonView item : json.items()) {
        BonusPoolEntry& entry = pool.emplace_back();
        // An absent key leaves its field empty, but a key with a value out of range fails the
        // whole level.
        if (const auto type = item.find("type")) entry.type = readType(*type, BlockType::NOT_MARKED);
        if (const auto min = item.find("min")) entry.min = min->asInt(0, largestCount);
        if (const auto max = item.find("max")) entry.max = max->asInt(0, largestCount);
    }
    return pool;
}

} // namespace

LevelRecord LevelRecord::fromJson(JsonView json) {
    // A missing or false "isAuto" passes; only true is refused.
    if (const auto isAuto = json.find("isAuto"); isAuto && isAuto->asBool())
        isAuto->reject("asks for a generated board, which this game doesn't have");
    LevelRecord level{.id = json.intOr("id", 0),
                      .dimensionX = std::min(json["dimensionX"].asInt(1), Constants::fruitsInRow),
                      .dimensionY = std::min(json["dimensionY"].asInt(1), Constants::fruitsInCol),
                      .firstStar = json["firstStar"].asInt(0, largestInt),
                      .secondStar = json["secondStar"].asInt(0, largestInt),
                      .thirdStar = json["thirdStar"].asInt(0, largestInt),
                      .limitType = LimitType(json["limitType"].asInt(0, 1)),
                      .limitValue = json["limitValue"].asInt(0, largestCount),
                      .victoryType = VictoryType(json["victoryType"].asInt(0, 4)),
                      .victoryValue = json["victoryValue"].asInt(0, largestInt),
                      .victoryFruitType = Fruit(json.intOr("victoryFruitType", 0))};
    for (const JsonView code : json["fruitPool"].items())
        level.fruitPool.push_back(Fruit(code.asInt()));
    // An empty list in the file still sets bonusPool, to a pool without entries, which differs
    // from a missing key.
    if (const auto pool = json.find("bonusPool")) level.bonusPool = readBonusPool(*pool);
    // The outer list holds columns. The limited dimensions apply, so a file that says 12 columns
    // needs only 9, and the rest are ignored.
    for (const JsonView column : firstItems(json["data"], level.dimensionX)) {
        auto& cells = level.data.emplace_back();
        for (const JsonView cell : firstItems(column, level.dimensionY))
            cells.push_back(readCell(cell));
    }
    return level;
}

} // namespace quimbo
