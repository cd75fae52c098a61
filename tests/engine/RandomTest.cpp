/*
 * Checks that equal seeds give equal draws and that index spreads them evenly.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace quimbo {

TEST(Random, ASeedRepeatsItsStreamAndSpreadsEvenly) {
    Random first(7);
    Random second(7);
    std::array<int, 5> hits{};
    for (int draw = 0; draw < 5000; ++draw) {
        const std::size_t index = first.index(hits.size());
        ASSERT_EQ(index, second.index(hits.size()));
        ++hits.at(index);
    }
    // 5000 draws over five slots average 1000 each; the fixed seed keeps the counts the same from
    // run to run.
    for (const int count : hits)
        EXPECT_NEAR(count, 1000, 120);
}

} // namespace quimbo
