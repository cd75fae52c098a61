/*
 * Saves and restores a player's whole storage folder as bytes in memory, so that long tests can
 * start again from a known state.
 */
#include "endurance/EnduranceTest.h"

#include "engine/Files.h"

namespace quimbo {

EnduranceTest::Files EnduranceTest::storedFiles() const {
    Files files;
    for (const auto& file : std::filesystem::directory_iterator(options.game.storage))
        if (const auto bytes = readFile(file.path())) files[file.path().filename()] = *bytes;
    return files;
}

void EnduranceTest::restore(const Files& files) {
    quit();
    remove_all(options.game.storage);
    for (const auto& [name, bytes] : files)
        writeStored(name, bytes);
}

EnduranceTest::Files EnduranceTest::filesAfter(int levelsFinished) {
    restore({});
    writeSave(levelsFinished);
    launch();
    // Level numbers start at 0, so this is the first level not yet won; leaving it unfinished
    // costs the life.
    player().enterLevel(levelsFinished);
    player().goToMenu();
    for (const char* button : {"butt_shop", "x2", "Buy"})
        player().press(button);
    game().wait(1);
    game().engine().deactivate();
    quit();
    return storedFiles();
}

} // namespace quimbo
