/*
 * Runs the two load chains as delayed steps, each of which stores its result in Content and then
 * starts the next. Chain A goes from the texts to the map count, the islands, the levels and
 * Content::markLoaded. Chain B's save step leads to the level packages and then to
 * Content::loadAll, while loadScoring starts nothing after it. The steps keep no counters: the
 * sizes of Content's lists say which file comes next.
 */
#include "content/JSONManager.h"

#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "engine/JsonMend.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Storage.h"
#include "engine/Warning.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

// Pacing the reads by game time spreads the levels over several frames, the same way in every run.
constexpr double secondsPerFile = 0.001;

struct Chains : Owner {};

void later(std::function<void()> step) {
    delayedCall(perRun<Chains>(), secondsPerFile, std::move(step));
}

/// A save with values that can't be used takes them from its copy, which holds what the save held, when
/// the copy can be read whole. Where that leaves the save unread still, the copy stands in for it.
void mendFromCopy(const std::string& path, const nlohmann::json& damaged) {
    // Content already holds what could be read of the damaged save, so an early return leaves that
    // in place.
    storage().readLastGoodCopy(path, [&](JsonView copy) {
        Complaints ofCopy;
        PlayerData fromCopy = PlayerData::fromJson(copy, ofCopy);
        if (!ofCopy.empty()) return; // No better than the save.
        const nlohmann::json mended = mendedFrom(damaged, copy.json());
        Complaints left;
        // The merged record is read anew because its parts can still clash, for example the level
        // entries with levelsFinished. PlayerData keeps its own copy of the JSON, so it may
        // outlive this local.
        PlayerData fromMended = PlayerData::fromJson(JsonView(mended), left);
        Content::setPlayerData(left.empty() ? std::move(fromMended) : std::move(fromCopy));
    });
}

} // namespace

std::string JSONManager::locationPath(int island) {
    return fmt::format("assets/json/locs/lokacje{}.json", island);
}

std::string JSONManager::levelPath(int level) {
    return fmt::format("assets/json/levels/data{}.json", level);
}

// Numbering starts at 0, so the count of islands read is also the next number: after files 0 to 2
// it is 3.
int JSONManager::lastLocationLoaded() {
    return static_cast<int>(Content::maps().size());
}

int JSONManager::lastLevelLoaded() {
    return static_cast<int>(Content::boards().size());
}

void JSONManager::loadLyrics(const std::string& path) {
    later([path] {
        const std::string fallback = LyricsManager::pathOf("en");
        // The English table is tried only when the first file is absent. Lacking both is no reason
        // to stop, so the chain goes on either way.
        if (!readBundleJsonIfPresent(path, LyricsManager::setLyrics) &&
            !readBundleJsonIfPresent(fallback, LyricsManager::setLyrics))
            warn(fmt::format("the text table {} is missing; the texts show their keys", fallback));
        Content::loadMapsInfo();
    });
}

void JSONManager::loadMaps(const std::string& path) {
    later([path] {
        readBundleJson(path,
                       [](JsonView json) { Content::numberOfMaps() = json["numberOfMaps"].asInt(1, 1000); });
        loadLocation();
    });
}

void JSONManager::loadLocation() {
    later([] {
        // The list grows only after the record has been read, so the path and fromJson see the
        // same island number. A record that throws is not added.
        const bool found = readBundleJsonIfPresent(locationPath(lastLocationLoaded()), [](JsonView json) {
            Content::maps().push_back(IslandRecord::fromJson(json, lastLocationLoaded()));
        });
        // The first gap in the numbering ends the islands and starts the levels. Each round is a
        // new delayed call, not a nested one.
        found ? loadLocation() : loadLevel();
    });
}

void JSONManager::loadLevel() {
    later([] {
        const bool found = readBundleJsonIfPresent(levelPath(lastLevelLoaded()), [](JsonView json) {
            Content::addBoard(LevelRecord::fromJson(json));
        });
        found ? loadLevel() : Content::markLoaded();
    });
}

void JSONManager::loadScoring(const std::string& path, const JsonReader& setScoring) {
    later([path, setScoring] { readBundleJson(path, setScoring); });
}

void JSONManager::loadPlayerData(const std::string& path) {
    later([path] {
        Complaints unread;
        nlohmann::json taken;
        const bool found = storage().readJson(path, [&](JsonView json) {
            unread.clear(); // Only those of the file that is taken count.
            Content::setPlayerData(PlayerData::fromJson(json, unread));
            // Copied out because mendFromCopy needs the damaged JSON after this reader has
            // returned.
            taken = json.json();
        });
        // Mending comes before saveLoaded is dispatched, so that listeners see the final values.
        if (!unread.empty()) {
            storage().doubt(path, unread.front());
            mendFromCopy(path, taken);
        }
        // Must happen before loadPackages, since that step leads to loadAll, which reads
        // showTutorial to choose its folders.
        if (!found) {
            Content::createNewPlayer();
            Game::showTutorial = true;
        }
        Content::events().saveLoaded.dispatch();
        Content::loadPackages();
    });
}

void JSONManager::loadPackages() {
    later([] {
        // The file is optional: without it the list stays empty and no level has a package.
        readBundleJsonIfPresent(LevelPackage::path, [](JsonView json) {
            Content::packages() = LevelPackage::listFromJson(json);
        });
        Content::loadAll();
    });
}

bool JSONManager::savePlayerData(const std::string& path, const PlayerData& save) {
    return storage().writeJson(path, save.toJson());
}

} // namespace quimbo
