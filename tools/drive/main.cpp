/*
 * Reads the options, starts one driver and answers commands from standard input until it ends.
 * Errors of a single command are part of its answer; a FatalError stops the run with status 1.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/Errors.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

int main(int argc, char** argv) {
    using namespace quimbo;
    DriverOptions options;
    CLI::App commandLine("Runs Quimbo without a window: one command a line in, one line of JSON out");
    options.game.addTo(commandLine);
    commandLine.add_option("--seed", options.seed, "Seeds all chance (1)");
    commandLine.add_option("--fps", options.fps, "Frames per virtual second (60)")
        ->check(CLI::Range(1, 10000));
    const auto setNow = [&](double seconds) {
        // The range lets nan through, since every comparison with it is false.
        if (std::isnan(seconds)) throw CLI::ValidationError("--now", "Value nan is not a number");
        // Rounded to whole milliseconds: 1.2345 s becomes 1235 or 1234, depending on how the
        // product falls in binary.
        options.now = Date(std::chrono::milliseconds(std::llround(seconds * 1000)));
    };
    commandLine
        .add_option_function<double>("--now", setNow, "The wall clock at start, in seconds since the epoch")
        ->check(CLI::Range(0.0, 1e11));
    // Returns from main by itself after a help request or a bad option.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Inside the try, since making the temporary folder can already fail.
        Driver driver(options);
        // endl flushes each answer, so a caller on a pipe can wait for it before sending the next
        // command.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << execute(driver, line) << std::endl;
        return 0;
    } catch (const FatalError& error) {
        std::cerr << "quimbo-drive: " << error.what() << '\n';
        return 1;
    }
}
