/*
 * Decodes the sounds of the finished bundle with sox and measures them as floating-point samples.
 * Peaks, mean loudness and the first and last milliseconds stand in for what a listener would
 * notice: late starts, clicks, clipping and a poor balance between effects and music. The
 * measurements share one format, interleaved stereo at 44100 frames a second.
 */
#include "bake/Files.h"
#include "bake/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <set>
#include <span>

namespace quimbo::bake {
namespace {

using Samples = std::span<const float>;

constexpr std::size_t RATE = 44100;
constexpr std::size_t CHANNELS = 2;
constexpr double GAME_VOLUME = 0.75;
constexpr float THREE_DECIBELS_DOWN = 0.707F;

// Counts samples over both channels. Dividing before multiplying by the channels keeps whole
// frames: 1 ms is 44 frames, so 88 samples.
constexpr std::size_t milliseconds(std::size_t count) {
    return count * RATE / 1000 * CHANNELS;
}

fs::path soundFolder() {
    return fs::path(QUIMBO_BUNDLE) / "assets/sounds";
}

/// As interleaved stereo.
std::vector<float> decode(const fs::path& file) {
    const ScratchFolder scratch;
    // Only the channel count is converted. The rate stays that of the file, so the lengths in
    // milliseconds hold for files at 44100 Hz.
    run({.words = {"sox", file, "-c", std::to_string(CHANNELS), scratch / "samples.f32"}});
    const std::string bytes = readFile(scratch / "samples.f32");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

// The lowest sample is negated because the largest swing may be below zero. The samples must not
// be empty.
float peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

// Mean power relative to a constant signal at full scale, which gives 0; half the amplitude gives
// about -6.
double decibels(Samples samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / double(samples.size()));
}

TEST(BakedSounds, EffectsStartAtOnceEndQuietlyAndPeakJustUnderFullScale) {
    std::set<std::vector<float>> different;
    for (const fs::path& file : filesUnder(soundFolder())) {
        if (file.extension() != ".wav") continue;
        SCOPED_TRACE(file);
        const std::vector<float> effect = decode(file);
        EXPECT_GT(peak(effect), THREE_DECIBELS_DOWN);
        EXPECT_LT(peak(effect), 0.95);
        // A fifth of the peak within 20 ms rules out a silent lead-in, and the limit below on the
        // last millisecond rules out a click at the end.
        EXPECT_GT(peak(Samples(effect).first(milliseconds(20))), peak(effect) / 5);
        EXPECT_LT(peak(Samples(effect).last(milliseconds(1))), 0.001);
        different.insert(effect);
    }
    // Identical effects merge in the set, so this catches duplicates as well as missing files.
    EXPECT_EQ(different.size(), 21U);
}

TEST(BakedSounds, AClickIsQuieterThanABombAndAMatchIsHeardOverTheMusic) {
    const auto loudness = [](const char* name) { return decibels(decode(soundFolder() / name)); };
    EXPECT_LT(loudness("klik.wav"), loudness("bomba.wav") - 3);
    EXPECT_LT(loudness("zamiana.wav"), loudness("bomba.wav"));
    EXPECT_GT(loudness("usuniecie_owocu.wav"), loudness("podklad.ogg") + 2);
}

TEST(BakedSounds, MusicLoopsWithoutGapOrClick) {
    for (const auto& [name, leastSeconds] : {std::pair{"podklad.ogg", 60U}, {"podklad2.ogg", 30U}}) {
        SCOPED_TRACE(name);
        const std::vector<float> track = decode(soundFolder() / name);
        const Samples start = Samples(track).first(milliseconds(10));
        const Samples end = Samples(track).last(milliseconds(10));
        EXPECT_GE(track.size(), milliseconds(1000) * leastSeconds);
        // As the game plays it.
        const double played = decibels(track) + 20 * std::log10(GAME_VOLUME);
        // A volume of 0.75 takes off about 2.5 dB, so the track itself must lie between about
        // -17.5 and -13.5.
        EXPECT_GT(played, -20);
        EXPECT_LT(played, -16);
        EXPECT_LT(peak(track), 0.95);
        // A fade at either end would be heard as a gap on looping, so both ends must stay within
        // 20 dB of the whole.
        EXPECT_GT(std::min(decibels(start), decibels(end)), decibels(track) - 20);
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            // The last frame is followed by the first when the track repeats; a larger step would
            // click.
            EXPECT_NEAR(end.last(CHANNELS)[channel], start[channel], 0.01);
        }
    }
}

} // namespace
} // namespace quimbo::bake
