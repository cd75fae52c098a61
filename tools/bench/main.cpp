// What a frame costs the CPU, without rasterising. The real window is measured by tools/window/measure.sh.

#include "content/Content.h"
#include "drive/Driver.h"
#include "engine/JsonView.h"
#include "engine/Limiter.h"
#include "engine/Random.h"
#include "levelbake/LevelJson.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int framesWatched = 120;

// Every apple becomes a line and goes off.
constexpr std::string_view colourBesideLine = R"(
fruits apple kiwi blueberry lemon
.. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. ..
.. .. .. .. @@ a- .. .. ..
.. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. ..
.. .. .. .. .. .. .. .. ..
)";

/// Does the action and runs the frames that follow it. Gives the seconds that the longest one took.
double longestFrame(Driver& game, const std::function<void()>& action) {
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    for (int frame = 0; frame < framesWatched; ++frame) {
        const auto begun = Clock::now();
        if (frame == 0) action();
        game.wait(frameSeconds);
        benchmark::DoNotOptimize(game.engine().drawList().batches());
        longest = std::max(longest, Clock::now() - begun);
    }
    return std::chrono::duration<double>(longest).count();
}

/// A new player, past the help pages and the daily reward.
void reachMainMenu(Driver& game) {
    game.log().recording = false;
    game.wait(2);
    game.press("butt_main_close_OFF");
    game.press("butt_main_exit_OFF");
}

void busiestFrame(benchmark::State& state) {
    const auto level = LevelRecord::fromJson(JsonView(parseJson(levelbake::drawingToJson(colourBesideLine))));
    Driver game({});
    reachMainMenu(game);
    for ([[maybe_unused]] const auto iteration : state) {
        game.level(0, level);
        game.wait(1);
        state.SetIterationTime(longestFrame(game, [&] { game.swap({4, 4}, {5, 4}); }));
    }
}

void enteringTheMap(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({});
        reachMainMenu(game);
        // Fifty open markers, each with its number.
        for (int level = 1; level < 50; ++level)
            Content::addLevel(level, 0, 0, false);
        state.SetIterationTime(longestFrame(game, [&] { game.press("butt_play_game_OFF"); }));
    }
}

void enteringALevel(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        Driver game({});
        reachMainMenu(game);
        game.press("butt_play_game_OFF");
        game.press("butt_bg");
        state.SetIterationTime(longestFrame(game, [&] { game.press("butt_play_continue_OFF"); }));
    }
}

/// Times a frame of each level's settled board, and counts the most draw calls that any needs.
void settledBoard(benchmark::State& state) {
    Driver game({});
    reachMainMenu(game);
    std::size_t drawCalls = 0;
    std::size_t level = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        game.level(int(level++ % Content::boards().size()));
        state.SetIterationTime(longestFrame(game, [] {}));
        drawCalls = std::max(drawCalls, game.stats().drawCalls);
    }
    state.counters["mostDrawCalls"] = double(drawCalls);
}

/// The limiter on the mixer's buffers while a crowd of effects keeps it busy, and its share of one core.
void limitingTheMix(benchmark::State& state) {
    constexpr std::size_t bufferFrames = 1024;
    const Limiter::Settings settings;
    Random random(1);
    std::vector<float> second(2 * std::size_t(settings.framesPerSecond));
    for (std::size_t index = 0; index < second.size(); ++index)
        second[index] = float(random.between(-3, 3) * (index / 4410 % 2 == 0 ? 1 : 0.1));
    Limiter limiter(settings);
    std::vector<float> buffer(2 * bufferFrames);
    std::size_t at = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        std::copy_n(second.begin() + std::ptrdiff_t(at), buffer.size(), buffer.begin());
        at = (at + buffer.size()) % (second.size() - buffer.size());
        limiter.process(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    // Time over the seconds of sound, in per cent.
    const double bufferSeconds = double(bufferFrames) / settings.framesPerSecond;
    state.counters["percentOfACore"] =
        benchmark::Counter(double(state.iterations()) * bufferSeconds / 100,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(busiestFrame)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(enteringTheMap)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(enteringALevel)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(settledBoard)->UseManualTime()->Iterations(150)->Unit(benchmark::kMillisecond);
BENCHMARK(limitingTheMix)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quimbo

BENCHMARK_MAIN();
