#pragma once

#include "engine/Random.h"
#include "rules/Piece.h"

#include <algorithm>
#include <vector>

namespace quimbo {

/// The fruits that a level draws from. It is never empty; a fruit listed twice comes twice as often.
class FruitPool {
public:
    static constexpr int NUM_FRUITS = 5;

    /// An empty list means the first `NUM_FRUITS` fruits.
    explicit FruitPool(std::vector<Fruit> fruits = {}) : fruits_(std::move(fruits)) {
        if (fruits_.empty()) fruits_.assign(FRUITS.begin(), FRUITS.begin() + NUM_FRUITS);
    }

    const std::vector<Fruit>& entries() const { return fruits_; }
    bool contains(Fruit fruit) const { return std::ranges::find(fruits_, fruit) != fruits_.end(); }
    bool holdsPlain(const Piece& piece) const { return piece.isPlain() && contains(piece.fruit); }

    Fruit draw(Random& random) const { return random.pick(fruits_); }

    /// Another fruit than that one, if the pool has any.
    Fruit drawOtherThan(Fruit unwanted, Random& random) const {
        std::vector<Fruit> others = fruits_;
        std::erase(others, unwanted);
        return others.empty() ? unwanted : random.pick(others);
    }

private:
    std::vector<Fruit> fruits_;
};

} // namespace quimbo
