/*
 * Holds the player's save in memory and writes it to disk through JSONManager. The save counts as
 * present only after setPlayerData, which the loader and createNewPlayer call. addPackage and
 * updatePlayerData write at once, whereas addLevel changes memory only and needs a later
 * savePlayerData.
 */
#include "content/Content.h"
#include "content/JSONManager.h"
#include "core/Constants.h"
#include "engine/PerRun.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"

namespace quimbo {
namespace {

struct CurrentSave {
    PlayerData _playerData;
    bool loaded = false;
};

} // namespace

bool Content::hasPlayerData() {
    return perRun<CurrentSave>().loaded;
}

PlayerData& Content::playerData() {
    return perRun<CurrentSave>()._playerData;
}

void Content::setPlayerData(PlayerData save) {
    perRun<CurrentSave>() = {std::move(save), true};
}

bool Content::savePlayerData() {
    // Before the save has been read, writing would replace the player's progress with nothing.
    return hasPlayerData() && JSONManager::savePlayerData(Constants::playerSavePath, playerData());
}

bool Content::isPlayerDataStored() {
    return storage().isStored(Constants::playerSavePath);
}

void Content::createNewPlayer() {
    // Starts with one entry because the reader in PlayerData.cpp expects one entry more than there
    // are finished levels.
    setPlayerData({.levels = {{.dateFinished = "not"}}});
    savePlayerData();
}

void Content::updatePlayerData(PlayerData& save) {
    for (LevelEntry& level : save.levels)
        if (!level.dateFinished) level.dateFinished = level.completed ? dateText(now()) : "not";
    save.mapsUnlocked = PlayerData::allMaps;
    // Chain A may not have read the map count yet. It is then 0, and allMaps stands in, since an
    // upper bound of -1 would break the clamp. With 3 islands, a currentMapId of 7 becomes 2.
    const int islands = numberOfMaps() > 0 ? numberOfMaps() : PlayerData::allMaps;
    save.currentMapId = std::clamp(save.currentMapId, 0, islands - 1);
    JSONManager::savePlayerData(Constants::playerSavePath, save);
}

// Count and list grow together, which keeps the list one entry longer than the count.
void Content::addLevel(int id, int stars, int highscore, bool completed) {
    ++playerData().levelsFinished;
    playerData().levels.push_back({id, stars, highscore, LooseFlag::number(completed)});
}

void Content::addPackage(const std::string& name) {
    if (!checkIfPackagePurchased(name)) playerData().packagesPurchased.push_back(name);
    savePlayerData();
}

bool Content::checkIfPackagePurchased(const std::string& name) {
    return std::ranges::count(playerData().packagesPurchased, name) > 0;
}

} // namespace quimbo
