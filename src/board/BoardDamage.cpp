// What one hit does to each kind of obstacle.

#include "board/Board.h"
#include "board/PieceTextures.h"
#include "engine/Trace.h"
#include "rules/BigJar.h"
#include "sounds/SoundEffectManager.h"

#include <utility>

namespace quimbo {
namespace {

/// Just short of the next scan, so a full jar's quarters are the first to drop in the next step.
constexpr double bigJarFillTime = 0.6;

} // namespace

// Each hit counts towards a jar goal, not just the last. From 2, the first hit leaves 1 and scores
// damage; the second leaves 0, scores destruction, tosses the jar away and stores -1 in the grid.
void Board::dmgJar(Cell cell) {
    if (goalIs(VictoryType::VICTORY_JARS)) increaseProgress();
    const int left = --grid_.jars[cell];
    jars[cell]->show(left);
    if (left == 1) _score.pointsFromDamagingJar();
    if (left == 0) {
        _score.pointsFromDestroyingJar();
        jars[cell]->tossAway();
        grid_.jars[cell] = -1;
    }
    effects_.playParticleJar(cell, left == 0);
}

void Board::dealDmg() {
    // The list is emptied before the walk, so anything added to it meanwhile can't disturb the
    // iteration. Obstacle types are tested before chains, so a cell takes one kind of damage per
    // entry.
    for (const Cell cell : std::exchange(step_.damagedObjects, {})) {
        const Piece& piece = grid_[cell];
        if (piece.is(BlockType::JAR_MAIN))
            dmgBigJar(cell);
        else if (piece.is(BlockType::HIVE_UPPER))
            dmgHive(cell);
        else if (piece.is(BlockType::STONE))
            dmgStone(cell);
        else if (piece.chain > 0)
            dmgChain(cell);
        else
            trace("DAMAGING: {} - something wrong!", int(piece.type));
    }
}

void Board::dmgStone(Cell cell) {
    const int left = --grid_[cell].hitPoints;
    playEffect(SoundEnum::HONEYCOMB);
    effects_.playParticleStone(cell);
    if (left == 1) {
        data[cell]->loadPicture();
        _score.pointsFromDamagingStone();
    }
    if (left == 0) step_.doomWithFade(cell);
}

// Lowers the count at once, but leaves the worm's flight and the points to destroyChain(), which
// dropBlocks() calls for the cells noted here.
void Board::dmgChain(Cell cell) {
    --grid_[cell].chain;
    wormsHit_.push_back(cell);
    fadeOutChain(cell);
    fadeInChain(cell);
}

void Board::fadeOutChain(Cell cell) {
    fadeOutTweens.add(*data[cell]->chain, Constants::fadeTime, {.alpha = 0.5});
}

void Board::fadeInChain(Cell cell) {
    fadeInTweens.add(*data[cell]->chain, Constants::fadeTime, {.alpha = 1});
}

/// Just before the drop, so a freed piece falls with the others.
void Board::destroyChain(Cell cell) {
    Piece& piece = grid_[cell];
    // dmgChain() has already lowered the count: 0 means the piece is free and may move again, 1
    // means that one worm of two is left.
    if (piece.chain == 0) {
        effects_.tossBugAway(*data[cell]);
        piece.isMoveable = true;
        _score.pointsFromDestroyingChain();
    } else if (piece.chain == 1) {
        effects_.tossSpareBugAway(cell);
        data[cell]->chain->show(piece.chain);
        _score.pointsFromDamagingChain();
    }
}

void Board::dmgHive(Cell upper) {
    const std::array halves{upper, upper + towards::down};
    // The upper half holds the hit points for the whole hive. A hit at 1 brings them to 0: both
    // pictures are reloaded, no damage points are given, and both halves are doomed together.
    int& hitPoints = grid_[upper].hitPoints;
    if (hitPoints > 0) {
        --hitPoints;
        for (const Cell half : halves) {
            data[half]->loadPicture();
            effects_.playParticleHive(half);
        }
    }
    if (hitPoints > 0) _score.pointsFromDamagingHive();
    if (hitPoints != 0) return;
    // The hive cycle spawns worms once per entry, so a destroyed hive stops counting from here on.
    std::erase(hives, upper);
    for (const Cell half : halves)
        step_.doomWithFade(half);
}

void Board::dmgBigJar(Cell main) {
    // A jar that is already full ignores further hits, so it can't schedule its completion twice.
    if (grid_[main].hitPoints <= 0) return;
    --grid_[main].hitPoints;
    playEffect(SoundEnum::JAR);
    effects_.playParticleBigjar(main);
    _score.pointsFromFillingJar();
    after(bigJarFillTime, [this, main] { delayDmgJar(main); });
}

void Board::delayDmgJar(Cell main) {
    // Read when the delay ends, not when the hit lands, so the picture shows the latest state. One
    // hit point below the maximum gives stage 2, two below gives stage 3.
    const int left = grid_[main].hitPoints;
    if (left > 0) return redrawBigJar(main, Constants::maxBigJarHp + 1 - left);
    increaseProgress();
    effects_.tossAwayBigJar(main);
    for (const Cell quarter : bigJarQuarters)
        step_.doom(main + quarter);
}

void Board::redrawBigJar(Cell main, int stage) {
    // The same index picks both the texture and the cell, so the textures must follow the order of
    // bigJarQuarters.
    for (std::size_t quarter = 0; quarter < bigJarQuarters.size(); ++quarter)
        data[main + bigJarQuarters[quarter]]->showBigJarQuarter(bigJarTexture(stage, quarter));
}

} // namespace quimbo
