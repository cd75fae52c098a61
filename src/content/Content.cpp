/*
 * Keeps what the two load chains have read and runs their closing steps. The record accessors
 * return references into one Loaded object, so whatever a loader writes through them is what later
 * callers see. Chain A ends in markLoaded, which first checks that there is something to play, and
 * chain B in loadAll, whose callback runs once the graphics are there. Each sets its flag before
 * it dispatches its event, so a listener that asks isLoaded or graphicsLoaded gets true.
 */
#include "content/Content.h"

#include "content/JSONManager.h"
#include "content/Particles.h"
#include "core/Constants.h"
#include "core/Game.h"
#include "engine/AssetManager.h"
#include "engine/Errors.h"
#include "engine/Media.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"

namespace quimbo {
namespace {

constexpr const char* tutorialGraphics = "assets/all/tutorial";
constexpr const char* embeddedPictures = "assets/embedded";
constexpr const char* logoPictures = "assets/logo";

struct Loaded {
    Owner owner;
    Content::Events events;
    int numberOfMaps = 0;
    std::vector<IslandRecord> maps;
    std::vector<LevelRecord> boards;
    std::vector<LevelPackage> packages;
    ScoringTable scoring;
    Particles particles;
    bool levelsLoaded = false;
    // True from the start of loadAll, before graphicsLoaded, so the help pictures can be requested
    // while the game's graphics are still loading.
    bool graphicsBegun = false;
    bool graphicsLoaded = false;
};

Loaded& loaded() {
    return perRun<Loaded>();
}

/// The loops end at the first missing file, so only now does it show whether there is anything to play.
void checkSomethingToPlay() {
    constexpr const char* reason = "the file is missing or can't be read";
    // Files are read in order from number 0, so an empty list means that number 0 was not found,
    // and that is the path to report.
    if (Content::maps().empty()) throw BadBundle(JSONManager::locationPath(0), reason);
    if (Content::boards().empty()) throw BadBundle(JSONManager::levelPath(0), reason);
}

} // namespace

Content::Events& Content::events() {
    return loaded().events;
}
int& Content::numberOfMaps() {
    return loaded().numberOfMaps;
}
std::vector<IslandRecord>& Content::maps() {
    return loaded().maps;
}
std::vector<LevelRecord>& Content::boards() {
    return loaded().boards;
}
std::vector<LevelPackage>& Content::packages() {
    return loaded().packages;
}
ScoringTable& Content::scoring() {
    return loaded().scoring;
}
const Particles& Content::particles() {
    return loaded().particles;
}
bool Content::isLoaded() {
    return loaded().levelsLoaded;
}
bool Content::graphicsLoaded() {
    return loaded().graphicsLoaded;
}
AssetManager& Content::early() {
    return assets();
}

void Content::loadMapsInfo() {
    JSONManager::loadMaps("assets/json/locs/maps.json");
}

// With 5 in maps.json but only location files 0 to 2 present, lastLocationLoaded gives 3 and the
// count drops to 3. The check comes first, so the count can't drop to 0 here.
void Content::markLoaded() {
    checkSomethingToPlay();
    // The map must not lead to an island whose file is missing.
    numberOfMaps() = std::min(numberOfMaps(), JSONManager::lastLocationLoaded());
    loaded().levelsLoaded = true;
    trace("ALL LEVELS LOADED !");
    events().levelsLoaded.dispatch();
}

void Content::loadPlayerData() {
    JSONManager::loadPlayerData(Constants::playerSavePath);
}

void Content::loadPackages() {
    JSONManager::loadPackages();
}

void Content::loadAll() {
    loaded().graphicsBegun = true;
    // Whatever a later screen needs is looked at now, so that a damaged file stops the start and not play.
    // The game's own graphics are looked at as they load, below.
    loaded().particles = Particles::fromBundle();
    for (const char* font : {FontKomikaTitleAxis, FontLuckiestGuy})
        media().font(font);
    for (const char* folder : {tutorialGraphics, embeddedPictures, logoPictures})
        AssetManager::check(folder);

    // JSONManager::loadPlayerData turns showTutorial on when it finds no save, earlier in this
    // same chain.
    std::vector<std::string> folders{gameGraphics};
    if (Game::showTutorial) folders.emplace_back(tutorialGraphics);
    assets().load(folders, loaded().owner, [] {
        loaded().graphicsLoaded = true;
        // Done before the event, so that listeners find the dates filled in and currentMapId
        // within range.
        updatePlayerData(playerData());
        events().graphicsLoaded.dispatch();
    });
}

void Content::loadTutorial(Owner& owner, std::function<void()> onFinishLoading) {
    if (!loaded().graphicsBegun) return;
    assets().load(
        {tutorialGraphics}, owner, onFinishLoading ? std::move(onFinishLoading) : [] {});
}

// The first row wins if a level has several. The pointer leads into packages() and must not be
// kept across a change of that vector.
const LevelPackage* Content::findPackage(int levelId) {
    const auto row = std::ranges::find(packages(), levelId, &LevelPackage::levelId);
    return row == packages().end() ? nullptr : &*row;
}

std::optional<std::string> Content::checkForPackage(int levelId) {
    const LevelPackage* row = findPackage(levelId);
    return row ? std::optional(row->name) : std::nullopt;
}

std::string Content::getPackagePrice(int levelId) {
    const LevelPackage* row = findPackage(levelId);
    return row ? row->price : "price not found";
}

} // namespace quimbo
