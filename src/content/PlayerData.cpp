#include "content/PlayerData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quimbo {
namespace {

/// How a reader of the save tells whether a flag is on.
enum class Test {
    equalsOne, ///< The switches: only 1 and true are on.
    isTruthy,  ///< `completed`: any number but 0 is on.
};

/// Whether every save that the game writes holds a key, or only those since the start-up that adds it.
enum class Need { always, sinceMigration };

/// The value at the key. A null is damage, and so is a missing key that every save holds.
std::optional<JsonView> valueAt(JsonView json, std::string_view key, Need need, Complaints& unread) {
    if (auto found = json.find(key)) return found;
    if (json.json().contains(key)) {
        unread.push_back(fmt::format("{} is null", key));
    } else if (need == Need::always) {
        unread.push_back(fmt::format("{} is missing", key));
    }
    return std::nullopt;
}

/// The whole number at the key, or nothing when it is absent or can't be used.
std::optional<int> numberAt(JsonView json, std::string_view key, Need need, Complaints& unread,
                            int min = std::numeric_limits<int>::min()) {
    const auto found = valueAt(json, key, need, unread);
    return found ? leniently(unread, [&] { return found->asInt(min); }) : std::nullopt;
}

LooseFlag readFlag(JsonView json, std::string_view key, bool fallback, Test test, Complaints& unread) {
    const auto found = valueAt(json, key, Need::always, unread);
    if (found && found->json().is_number()) {
        const double number = found->json().get<double>();
        return {.on = test == Test::isTruthy ? number != 0 : number == 1, .asRead = number};
    }
    const auto truth = found ? leniently(unread, [&] { return found->asBool(); }) : std::nullopt;
    return truth ? LooseFlag::truth(*truth) : LooseFlag::number(fallback);
}

/// The texts of the list at the key; an item that is no text is left out.
std::vector<std::string> textsAt(JsonView json, std::string_view key, Complaints& unread) {
    const auto found = valueAt(json, key, Need::sinceMigration, unread);
    const auto items = found ? leniently(unread, [&] { return found->items(); }) : std::nullopt;
    std::vector<std::string> texts;
    for (const JsonView item : items.value_or(std::vector<JsonView>{}))
        if (auto text = leniently(unread, [&] { return item.asText(); })) texts.push_back(std::move(*text));
    return texts;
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

LevelEntry readEntry(JsonView json, int index, Complaints& unread) {
    const auto date = valueAt(json, "dateFinished", Need::sinceMigration, unread);
    return {.id = numberAt(json, "id", Need::always, unread).value_or(index),
            .stars = std::clamp(numberAt(json, "stars", Need::always, unread).value_or(0), 0, 3),
            .highscore = std::max(numberAt(json, "highscore", Need::always, unread).value_or(0), 0),
            .completed = readFlag(json, "completed", false, Test::isTruthy, unread),
            .dateFinished = date ? leniently(unread, [&] { return date->asText(); }) : std::nullopt,
            .original = std::make_shared<nlohmann::json>(json.json())};
}

/// Each entry stands at the place of its level. One that repeats the level of an earlier entry is left out,
/// so that no later level takes the stars of the one before it.
void readEntries(PlayerData& save, JsonView levels, Complaints& unread) {
    for (const JsonView json : levels.items()) {
        const int place = static_cast<int>(save.levels.size());
        LevelEntry entry = readEntry(json, place, unread);
        if (entry.id != place)
            unread.push_back(fmt::format("levels has the entry of level {} at {}", entry.id, place));
        if (entry.id >= place) save.levels.push_back(std::move(entry));
    }
}

/// There must be one entry more than finished levels. A count that can't be read is that of the run of
/// won entries. A mismatch is mended only where that forgets no progress and invents none: the entries
/// are a run of wins, at least as long as the count says.
void reconcileLevels(PlayerData& save, JsonView json, std::optional<int> stated) {
    const auto entries = std::ssize(save.levels);
    if (stated && entries - 1 == *stated) {
        save.levelsFinished = *stated;
        return;
    }
    const auto firstOpen = std::ranges::find_if(save.levels, [](auto& entry) { return !entry.completed; });
    const auto won = firstOpen - save.levels.begin();
    if (won < stated.value_or(0) || entries > won + 1) json["levels"].reject("doesn't match levelsFinished");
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

PlayerData PlayerData::fromJson(JsonView json, Complaints& unread) {
    PlayerData save{
        .soundOn = readFlag(json, "soundOn", true, Test::equalsOne, unread),
        .musicOn = readFlag(json, "musicOn", true, Test::equalsOne, unread),
        .currentMapId = std::max(numberAt(json, "currentMapId", Need::sinceMigration, unread).value_or(0), 0),
        .mapsUnlocked = numberAt(json, "mapsUnlocked", Need::sinceMigration, unread).value_or(allMaps),
        .packagesPurchased = textsAt(json, "packagesPurchased", unread),
        .original = std::make_shared<nlohmann::json>(json.json())};
    readEntries(save, json["levels"], unread);
    // A count that can't be read is told by the levels.
    reconcileLevels(save, json, numberAt(json, "levelsFinished", Need::always, unread, 0));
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
