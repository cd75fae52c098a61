#include "engine/Limiter.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quimbo {
namespace {

using Samples = std::vector<float>;

constexpr Limiter::Settings settings{.ceiling = 0.95F, .lookaheadFrames = 64, .releaseSeconds = 0.2};

/// Interleaved stereo: `frames` of a sine of that amplitude on the left, and a little later on the right.
Samples sine(std::size_t frames, double amplitude, double hertz) {
    Samples samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * double(frame) / settings.framesPerSecond;
        samples.push_back(float(amplitude * std::sin(phase)));
        samples.push_back(float(amplitude * std::sin(phase - 1)));
    }
    return samples;
}

Samples limited(Samples samples, std::size_t piece) {
    Limiter limiter(settings);
    for (std::size_t at = 0; at < samples.size(); at += piece)
        limiter.process(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
    return samples;
}

float peak(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

std::size_t delay() {
    return 2 * std::size_t(Limiter(settings).latency());
}

TEST(Limiter, ASoundUnderTheCeilingComesOutUnchanged) {
    const Samples quiet = sine(4000, 0.94, 440);
    const Samples out = limited(quiet, 2048);
    ASSERT_LT(delay(), 200U); // a couple of milliseconds, which no player hears
    for (std::size_t index = delay(); index < out.size(); ++index)
        ASSERT_EQ(out[index], quiet[index - delay()]) << index;
}

TEST(Limiter, ALoudSumStaysUnderTheCeilingAndLoudAndIsTheSameInAnyPieces) {
    // Six chords at full scale, and bursts of noise on top: up to seven times the ceiling.
    Samples loud(2 * 30000);
    for (const double hertz : {110.0, 262.0, 330.0, 392.0, 523.0, 1047.0}) {
        const Samples note = sine(30000, 1, hertz);
        std::ranges::transform(loud, note, loud.begin(), std::plus());
    }
    Random random(3);
    for (std::size_t index = 0; index < loud.size(); ++index)
        loud[index] += index / 5000 % 2 == 1 ? float(random.between(-1, 1)) : 0;

    const Samples whole = limited(loud, loud.size());
    EXPECT_LE(peak(whole), settings.ceiling);
    EXPECT_GT(peak(whole), 0.99 * settings.ceiling);
    for (const std::size_t piece : {2U, 734U, 2048U})
        EXPECT_EQ(limited(loud, piece), whole) << piece;
}

TEST(Limiter, TheGainGlidesDownBeforeAPeakAndComesBackSlowly) {
    // A steady level with a loud stretch: out over in is the gain.
    constexpr std::size_t frames = 2 * 44100;
    Samples steady(2 * frames, 0.1F);
    std::fill(steady.begin() + 2000, steady.begin() + 2400, 2.5F);
    const Samples out = limited(steady, steady.size());

    std::vector<double> gains;
    for (std::size_t index = delay(); index < out.size(); index += 2)
        gains.push_back(out[index] / steady[index - delay()]);
    const double lowest = *std::ranges::min_element(gains);
    EXPECT_NEAR(lowest, 0.95 / 2.5, 1e-6);
    for (std::size_t frame = 1; frame < gains.size(); ++frame)
        ASSERT_LT(std::abs(gains[frame] - gains[frame - 1]), (1 - lowest) / 60) << frame;
    // 0.1 s after the peak it is still coming back; after two it is all the way back.
    EXPECT_LT(gains.at(1200 + 4410), 0.8);
    EXPECT_EQ(gains.back(), 1);
}

} // namespace
} // namespace quimbo
