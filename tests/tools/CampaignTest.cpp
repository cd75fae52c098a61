/*
 * Checks the drawn campaign as a whole: that it is varied, uses the game's pieces, has sensible
 * settings and can be won. The levels are parsed once and shared by the tests, which walk them
 * through two helpers for levels and cells. Whether a goal is reachable is judged from the layout
 * alone, by asking which cells can ever hold a fruit and whether a swap could make a run there.
 */
#include "levelbake/LevelParser.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace quimbo::levelbake {
namespace {

using enum BlockType;
using enum VictoryType;

// Parsed on first use and kept, so the tests must not rely on changing it.
const std::vector<DrawnLevel>& campaign() {
    static const std::vector<DrawnLevel> levels = readCampaign(QUIMBO_LEVELS_FOLDER);
    return levels;
}

void forEachLevel(const auto& check) {
    for (const DrawnLevel& level : campaign()) {
        SCOPED_TRACE(testing::Message() << "level " << level.record.id + 1);
        check(level.record);
    }
}

// Cells are stored by column, data[x][y], with y growing downwards.
void forEachCell(const LevelRecord& level, const auto& visit) {
    for (int x = 0; x < level.dimensionX; ++x)
        for (int y = 0; y < level.dimensionY; ++y)
            visit(x, y, level.data[x][y]);
}

/// The cell, or a hole beyond the edge.
LevelCell at(const LevelRecord& level, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < level.dimensionX && y < level.dimensionY;
    return inside ? level.data[x][y] : LevelCell{.type = OBSTACLE};
}

/// Whether the cell holds a fruit, or will once its obstacle is cleared. Big jars count as staying.
bool opens(const LevelRecord& level, int x, int y) {
    const LevelCell cell = at(level, x, y);
    // The lower half of a hive follows the upper half, which holds the hitpoints. Below zero means
    // that the hive never opens.
    if (cell.type == HIVE_LOWER) return opens(level, x, y - 1);
    if (cell.type == HIVE_UPPER) return cell.hitpoints >= 0;
    return cell.type != OBSTACLE && cell.type != JAR_MAIN && cell.type != JAR_SECONDARY;
}

/// Whether a swap can make a run through the cell: three open cells in line, and one more to swap from.
bool matchable(const LevelRecord& level, int x, int y) {
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
        // Lets one loop serve both directions: along follows the run and across is the step to its
        // side. For the vertical direction, open(1, -1) looks at (x - 1, y + 1).
        const auto open = [&, dx = dx, dy = dy](int along, int across) {
            return opens(level, x + along * dx + across * dy, y + along * dy + across * dx);
        };
        // The cell may be the last, middle or first of the three, so runs start at -2, -1 or 0.
        for (int first = -2; first <= 0; ++first) {
            bool run = true;
            // The fourth fruit can come from either end of the run or from beside any of its
            // cells. Three open cells in a row of their own are therefore not enough, but four
            // are.
            bool fed = open(first - 1, 0) || open(first + 3, 0);
            for (int i = first; i < first + 3; ++i) {
                run = run && open(i, 0);
                fed = fed || open(i, -1) || open(i, 1);
            }
            if (run && fed) return true;
        }
    }
    return false;
}

// Takes the jar's top left cell and tries the eight cells that share an edge with its two by two
// block, two on each side. Diagonal neighbours do not count.
bool bigJarReachable(const LevelRecord& level, int x, int y) {
    return std::ranges::any_of(std::array{0, 1}, [&](int i) {
        return matchable(level, x + i, y - 1) || matchable(level, x + i, y + 2) ||
               matchable(level, x - 1, y + i) || matchable(level, x + 2, y + i);
    });
}

/// The board without its fruits, the same for all its mirror images.
std::vector<int> layoutOf(const LevelRecord& level) {
    std::set<std::vector<int>> images;
    // Bit 1 of the mirror number flips the columns and bit 2 the rows, which covers the four
    // combinations.
    for (int mirror = 0; mirror < 4; ++mirror) {
        std::vector<int> image;
        forEachCell(level, [&](int x, int y, const LevelCell&) {
            const LevelCell cell = at(level, mirror & 1 ? level.dimensionX - 1 - x : x,
                                      mirror & 2 ? level.dimensionY - 1 - y : y);
            // Mirroring moves the main part of a jar or hive to another corner, so the parts are
            // treated alike. Otherwise a mirrored board would look different.
            const BlockType whole = cell.type == JAR_SECONDARY ? JAR_MAIN
                                    : cell.type == HIVE_LOWER  ? HIVE_UPPER
                                                               : cell.type;
            image.insert(image.end(), {static_cast<int>(whole), cell.jar, cell.chain});
        });
        images.insert(image);
    }
    // The smallest of the images is the same whichever mirror image one starts from, so it can
    // stand for them all.
    return *images.begin();
}

TEST(Campaign, IsVaried) {
    // An assertion, since a wrong number of levels makes the counts below meaningless.
    ASSERT_EQ(campaign().size(), 150U);
    std::map<VictoryType, int> objectives;
    std::set<std::vector<int>> layouts;
    int timed = 0;
    forEachLevel([&](const LevelRecord& level) {
        ++objectives[level.victoryType];
        layouts.insert(layoutOf(level));
        timed += level.limitType == LimitType::TIME_LIMIT;
        const auto sameGoal = [&](int back) {
            // The guard keeps the first levels from looking before the start. The index works
            // because ids count from 0 in campaign order.
            return level.id >= back && campaign()[level.id - back].record.victoryType == level.victoryType;
        };
        // Two neighbouring levels may share a goal, but never three in a row.
        EXPECT_FALSE(sameGoal(1) && sameGoal(2));
    });
    for (const auto type : {VICTORY_JARS, VICTORY_POINTS, VICTORY_MUSHROOMS, VICTORY_FRUITS, VICTORY_BIGJARS})
        EXPECT_GE(objectives[type], 15);
    EXPECT_NEAR(timed, 30, 4);
    EXPECT_GE(layouts.size(), 130U);
}

TEST(Campaign, UsesEveryPieceObstacleStateAndReward) {
    std::set<BlockType> pieces, rewards;
    std::set<int> stones, hives, worms, jars;
    forEachLevel([&](const LevelRecord& level) {
        for (const BonusPoolEntry& entry : level.bonusPool.value())
            rewards.insert(entry.type.value());
        forEachCell(level, [&](int, int, const LevelCell& cell) {
            pieces.insert(cell.type);
            worms.insert(cell.chain);
            jars.insert(cell.jar);
            if (cell.type == STONE) stones.insert(cell.hitpoints);
            if (cell.type == HIVE_UPPER) hives.insert(cell.hitpoints);
        });
    });
    // A superset, because the boards also hold plain fruits, stones and hives, while the rewards
    // below must match exactly.
    EXPECT_THAT(pieces, testing::IsSupersetOf({JAR_MAIN, MUSHROOM, OBSTACLE, LINE_HORIZONTAL, LINE_VERTICAL,
                                               COLOR, CROSS, CROSS_BOMB, BOMB}));
    EXPECT_EQ(rewards,
              (std::set{TIME_BONUS, LINE_HORIZONTAL, LINE_VERTICAL, COLOR, CROSS, CROSS_BOMB, BOMB}));
    EXPECT_EQ(stones, (std::set{1, 2}));
    EXPECT_EQ(hives, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(worms, (std::set{0, 1, 2}));
    EXPECT_EQ(jars, (std::set{0, 1, 2}));
}

TEST(Campaign, SettingsSuitTheirLevel) {
    forEachLevel([](const LevelRecord& level) {
        EXPECT_EQ(level.dimensionX, level.dimensionY);
        EXPECT_GE(level.dimensionX, 7);
        EXPECT_GT(level.firstStar, 0);
        // A fruit may be listed more than once in the pool, so the set counts the different ones.
        const std::set<Fruit> pool(level.fruitPool.begin(), level.fruitPool.end());
        EXPECT_THAT(pool.size(), testing::AnyOf(4U, 5U, 6U));
        EXPECT_FALSE(pool.contains(Fruit::JABLKO) && pool.contains(Fruit::TRUSKAWKA));
        EXPECT_FALSE(pool.contains(Fruit::CYTRYNA) && pool.contains(Fruit::BANAN));
        // Written as "not this goal, or the fruit is there": it binds only the levels that ask for
        // a fruit.
        EXPECT_TRUE(level.victoryType != VICTORY_FRUITS || pool.contains(level.victoryFruitType));
        for (const BonusPoolEntry& entry : level.bonusPool.value())
            EXPECT_TRUE(entry.type != TIME_BONUS || level.limitType == LimitType::TIME_LIMIT);
        forEachCell(level, [&](int x, int y, const LevelCell& cell) {
            if (cell.fruit == Fruit::RANDOM) return;
            const auto same = [&](int dx, int dy) { return at(level, x + dx, y + dy).fruit == cell.fruit; };
            EXPECT_TRUE(pool.contains(cell.fruit));
            // Looking right and down is enough, since a run is found from its leftmost or topmost
            // cell.
            EXPECT_FALSE((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)))
                << "run at " << x << ", " << y;
        });
    });
}

TEST(Campaign, EveryGoalCanBeReached) {
    forEachLevel([](const LevelRecord& level) {
        int jarHits = 0;
        int bigJars = 0;
        forEachCell(level, [&](int x, int y, const LevelCell& cell) {
            // A double jar counts as two hits, as the goal does not have to be met by separate
            // cells.
            jarHits += cell.jar;
            bigJars += cell.type == JAR_MAIN;
            EXPECT_TRUE(cell.jar == 0 || matchable(level, x, y)) << "jar at " << x << ", " << y;
            EXPECT_TRUE(cell.type != JAR_MAIN || bigJarReachable(level, x, y))
                << "big jar at " << x << ", " << y;
            // Any refill may be a mushroom, so no open cell may lie on one that never opens.
            const bool deadEnd = y + 1 < level.dimensionY && opens(level, x, y) && !opens(level, x, y + 1);
            EXPECT_FALSE(level.victoryType == VICTORY_MUSHROOMS && deadEnd)
                << "dead end at " << x << ", " << y;
        });
        // At least one jar is required even if the goal's value is 0.
        EXPECT_TRUE(level.victoryType != VICTORY_JARS || jarHits >= std::max(level.victoryValue, 1));
        // Big jars must match the goal exactly, and must be absent from levels with another goal.
        EXPECT_EQ(bigJars, level.victoryType == VICTORY_BIGJARS ? level.victoryValue : 0);
    });
}

} // namespace
} // namespace quimbo::levelbake
