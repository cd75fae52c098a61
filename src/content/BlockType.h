#pragma once

namespace quimbo {

/// What a piece is. Match marks use the same numbers. Level files store them, so they never change,
/// and the rules compare them by order.
enum class BlockType : int {
    JAR_SECONDARY = -7,
    JAR_MAIN = -6,
    HIVE_UPPER = -5,
    HIVE_LOWER = -4,
    MUSHROOM = -3,
    STONE = -2,
    OBSTACLE = -1, ///< A hole in the board.
    NOT_MARKED = 0,
    STANDARD = 1,
    SPECIAL = 2,
    TIME_BONUS = 3,
    LINE_HORIZONTAL = 4,
    LINE_VERTICAL = 5,
    COLOR = 6,
    CROSS = 7,
    CROSS_BOMB = 8,
    BOMB = 9,
};

} // namespace quimbo
