#pragma once

#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace quimbo {

/// A burst of particles, sized by the cell height, that removes itself when its time is up.
class ParticleEffect : public Sprite {
public:
    ParticleEffect(const ParticleConfig& config, Texture texture, double seconds, Point emitter,
                   double cellHeight);

    void start() { system_.start(seconds_); }
    void stop() { dispose(); }

private:
    ParticleSystem& system_;
    double seconds_;
};

} // namespace quimbo
