/*
 * Command line tool that measures how hard levels are. plan() lists the trials for the chosen
 * levels, playAll fills in their outcomes, and run() cuts the list into one stretch a level for
 * the statistics, the printout and the optional plot. This relies on the trials staying in the
 * order in which plan() made them.
 */
#include "app/Options.h"
#include "core/Constants.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "levels/LevelStats.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace quimbo {
namespace {

// A first or last of 0 means that it was not given, which the command line can't produce
// otherwise, as its range starts at 1.
struct Request {
    int plays = 200;
    int first = 0;
    int last = 0;
    std::uint64_t seed = 1;
    bool each = false;
    std::string bundle = Options::defaultBundle();
    std::string plot;
};

std::vector<Trial> plan(const Request& request) {
    // With no numbers this covers all levels, with "5" level 5 alone, and with "5 8" the indexes 4
    // to 7.
    const int last = request.last > 0    ? request.last
                     : request.first > 0 ? request.first
                                         : Constants::liczba_jsonow;
    std::vector<Trial> trials;
    for (int level = std::max(request.first, 1) - 1; level < last; ++level) {
        // Each level has its own seeds, so its row is the same whichever others are played with it.
        Random seeds(request.seed * 1000 + std::uint64_t(level));
        // Adds 2 x plays trials in a row for each level, skilled and random in turn, each with a
        // seed of its own. run() depends on this layout.
        for (int play = 0; play < request.plays; ++play)
            for (const Skill skill : {Skill::Skilled, Skill::AnyLegal})
                trials.push_back({level, skill, seeds.bits()});
    }
    if (trials.empty()) throw FatalError("LAST lies before FIRST");
    return trials;
}

void printEach(const std::vector<Trial>& trials) {
    fmt::print("level skilled completed spare score\n");
    // The skill and completion flags print as 1 or 0. The spare column is 0 when the objective
    // wasn't completed.
    for (const Trial& trial : trials)
        fmt::print("{} {:d} {:d} {} {}\n", trial.level + 1, trial.skill == Skill::Skilled, trial.completed,
                   trial.limitLeft, trial.score);
}

void run(const Request& request) {
    std::vector<Trial> trials = plan(request);
    playAll(trials, request.bundle);

    std::vector<LevelStats> levels;
    // Two players for each play: 200 plays make stretches of 400 trials.
    const auto perLevel = 2 * std::size_t(request.plays);
    for (std::size_t first = 0; first < trials.size(); first += perLevel)
        levels.push_back(LevelStats::of(std::span(trials).subspan(first, perLevel)));
    // The statistics are worked out even with --each, because the plot needs them too.
    request.each ? printEach(trials) : printTable(levels);
    // A result of replaceFile that counts as true means failure.
    if (!request.plot.empty() && replaceFile(request.plot, plotDifficulty(levels)))
        throw FatalError("can't write " + request.plot);
}

} // namespace
} // namespace quimbo

int main(int argc, char** argv) {
    quimbo::Request request;
    CLI::App commandLine(
        "Has a skilled bot and a random player play Quimbo's levels, and prints how they did");
    commandLine.add_option("--plays", request.plays, "Plays a level for each of the two (200)")
        ->check(CLI::Range(1, 100000));
    commandLine.add_option("--seed", request.seed, "Seeds all plays (1)");
    commandLine.add_option("--bundle", request.bundle, "The game's data (bundle/ beside the program)");
    commandLine.add_option("--plot", request.plot, "Also write the difficulty curve to this SVG file");
    commandLine.add_flag("--each", request.each, "Print a row a play instead, for setting limits and stars");
    commandLine
        .add_option("FIRST", request.first, "The first level, numbered as the player sees it (all levels)")
        ->check(CLI::Range(1, 10000));
    commandLine.add_option("LAST", request.last, "The last level (FIRST)")->check(CLI::Range(1, 10000));
    // The macro returns from main by itself after --help or a faulty argument.
    CLI11_PARSE(commandLine, argc, argv);
    try {
        quimbo::run(request);
        return 0;
    } catch (const quimbo::FatalError& error) {
        fmt::print(stderr, "quimbo-levels: {}\n", error.what());
        return 1;
    }
}
