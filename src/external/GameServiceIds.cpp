/*
 * Reads one game service's ids from JSON into two tables and answers lookups in them. A lookup
 * tells two misses apart: before `read` it still returns a present value, while a key missing from
 * a table that has been read gives nullopt.
 */
#include "external/GameServiceIds.h"

#include "core/Utils.h"

namespace quimbo {
namespace {

template <class Key>
GameServiceId lookUp(const std::optional<std::map<Key, std::string>>& table, const Key& key) {
    if (!table) return "";
    const auto found = table->find(key);
    return found == table->end() ? std::nullopt : GameServiceId(found->second);
}

} // namespace

void GameServiceIds::read(const std::string& path) {
    std::map<std::string, std::string> byName;
    std::map<int, std::string> byLevel;
    // Filled aside, so that a file that fails halfway leaves no half-filled table.
    const bool sound = Utils::loadJSON(path, [&](JsonView file) {
        for (const JsonView entry : file["achievements"].items())
            byName[entry["name"].asText()] = entry["id"].asText();
        for (const JsonView entry : file["leaderboards"].items())
            byLevel[entry["level"].asInt()] = entry["id"].asText();
    });
    // Both tables exist from here on, even after a failed read, so lookups then answer nullopt.
    achievements.emplace();
    leaderboards.emplace();
    if (!sound) return;
    achievements = std::move(byName);
    leaderboards = std::move(byLevel);
}

GameServiceId GameServiceIds::achievement(const std::string& name) const {
    return lookUp(achievements, name);
}

GameServiceId GameServiceIds::leaderboard(int level) const {
    return lookUp(leaderboards, level);
}

} // namespace quimbo
