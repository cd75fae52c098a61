/*
 * Fits a particle system to the cell height and, given a positive duration, books its own removal.
 */
#include "board/ParticleEffect.h"

#include "core/Constants.h"
#include "engine/Scheduler.h"

namespace quimbo {

ParticleEffect::ParticleEffect(const ParticleConfig& config, Texture texture, double seconds, Point emitter,
                               double cellHeight)
    : system_(add<ParticleSystem>(config, std::move(texture))), seconds_(seconds) {
    system_.emitter = emitter;
    for (ParticleConfig::Varied* size : {&system_.config.startSize, &system_.config.endSize}) {
        // Value and variance grow alike, so the relative spread of sizes stays the same.
        size->value *= cellHeight * Constants::particleScaleFactor;
        size->variance *= cellHeight * Constants::particleScaleFactor;
    }
    system_.config.speed.value *= cellHeight * Constants::particleSpeedFactor;
    // The time runs from construction, not from start(). With zero or less, the effect stays until
    // stop() is called.
    if (seconds > 0) delayedCall(*this, seconds, [this] { stop(); });
}

} // namespace quimbo
