#pragma once

#include "board/Block.h"
#include "engine/Ref.h"

namespace quimbo {

class Board;
struct ParticleConfig;

/// The bursts and the flying pictures. None of them has a say in the game.
class BoardEffects {
public:
    BoardEffects(Board& board, Sprite& screen) : board_(board), screen_(screen) {}

    void playParticleDestroy(const Block& block);
    void playParticleStone(Cell cell);
    void playParticleHive(Cell cell);
    void playParticleJar(Cell cell, bool filled);
    void playParticleBigjar(Cell main);

    /// The worm that held the block flies off.
    void tossBugAway(Block& block);

    /// One of the worms on the piece there flies off; the other holds on.
    void tossSpareBugAway(Cell cell);

    void tossAwayBigJar(Cell main);

    /// It flies above every screen and window, so it doesn't go with the level screen: see `clear`.
    void playWasp();

    /// Takes away the wasps that are still flying.
    void clear();

private:
    void burst(const Block& block, std::string_view texture, const ParticleConfig& config, double seconds);
    void flyLikeABug(DisplayObject& picture, Cell from);

    Board& board_;
    Sprite& screen_;
    Ref<Sprite> wasps_;
};

} // namespace quimbo
