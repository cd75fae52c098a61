#pragma once

#include "engine/DrawList.h"

#include <string>

namespace quimbo {

/// How a particle system behaves. In its XML file each member is an element of `<particles>` with the
/// attributes `value` and `variance`, or `x` and `y`. Lengths are in pixels, angles in degrees clockwise
/// from the right, times in seconds.
struct ParticleConfig {
    /// Each particle draws its own number, at most `variance` away from `value`.
    struct Varied {
        double value = 0;
        double variance = 0;
    };

    int count = 1;      ///< Particles in one wave.
    double spread = 0;  ///< A wave's particles are born evenly over this time.
    double period = 10; ///< The time from one wave to the next.
    Varied lifespan{1};
    Point positionVariance;
    Varied angle;
    Varied speed;
    double drag = 0; ///< Speed decays by this rate per second.
    Point gravity;
    Varied startSize{32};
    Varied endSize{32};
    double aspect = 1; ///< Width over height.
    Varied rotation;
    Varied spin;                ///< Per second.
    bool alignToMotion = false; ///< The texture's right side points the way the particle flies.
    double startAlpha = 1;
    double endAlpha = 0;
    double fadeStart = 0; ///< The share of its life for which a particle keeps its first alpha.
    std::uint32_t colour = 0xFFFFFF;
    Blend blend = Blend::Normal; ///< `<additive value="true"/>`

    /// Throws BadBundle when the file is missing or a value is out of range.
    static ParticleConfig fromBundle(const std::string& path);
};

} // namespace quimbo
