#pragma once

#include "content/LevelRecord.h"
#include "rules/Cell.h"
#include "rules/FruitPool.h"

namespace quimbo {

/// Makes a level's pieces, and keeps the count that decides whether a refill may be a mushroom.
class PieceMaker {
public:
    PieceMaker(const FruitPool& fruits, Random& random) : pool(fruits), random_(random) {}

    const FruitPool& pool;
    int mushroomsOnBoard = 0;
    int maxMushroomsOnBoard = 0;

    /// The piece of a level file's cell. `clockSeconds` is the badge, should it be a clock piece.
    Piece load(const LevelCell& from, Cell at, int clockSeconds);

    /// A piece that arrives during play. A plain one may turn out a mushroom, which is counted.
    Piece make(BlockType type = BlockType::NOT_MARKED, Fruit fruit = Fruit::RANDOM, int clockSeconds = 0);

private:
    Piece build(BlockType type, Fruit fruit, int hitPoints, int clockSeconds);

    Random& random_;
};

} // namespace quimbo
