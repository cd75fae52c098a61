/*
 * Creates pieces for two callers: `load` follows a level cell, and `make` supplies pieces during
 * play. Both end in `build`, which settles fruit, mobility and hit points by type.
 */
#include "rules/PieceMaker.h"

#include "core/Constants.h"
#include "engine/Trace.h"

namespace quimbo {

using enum BlockType;

Piece PieceMaker::build(BlockType type, Fruit fruit, int hitPoints, int clockSeconds) {
    switch (type) {
    case JAR_SECONDARY: return {type, Fruit::NEUTRAL, false, hitPoints};
    // The main quarter ignores the given hit points, while a secondary one keeps them as its part
    // code.
    case JAR_MAIN: return {type, Fruit::NEUTRAL, false, Constants::maxBigJarHp};
    case HIVE_UPPER: return {type, Fruit::PRZESZKODA, false, hitPoints};
    case HIVE_LOWER: return {type, Fruit::PRZESZKODA, false, -1};
    case MUSHROOM: return {type, Fruit::NEUTRAL, true, hitPoints};
    case STONE: return {type, Fruit::KAMIEN, false, hitPoints};
    case OBSTACLE: return {};
    default: break;
    }
    // Types from COLOR up ignore the requested fruit and hit points.
    if (type >= COLOR) return {type, Fruit::NEUTRAL, true, 1};
    Piece piece{type, fruit == Fruit::RANDOM ? pool.draw(random_) : fruit, true, hitPoints};
    if (type == TIME_BONUS) piece.clock = clockSeconds;
    return piece;
}

Piece PieceMaker::load(const LevelCell& from, Cell at, int clockSeconds) {
    Piece piece = build(from.type, from.fruit, from.hitpoints, clockSeconds);
    if (piece.is(STONE) && piece.hitPoints < 1) trace("JSON ERROR: wrong block hp at: ({}, {})", at.x, at.y);
    if (!piece.joinsRuns()) return piece;

    if (from.fruit == Fruit(-1))
        trace(piece.clock ? "We got a problem here - wrong fruit!" : "We got a problem here");
    // A chain holds its piece in place, so the move search passes over it. Clock pieces ignore the
    // chain.
    if (from.chain > 0 && !piece.clock) {
        piece.chain = from.chain;
        piece.isMoveable = false;
    }
    return piece;
}

Piece PieceMaker::make(BlockType type, Fruit fruit, int clockSeconds) {
    // The random number is drawn only while there is room for a mushroom. Even a plain piece with
    // a named fruit may become one.
    if (type == NOT_MARKED && mushroomsOnBoard < maxMushroomsOnBoard &&
        random_.next() < Constants::mushroomSpawnChance) {
        trace("mashrooms: {}/{}", mushroomsOnBoard, maxMushroomsOnBoard);
        ++mushroomsOnBoard;
        type = MUSHROOM;
    }
    // A clock piece gets its seconds as hit points too.
    return build(type, fruit, type == TIME_BONUS ? clockSeconds : 0, clockSeconds);
}

} // namespace quimbo
