#pragma once

#include "engine/DisplayObject.h"
#include "engine/ParticleConfig.h"

namespace quimbo {

/// Particles that fly out of one point. Each one's place is a formula of its age and its seed, so the
/// system keeps no state between frames, looks the same at any frame rate and costs nothing undrawn.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(const ParticleConfig& configuration, Texture texture);

    ParticleConfig config; ///< This system's own copy, free to be scaled.
    Point emitter;

    /// Emits for that long; without end when it is 0 or less.
    void start(double seconds);

    /// No more particles are born; the living ones fly on.
    void stop();

    /// Particles take no room and no touches.
    Rect localBounds() const override { return {}; }

protected:
    void drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) override;

private:
    void drawParticle(DrawList& list, const Matrix& toStage, double stageAlpha, std::uint64_t number,
                      double age) const;

    Texture texture_;
    std::uint64_t seed_;
    std::optional<double> startedAt_;
    double emitSeconds_ = 0;
};

} // namespace quimbo
