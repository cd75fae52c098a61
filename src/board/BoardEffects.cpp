/*
 * Plays the particle bursts and flying pictures that accompany damage, destruction and hive
 * attacks. Bursts start at a block's current position and are added to the board. Flights are
 * tweens whose completion callback disposes of the picture, so the picture has to last until its
 * tween ends. Spare worms are added to the screen and wasps to a separate layer on the scene,
 * which clear() has to remove.
 */
#include "board/BoardEffects.h"

#include "board/Board.h"
#include "board/ParticleEffect.h"
#include "board/PieceTextures.h"
#include "content/Particles.h"
#include "engine/AssetManager.h"
#include "engine/Trace.h"
#include "rules/BigJar.h"
#include "sounds/SoundEffectManager.h"

#include <utility>

namespace quimbo {
namespace {

constexpr double shortBurst = Constants::fruitParticleTime;
constexpr double hitBurst = Constants::stoneParticleTime;

// Holds the picture by reference and owns nothing; it is meant to be the last thing a tween does
// with the picture.
std::function<void()> clearFloatingPic(DisplayObject& picture) {
    return [&picture] { picture.dispose(); };
}

} // namespace

void BoardEffects::burst(const Block& block, std::string_view texture, const ParticleConfig& config,
                         double seconds) {
    Texture found = assets().getTexture(texture);
    // Without its texture a burst is silently left out, and play goes on.
    if (!found) return;
    const CellSize size = board_.cellSize();
    // Taken from the block's own x and y rather than its cell, so a burst matches a block that is
    // still moving.
    const Point centre = Point{block.x, block.y} + size.centreOf({});
    board_.add<ParticleEffect>(config, std::move(found), seconds, centre, size.bHeight).start();
}

void BoardEffects::playParticleDestroy(const Block& block) {
    const Particles& configs = Content::particles();
    // The cases that return replace the fruit splash at the end; those that break keep it. A piece
    // marked BOMBED_NORMAL therefore gets two bursts, a NORMAL one just the splash.
    switch (block.piece().whenDestroy) {
    case DestroyKind::SLASH_HORIZONTAL:
        return burst(block, "lighting_horizontal", configs.Horizontal, shortBurst);
    case DestroyKind::SLASH_VERTICAL: return burst(block, "lighting_vertical", configs.Vertical, shortBurst);
    case DestroyKind::BOMBED:
        burst(block, "particle_miazsz", configs.particleMiazsz, Constants::bombTime);
        burst(block, "particle_prosty_wybuch", configs.particleProstyWybuch, Constants::bombTime);
        return burst(block, "particle_pestki", configs.particlePestki, shortBurst);
    case DestroyKind::BOMBED_NORMAL:
        burst(block, "particle_bombed_normal", configs.particleBombedNormal, shortBurst);
        break;
    case DestroyKind::NORMAL:
    case DestroyKind::SUCK_IN: break;
    }
    burst(block, splashTexture(block.piece().fruit), configs.Normal, shortBurst);
}

void BoardEffects::playParticleStone(Cell cell) {
    burst(board_.blockAt(cell), "hiveParticle", Content::particles().hive, hitBurst);
}

void BoardEffects::playParticleHive(Cell cell) {
    playParticleStone(cell);
    playParticleStone(cell);
}

void BoardEffects::playParticleJar(Cell cell, bool filled) {
    const Particles& configs = Content::particles();
    burst(board_.blockAt(cell), "dzem1", filled ? configs.szklo : configs.dzem1, hitBurst);
}

void BoardEffects::playParticleBigjar(Cell main) {
    for (const Cell quarter : bigJarQuarters)
        burst(board_.blockAt(main + quarter), "dzem2", Content::particles().szklo, hitBurst);
}

void BoardEffects::flyLikeABug(DisplayObject& picture, Cell from) {
    // The destination is given in cell widths, and the same unit serves both axes. The path bends
    // through the midpoint between that goal and the starting cell.
    const double unit = board_.cellSize().bWidth;
    const Point goal = Constants::bugDestination * unit;
    const Point via = (goal + Point{from.x * unit, from.y * unit}) * 0.5;
    tween(picture, Constants::bugTossDuration,
          {.x = goal.x,
           .y = goal.y,
           .via = via,
           .ease = Ease::QuadIn,
           .onComplete = clearFloatingPic(picture)});
}

void BoardEffects::tossBugAway(Block& block) {
    // The block lets go of the picture before the flight starts, so it keeps no pointer to
    // something that will be disposed of on landing.
    flyLikeABug(*std::exchange(block.chain, nullptr), block.cell());
}

void BoardEffects::tossSpareBugAway(Cell cell) {
    auto& bug = screen_.add<Image>("robal_odlot");
    // The board's transform turns the cell's box into screen coordinates, because this worm is
    // added to the screen and not to the board. It takes no touches while it flies.
    bug.cover(board_.transform().apply(board_.cellSize().boxOf(cell))).touchable = false;
    flyLikeABug(bug, cell);
}

void BoardEffects::tossAwayBigJar(Cell main) {
    // The quarters are hidden so that one picture of the whole jar can take their place and shrink
    // as a unit. Its box runs from the main cell to the last quarter, which therefore has to be
    // the opposite corner.
    for (const Cell quarter : bigJarQuarters)
        board_.blockAt(main + quarter).hidePic();
    const CellSize size = board_.cellSize();
    const Point goal = size.scaled(Constants::jarDestination);
    auto& jar = board_.add<Image>("big_jar_complete");
    jar.cover(size.boxOf(main).united(size.boxOf(main + bigJarQuarters.back())));
    tween(jar, Constants::jarTossDuration, {.scale = 0.25, .alpha = 0.5, .ease = Ease::ExpoOut});
    // Movement has its own tween because it eases differently from the shrinking. Both last
    // equally long, and just this one disposes of the jar, so that happens once.
    tween(jar, Constants::jarTossDuration, {.x = goal.x, .y = goal.y, .onComplete = clearFloatingPic(jar)});
}

void BoardEffects::playWasp() {
    if (!wasps_) wasps_ = &scene().add<Sprite>();
    auto& wasp = wasps_->add<Image>("osa_w_ataku1_500x400");
    // 0.002 is 1/500, so a board 500 wide gives a final horizontal scale of 1.
    const Point scale = Point{board_.width(), board_.height()} * 0.002;
    wasp.touchable = false;
    // Set before the scaling starts, so the wasp grows around this point, which is placed at the
    // centre of the stage.
    wasp.pivot = wasp.localBounds().at({0.66, 0.66});
    wasp.moveTo(stage().centre().x, stage().centre().y);
    trace("wasp: size {} x {}, pivot ({}, {}), at ({}, {})", wasp.width() * scale.x, wasp.height() * scale.y,
          wasp.pivot.x, wasp.pivot.y, wasp.x, wasp.y);
    playEffect(SoundEnum::WASP);
    tween(wasp.setScale(0.1), Constants::waspAnimationDuration,
          {.scaleX = scale.x, .scaleY = scale.y, .onComplete = clearFloatingPic(wasp)});
}

void BoardEffects::clear() {
    if (wasps_) wasps_->dispose();
}

} // namespace quimbo
