#pragma once

#include "content/BlockType.h"
#include "content/Fruit.h"
#include "engine/JsonView.h"

#include <optional>
#include <vector>

namespace quimbo {

enum class LimitType : int { MOVES_LIMIT = 0, TIME_LIMIT = 1 };

enum class VictoryType : int {
    VICTORY_JARS = 0,
    VICTORY_POINTS = 1,
    VICTORY_MUSHROOMS = 2,
    VICTORY_FRUITS = 3,
    VICTORY_BIGJARS = 4,
};

struct LevelCell {
    BlockType type = BlockType::NOT_MARKED;
    Fruit fruit = Fruit::RANDOM;
    int jar = 0;
    int chain = 0;
    int hitpoints = 0;
};

/// One choice of the bonus goal, as the file has it. The goal skips an entry that lacks a key.
struct BonusPoolEntry {
    std::optional<BlockType> type;
    std::optional<int> min;
    std::optional<int> max;
};

/// One level file.
struct LevelRecord {
    int id = 0;
    int dimensionX = 0; ///< 1 to 9; a larger number in the file is read as 9.
    int dimensionY = 0;
    int firstStar = 0;
    int secondStar = 0;
    int thirdStar = 0;
    LimitType limitType = LimitType::MOVES_LIMIT;
    int limitValue = 0;
    VictoryType victoryType = VictoryType::VICTORY_JARS;
    int victoryValue = 0;
    Fruit victoryFruitType = Fruit::RANDOM;
    std::vector<Fruit> fruitPool;
    std::optional<std::vector<BonusPoolEntry>> bonusPool; ///< No key means the default pool.
    std::vector<std::vector<LevelCell>> data;             ///< [x][y], cut to the dimensions.

    /// Throws BadData when the record has the wrong shape or a value out of range.
    static LevelRecord fromJson(JsonView json);
};

} // namespace quimbo
