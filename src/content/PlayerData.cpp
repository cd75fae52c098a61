#include "content/PlayerData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quimbo {
namespace {

/// How a reader of the save tells whether a flag is on.
enum class Test {
    equalsOne, ///< The switches: only 1 and true are on.
    isTruthy,  ///< `completed`: any number but 0 is on.
};

LooseFlag readFlag(JsonView json, std::string_view key, bool fallback, Test test) {
    const auto found = json.find(key);
    if (!found) return LooseFlag::number(fallback);
    if (!found->json().is_number()) return LooseFlag::truth(found->asBool());
    const double number = found->json().get<double>();
    return {.on = test == Test::isTruthy ? number != 0 : number == 1, .asRead = number};
}

nlohmann::json written(const LooseFlag& flag) {
    if (!flag.isNumber) return flag.on;
    if (!flag.asRead) return int(flag.on);
    const double number = *flag.asRead;
    const bool isWhole = number == std::trunc(number) && std::abs(number) < 1e15;
    return isWhole ? nlohmann::json(static_cast<std::int64_t>(number)) : nlohmann::json(number);
}

nlohmann::json startFrom(const OriginalJson& original) {
    return original ? *original : nlohmann::json::object();
}

LevelEntry readEntry(JsonView json, int index) {
    const auto date = json.find("dateFinished");
    return {.id = json.intOr("id", index),
            .stars = std::clamp(json.intOr("stars", 0), 0, 3),
            .highscore = std::max(json.intOr("highscore", 0), 0),
            .completed = readFlag(json, "completed", false, Test::isTruthy),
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
                    .soundOn = readFlag(json, "soundOn", true, Test::equalsOne),
                    .musicOn = readFlag(json, "musicOn", true, Test::equalsOne),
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
