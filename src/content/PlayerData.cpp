#include "content/PlayerData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quimbo {
namespace {

LooseFlag readFlag(JsonView json, std::string_view key, bool fallback) {
    const auto found = json.find(key);
    return found ? LooseFlag{found->asBool(), found->json().is_number()} : LooseFlag::number(fallback);
}

nlohmann::json written(LooseFlag flag) {
    return flag.isNumber ? nlohmann::json(int(flag.on)) : nlohmann::json(flag.on);
}

nlohmann::json startFrom(const OriginalJson& original) {
    return original ? *original : nlohmann::json::object();
}

LevelEntry readEntry(JsonView json, int index) {
    const auto date = json.find("dateFinished");
    return {.id = json.intOr("id", index),
            .stars = std::clamp(json.intOr("stars", 0), 0, 3),
            .highscore = std::max(json.intOr("highscore", 0), 0),
            .completed = readFlag(json, "completed", false),
            .dateFinished = date ? std::optional(date->asText()) : std::nullopt,
            .original = std::make_shared<nlohmann::json>(json.json())};
}

/// There must be one entry more than finished levels. A mismatch is mended only where that forgets no
/// progress and invents none: the entries are a run of wins, at least as long as the count says.
void reconcileLevels(PlayerData& save, JsonView json) {
    const auto entries = std::ssize(save.levels);
    if (entries - 1 == save.levelsFinished) return;
    const auto firstOpen = std::ranges::find_if(save.levels, [](auto& entry) { return !entry.completed; });
    const auto won = firstOpen - save.levels.begin();
    if (won < save.levelsFinished || entries > won + 1) json["levels"].reject("doesn't match levelsFinished");
    save.levelsFinished = static_cast<int>(won);
    if (entries == won) save.levels.push_back({.id = save.levelsFinished});
}

} // namespace

int PlayerData::starTotal() const {
    int total = 0;
    for (const LevelEntry& entry : levels)
        total += entry.stars;
    return total;
}

PlayerData PlayerData::fromJson(JsonView json) {
    PlayerData save{.levelsFinished = json["levelsFinished"].asInt(0),
                    .soundOn = readFlag(json, "soundOn", true),
                    .musicOn = readFlag(json, "musicOn", true),
                    .currentMapId = std::max(json.intOr("currentMapId", 0), 0),
                    .mapsUnlocked = json.intOr("mapsUnlocked", allMaps),
                    .original = std::make_shared<nlohmann::json>(json.json())};
    if (const auto bought = json.find("packagesPurchased")) save.packagesPurchased = bought->asTexts();
    for (const JsonView entry : json["levels"].items())
        save.levels.push_back(readEntry(entry, static_cast<int>(save.levels.size())));
    reconcileLevels(save, json);
    return save;
}

nlohmann::json PlayerData::toJson() const {
    nlohmann::json json = startFrom(original);
    json["levelsFinished"] = levelsFinished;
    json["soundOn"] = written(soundOn);
    json["musicOn"] = written(musicOn);
    json["currentMapId"] = currentMapId;
    json["mapsUnlocked"] = mapsUnlocked;
    json["packagesPurchased"] = packagesPurchased;
    nlohmann::json& entries = json["levels"] = nlohmann::json::array();
    for (const LevelEntry& level : levels) {
        nlohmann::json& entry = entries.emplace_back(startFrom(level.original));
        entry["id"] = level.id;
        entry["stars"] = level.stars;
        entry["highscore"] = level.highscore;
        entry["completed"] = written(level.completed);
        if (level.dateFinished) entry["dateFinished"] = *level.dateFinished;
    }
    return json;
}

} // namespace quimbo
