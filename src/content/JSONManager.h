#pragma once

#include "engine/JsonView.h"

#include <string>

namespace quimbo {

struct PlayerData;

/// The steps of the two load chains. Each reads one file a moment later and then starts the next step.
/// A bundle file that is damaged, or missing without a fallback, ends the run with BadBundle.
class JSONManager {
public:
    static void loadLyrics(const std::string& path);
    static void loadMaps(const std::string& path);
    static void loadLocation();
    static void loadLevel();

    static void loadScoring(const std::string& path, const JsonReader& setScoring);
    static void loadPlayerData(const std::string& path);
    static void loadPackages();

    /// Writes the record to that file of the storage folder, before it returns; true when it is on disk.
    static bool savePlayerData(const std::string& path, const PlayerData& save);

    /// The numbers of the files that are read next.
    static int lastLocationLoaded();
    static int lastLevelLoaded();

    static std::string locationPath(int island);
    static std::string levelPath(int level);
};

} // namespace quimbo
