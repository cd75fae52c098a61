#pragma once

#include "content/BlockType.h"
#include "content/Fruit.h"

#include <cstdint>
#include <optional>

namespace quimbo {

/// What took a piece. It only chooses the particles.
enum class DestroyKind : std::uint8_t {
    NORMAL,
    SLASH_HORIZONTAL,
    SLASH_VERTICAL,
    SUCK_IN,
    BOMBED,
    BOMBED_NORMAL
};

/// What stands in one cell. Left alone it is a hole, which is also how the rules see an empty cell.
struct Piece {
    BlockType type = BlockType::OBSTACLE;
    Fruit fruit = Fruit::PRZESZKODA;
    bool isMoveable = false;
    int hitPoints = 0;        ///< Of a stone, an upper hive or a big jar; a jar quarter's part code.
    int chain = 0;            ///< The hit points of the worm that holds it.
    std::optional<int> clock; ///< The seconds on its badge.

    BlockType marked = BlockType::NOT_MARKED;      ///< The first mark that took it.
    BlockType whenDropped = BlockType::NOT_MARKED; ///< Above STANDARD: the special piece that it leaves.
    DestroyKind whenDestroy = DestroyKind::NORMAL;
    bool doomed = false; ///< Listed for removal, or just being removed.

    bool is(BlockType wanted) const { return type == wanted; }
    bool isBetween(BlockType lowest, BlockType highest) const { return type >= lowest && type <= highest; }

    bool isPlain() const { return isBetween(BlockType::NOT_MARKED, BlockType::SPECIAL); }
    bool isPlainOrClock() const { return isBetween(BlockType::NOT_MARKED, BlockType::TIME_BONUS); }
    bool isLine() const { return isBetween(BlockType::LINE_HORIZONTAL, BlockType::LINE_VERTICAL); }
    bool isHive() const { return isBetween(BlockType::HIVE_UPPER, BlockType::HIVE_LOWER); }
    bool isBigJar() const { return isBetween(BlockType::JAR_SECONDARY, BlockType::JAR_MAIN); }

    /// Plain, clock and line pieces take part in runs by their fruit.
    bool joinsRuns() const { return isBetween(BlockType::NOT_MARKED, BlockType::LINE_VERTICAL); }

    /// A hole, a stone, a hive half or a big jar's quarter.
    bool isFixture() const { return type < BlockType::NOT_MARKED && type != BlockType::MUSHROOM; }
};

} // namespace quimbo
