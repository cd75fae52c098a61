/*
 * Runs the real game on a temporary storage folder, with a clock that outlives each launch.
 * `options` describes the next launch, so changes to the size, the bundle or the date take effect
 * with `launch()`. Screen helpers ask the running driver; log helpers take its events out, so what
 * one reads the next won't see. Changes to the bundle go into a copy made when first needed.
 */
#include "support/GameTest.h"

#include "content/PlayerData.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"

#include <fstream>

namespace quimbo {
namespace fs = std::filesystem;
namespace {

void writeBytes(const fs::path& path, std::string_view bytes) {
    // An output stream doesn't create folders, and the storage folder may not exist before the
    // first launch.
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

GameTest::GameTest() {
    options.game.storage = folder_.path() / "storage";
    options.game.bundle = QUIMBO_BUNDLE;
    options.now = startDate;
}

Driver& GameTest::launch(double seconds) {
    // Quitting first carries the old run's clock into `options` before the new driver is built
    // from them.
    quit();
    driver_.emplace(options).wait(seconds);
    return game();
}

void GameTest::quit() {
    // The time must be read while the driver still exists.
    if (driver_) options.now = now();
    driver_.reset();
}

Rect GameTest::boundsOf(std::string_view name) {
    const auto picture = game().find(name);
    if (!picture) throw DriverError("nothing visible is called " + std::string(name));
    return picture->bounds;
}

int GameTest::countOf(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(game().scene(), [&](const Picture& picture) {
        // Texts match whatever their case, but picture names must match exactly.
        return picture.isText ? toUpper(picture.content) == toUpper(name) : picture.content == name;
    }));
}

void GameTest::press(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        game().press(name);
        game().wait(0.25);
    }
}

std::vector<std::string> GameTest::textsOf(Event::Kind kind) {
    std::vector<std::string> texts;
    for (const Event& event : game().log().take())
        if (event.kind == kind) texts.push_back(event.text);
    return texts;
}

std::vector<std::string> GameTest::traces() {
    return textsOf(Event::Kind::Trace);
}

std::vector<std::string> GameTest::sounds() {
    return textsOf(Event::Kind::Sound);
}

std::vector<std::string> GameTest::calls(std::string_view service) {
    std::vector<std::string> made;
    // Calls to other services are taken from the log too and are lost to later readers.
    for (const Event& event : game().log().take())
        if (event.kind == Event::Kind::Service && event.text == service)
            made.push_back(event.call + event.arguments);
    return made;
}

json GameTest::readStored(const std::string& name) const {
    return json::parse(std::ifstream(storagePath(name)));
}

void GameTest::writeStored(const std::string& name, std::string_view bytes) const {
    writeBytes(storagePath(name), bytes);
}

void GameTest::writeSave(int levelsFinished, int stars) const {
    // The won levels get the ids 0 to levelsFinished - 1, and one more entry follows for the level
    // still to be won. writeSave(2) stores 0 and 1 with one star each, then 2 as unfinished.
    PlayerData save{.levelsFinished = levelsFinished};
    for (int level = 0; level < levelsFinished; ++level)
        save.levels.push_back({level, stars, 1, LooseFlag::truth(true), "2020-01-01T00:00:00+00:00"});
    save.levels.push_back({.id = levelsFinished, .dateFinished = "not"});
    writeStored("save.json", save.toJson().dump());
}

json GameTest::readBundled(const std::string& path) const {
    return json::parse(std::ifstream(options.game.bundle / path));
}

void GameTest::removeFromBundle(const std::string& path) {
    const fs::path copy = folder_.path() / "bundle";
    // Later changes reuse the same copy, so they add up.
    if (!exists(copy)) {
        const fs::path real = canonical(options.game.bundle);
        create_directories(copy);
        for (const auto& entry : fs::recursive_directory_iterator(real)) {
            const fs::path twin = copy / entry.path().lexically_relative(real);
            // Files are only linked, which keeps the copy cheap. The iterator gives a folder
            // before its contents, so a link's parent is there in time.
            entry.is_directory() ? void(create_directory(twin)) : create_symlink(entry.path(), twin);
        }
    }
    options.game.bundle = copy;
    // This deletes the link, not the file that it points to.
    remove_all(copy / path);
}

void GameTest::replaceInBundle(const std::string& path, std::string_view bytes) {
    // The link has to go before the write, which would otherwise follow it and change the real
    // bundle. A path that is new to the bundle works as well.
    removeFromBundle(path);
    writeBytes(options.game.bundle / path, bytes);
}

} // namespace quimbo
