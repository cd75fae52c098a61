#pragma once

#include "engine/Complaints.h"
#include "engine/JsonView.h"

#include <memory>

namespace quimbo {

/// A switch that saves hold as 1 and 0 or as a truth value. It is written back the way it was read.
struct LooseFlag {
    bool on = false;
    bool isNumber = true;
    std::optional<double> asRead; ///< The number that the save held, such as a `completed` of 2.

    static LooseFlag number(bool on) { return {on, true}; }
    static LooseFlag truth(bool on) { return {on, false}; }
    explicit operator bool() const { return on; }
};

/// The object that a record was read from. Its keys that we don't know are written back.
using OriginalJson = std::shared_ptr<const nlohmann::json>;

struct LevelEntry {
    int id = 0;
    int stars = 0;
    int highscore = 0; ///< 0 until the level is won.
    LooseFlag completed;
    std::optional<std::string> dateFinished; ///< A date text or "not"; absent until the next start-up.
    OriginalJson original;
};

/// The player's progress: the contents of "save.json".
struct PlayerData {
    static constexpr int allMaps = 3;

    int levelsFinished = 0;
    LooseFlag soundOn{true};
    LooseFlag musicOn{true};
    int currentMapId = 0;
    int mapsUnlocked = allMaps;
    std::vector<std::string> packagesPurchased;
    std::vector<LevelEntry> levels; ///< By level number: every won level, then the next one.
    OriginalJson original;

    int starTotal() const;

    /// Fills in what older saves lack. A value that can't be used reads as absent, and what was wrong
    /// with it is noted in `unread`. Throws BadData when the record as a whole can't be understood.
    static PlayerData fromJson(JsonView json, Complaints& unread);
    nlohmann::json toJson() const;
};

} // namespace quimbo
