/*
 * The command line of the baker. Defaults are put into the options first, the parser overwrites
 * those that are given, and bakeAndReport completes the paths and runs the bake. An exception on
 * the way is printed to stderr and makes the exit status a failure.
 */
#include "bake/Bake.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace quimbo::bake;

namespace {

fs::path sharedCache() {
    // Taken even when it is set but empty, and the empty path then means no shared cache. The two
    // variables below are skipped when empty.
    if (const char* chosen = std::getenv("QUIMBO_BAKE_CACHE")) return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return fs::path(caches) / "quimbo-bake";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache/quimbo-bake";
    return {};
}

void bakeAndReport(BakeOptions options) {
    // Has to wait until the options are parsed, since it follows from --build.
    if (options.fonts.empty()) options.fonts = options.build / "fonts";
    for (fs::path* path :
         {&options.assets, &options.build, &options.fonts, &options.soundFont, &options.cache}) {
        // The baking tools run in folders of their own, where a relative path would lead
        // elsewhere. An empty path stays empty, because that means the option is not set.
        if (!path->empty()) *path = fs::absolute(*path).lexically_normal();
    }
    const auto start = std::chrono::steady_clock::now();
    const int made = bakeBundle(options);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fmt::print("Baked {} files in {:.2f} s\n", made, taken.count());
}

} // namespace

int main(int argc, char** argv) try {
    // hardware_concurrency may give 0 when the number is unknown, so at least one thread is asked
    // for.
    BakeOptions options{.assets = "assets",
                        .build = "build",
                        .cache = sharedCache(),
                        .threads = std::max(1U, std::thread::hardware_concurrency())};
    CLI::App app("Bakes the game's sources into BUILD/bundle, and each picture into BUILD/baked/pictures.");
    app.add_option("--assets", options.assets, "The sources (assets)");
    app.add_option("--build", options.build, "The build folder (build)");
    app.add_option("--fonts", options.fonts, "The fonts and their licences (BUILD/fonts)");
    app.add_option("--sound-font", options.soundFont, "The General MIDI instruments that play the tunes");
    app.add_option("-j,--jobs", options.threads, "Files to bake at once")->check(CLI::PositiveNumber);
    app.add_flag("--sheets", options.contactSheets, "Also write contact sheets into BUILD/sheets");
    app.footer("All builds share the cache folder QUIMBO_BAKE_CACHE (~/.cache/quimbo-bake); set it empty to "
               "share none.");
    // This macro returns from main by itself, after --help as well as after a wrong option.
    CLI11_PARSE(app, argc, argv);
    bakeAndReport(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quimbo-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
