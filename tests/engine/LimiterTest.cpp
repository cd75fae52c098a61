#include "engine/Limiter.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quimbo {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr Limiter::Settings settings{
    .makeup = 4, .ceiling = 0.95F, .lookaheadFrames = 64, .releaseSeconds = 0.2};
constexpr int ceilingSample = 31130; // 0.95 of full scale, rounded

/// Interleaved stereo: `frames` of a sine of that amplitude (of full scale) on the left, its echo on the
/// right.
Samples sine(std::size_t frames, double amplitude, double hertz = 440) {
    Samples samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * double(frame) / settings.framesPerSecond;
        samples.push_back(std::int16_t(std::lround(32767 * amplitude * std::sin(phase))));
        samples.push_back(std::int16_t(std::lround(32767 * amplitude * std::sin(phase - 1))));
    }
    return samples;
}

Samples limited(Samples samples, std::size_t piece) {
    Limiter limiter(settings);
    for (std::size_t at = 0; at < samples.size(); at += piece)
        limiter.process(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
    return samples;
}

int peak(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-int(low), int(high));
}

TEST(Limiter, AQuietSoundComesOutRaisedByTheMakeupAndOtherwiseUnchanged) {
    const Samples quiet = sine(4000, 0.2);
    const Samples out = limited(quiet, 2048);
    const auto latency = std::size_t(Limiter(settings).latency());
    ASSERT_LT(latency, 100U); // a couple of milliseconds, which no player hears
    for (std::size_t index = 2 * latency; index < out.size(); ++index)
        ASSERT_EQ(out[index], 4 * quiet[index - 2 * latency]) << index;
}

TEST(Limiter, ALoudSumStaysUnderTheCeilingAndLoudAndIsTheSameInAnyPieces) {
    // Noise bursts and chords at full scale, four times over the ceiling and more.
    Random random(3);
    Samples loud = sine(30000, 0.1);
    for (std::size_t index = 0; index < loud.size(); ++index) {
        const bool burst = index / 5000 % 2 == 1;
        const double noise = burst ? random.between(-1, 1) : 0.8 * std::sin(double(index) / 7);
        loud[index] = std::int16_t(std::clamp(loud[index] + 32767 * noise, -32768.0, 32767.0));
    }
    const Samples whole = limited(loud, loud.size());
    EXPECT_LE(peak(whole), ceilingSample);
    EXPECT_GT(peak(whole), ceilingSample - 100);
    for (const std::size_t piece : {2U, 734U, 2048U})
        EXPECT_EQ(limited(loud, piece), whole) << piece;
}

TEST(Limiter, TheGainGlidesDownBeforeAPeakAndComesBackSlowly) {
    // A steady level with a loud stretch: out over in is the gain.
    constexpr std::size_t frames = 2 * 44100;
    Samples steady(2 * frames, 1000);
    std::fill(steady.begin() + 2000, steady.begin() + 2400, 20000);
    const Samples out = limited(steady, steady.size());
    const std::size_t delay = 2 * std::size_t(Limiter(settings).latency());

    std::vector<double> gains;
    for (std::size_t index = delay; index < out.size(); index += 2)
        gains.push_back(out[index] / (4.0 * steady[index - delay]));
    const double lowest = *std::ranges::min_element(gains);
    EXPECT_NEAR(lowest, 0.95 * 32768 / (4 * 20000), 0.001);
    for (std::size_t frame = 1; frame < gains.size(); ++frame)
        ASSERT_LT(std::abs(gains[frame] - gains[frame - 1]), (1 - lowest) / 60) << frame;
    // 0.1 s after the peak it is still coming back; after two it is all the way back.
    EXPECT_LT(gains.at(1200 + 4410), 0.8);
    EXPECT_DOUBLE_EQ(gains.back(), 1);
}

} // namespace
} // namespace quimbo
