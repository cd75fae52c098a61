#pragma once

#include "content/IslandRecord.h"
#include "content/LevelPackage.h"
#include "content/LevelRecord.h"
#include "content/PlayerData.h"
#include "content/ScoringTable.h"
#include "engine/Signal.h"

namespace quimbo {

class AssetManager;
struct Particles;

/// Everything that the two load chains have read, and the player save.
///
/// Chain A: texts, map count, islands, levels. Chain B: scoring, save, level packages, graphics.
/// Neither waits for the other.
class Content {
public:
    static constexpr const char* FontKomikaTitleAxis = "KomikaTitle-Axis";
    static constexpr const char* FontLuckiestGuy = "LuckiestGuy";
    static constexpr const char* gameGraphics = "assets/all/game";

    struct Events {
        Signal<> saveLoaded;
        Signal<> levelsLoaded;   ///< The end of chain A.
        Signal<> graphicsLoaded; ///< The end of chain B.
    };
    static Events& events();

    // Chain A.
    static void loadMapsInfo();
    static int& numberOfMaps();
    static std::vector<IslandRecord>& maps();
    static std::vector<LevelRecord>& boards();
    static void addBoard(LevelRecord level) { boards().push_back(std::move(level)); }
    static const LevelRecord& getBoard(int level) { return boards().at(std::size_t(level)); }
    static bool isLoaded();
    static void markLoaded();

    // Chain B.
    static ScoringTable& scoring();
    static void loadPlayerData();
    static void loadPackages();
    static void loadAll();
    static bool graphicsLoaded();
    static const Particles& particles();

    /// Loads the help pictures and calls back, unless the owner has gone by then. Does nothing before
    /// the graphics step has begun.
    static void loadTutorial(Owner& owner, std::function<void()> onFinishLoading);

    /// Three names for the one asset manager.
    static AssetManager& early();
    static AssetManager& mid() { return early(); }
    static AssetManager& late() { return early(); }

    // Level packages.
    static std::vector<LevelPackage>& packages();
    static const LevelPackage* findPackage(int levelId);
    static std::optional<std::string> checkForPackage(int levelId);
    static std::string getPackagePrice(int levelId);

    // The player save.
    static bool hasPlayerData();
    static PlayerData& playerData();
    static void setPlayerData(PlayerData save);
    static void createNewPlayer();
    static void updatePlayerData(PlayerData& save);
    static void addLevel(int id, int stars, int highscore, bool completed);
    static void addPackage(const std::string& name);
    static bool checkIfPackagePurchased(const std::string& name);

    /// Writes the current save to "save.json"; true when it is on disk.
    static bool savePlayerData();
    /// The last save written is on disk.
    static bool isPlayerDataStored();
};

} // namespace quimbo
