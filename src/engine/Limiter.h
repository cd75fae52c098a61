#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quimbo {

/// Holds the mixed sound under a ceiling, however many sounds add up in it. It looks `lookaheadFrames` ahead,
/// and delays the sound by one frame less, so that the gain glides down before a peak instead of jumping;
/// afterwards it comes back over `releaseSeconds`. A sound that stays under the ceiling comes out unchanged.
class Limiter {
public:
    /// The game's own: 0.3 dB under full scale, a look-ahead of 2 ms, and a release slow enough that the
    /// music doesn't pump under a burst of effects.
    struct Settings {
        float ceiling = 0.966F; ///< Of full scale.
        int lookaheadFrames = 96;
        double releaseSeconds = 0.25;
        int framesPerSecond = 44100;
    };

    explicit Limiter(const Settings& settings);

    /// Interleaved stereo, 1 being full scale, changed in place. Both sides get the same gain, so that a
    /// sound doesn't wander across.
    void process(std::span<float> samples);

    /// Frames from a sample going in to its coming out.
    int latency() const { return int(delayed_.size()); }

private:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// The smallest gain that the frames still in the look-ahead window need.
    float windowNeed(float need);

    /// The gain for the frame that comes out now.
    float gain(float need);

    Settings settings_;
    double releaseStep_;
    std::int64_t frame_ = 0;

    std::vector<Frame> delayed_;
    std::size_t delayPosition_ = 0;

    // Ascending needs of the window with the frames they came with, a ring.
    std::vector<float> needs_;
    std::vector<std::int64_t> needFrames_;
    std::size_t needsFront_ = 0;
    std::size_t needsCount_ = 0;

    // The last window's held gains, whose mean is the gain; the mean turns each step into a ramp.
    std::vector<double> held_;
    double heldSum_;
    double releasing_ = 1;
};

} // namespace quimbo
