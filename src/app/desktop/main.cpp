/*
 * Starts the game on the desktop and turns its failures into an exit status. main lays the command
 * line over defaults taken from the environment, run opens the window and catches a FatalError,
 * and play builds the media, speaker and game and hands the engine to the window. The window
 * belongs to run, so it outlives the game and can still show an error after play has been unwound.
 */
#include "app/Main.h"

#include "app/Options.h"
#include "app/desktop/Desktop.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Heap.h"
#include "engine/sdl/SdlMedia.h"
#include "engine/sdl/SdlSpeaker.h"
#include "engine/sdl/Window.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

namespace quimbo {
namespace {

class ConsoleJournal : public Journal {
public:
    bool verbose = false;

    void trace(std::string_view line) override {
        if (verbose) std::cout << line << std::endl;
    }
};

Date realTime() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void play(const Options& options, std::uint64_t seed, Window& window, Journal& journal) {
    SdlMedia media(options.bundle);
    // The icon is optional: a file that yields no data becomes empty input, and the window's icon
    // is set only if decoding gives a picture.
    if (const auto icon = media.decodePng(readFile(options.bundle / "assets/logo/icon.png").value_or("")))
        window.setIcon(*icon);
    const auto speaker = openSpeaker();
    // Declared after the media and the speaker that it is given, so that it is destroyed before
    // them.
    Main game({.stageSize = options.size,
               .bundleFolder = options.bundle,
               .storageFolder = options.storage,
               .documentsFolder = options.documents(),
               .language = options.language,
               .manufacturer = options.manufacturer(),
               .seed = seed,
               .wallClock = realTime,
               .media = media,
               .speaker = *speaker,
               .journal = journal},
              {.launch = launchProgram, .mayProbe = true});
    game.prefetchFirstScreens();
    window.run(game.engine());
}

int run(const Options& options, std::uint64_t seed, Journal& journal) {
    std::optional<Window> window;
    try {
        // Opened inside the try, so a FatalError from the window itself is caught too. The
        // optional is then still empty, and the message goes to the console alone.
        play(options, seed, window.emplace("Quimbo", options.size), journal);
        return 0;
    } catch (const FatalError& error) {
        std::cerr << "quimbo: " << error.what() << '\n';
        const bool forThePlayer =
            dynamic_cast<const BadBundle*>(&error) || dynamic_cast<const UnreadableFile*>(&error);
        // A bad bundle or an unreadable file is shown in the window as well; other fatal errors
        // are only printed.
        if (window && forThePlayer) window->showError(error.what());
        return 1;
    }
}

} // namespace
} // namespace quimbo

int main(int argc, char** argv) {
    quimbo::reuseFreedMemory();
    // Set before the parse, so that --storage and --lang can replace them.
    quimbo::Options options{.storage = quimbo::userStorageFolder(), .language = quimbo::localeLanguage()};
    quimbo::ConsoleJournal journal;
    CLI::App commandLine("Quimbo, a match-3 puzzle game in a jam orchard");
    options.addTo(commandLine);
    commandLine.add_flag("--verbose", journal.verbose, "Print the debug traces");
    // A game that the driver repeats with the same seed and touches; otherwise every game is new.
    std::uint64_t seed = std::random_device()();
    commandLine.add_option("--seed", seed, "Seeds all chance");
    // Returns from main on --help or a bad option, before a window has been opened.
    CLI11_PARSE(commandLine, argc, argv);
    return quimbo::run(options, seed, journal);
}
