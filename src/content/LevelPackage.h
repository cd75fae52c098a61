#pragma once

#include "engine/JsonView.h"

namespace quimbo {

/// What opens one premium level early.
struct LevelPackage {
    int levelId = 0;
    std::string name; ///< The store's product id.
    std::string price;
    int stars = 0;

    static constexpr const char* path = "assets/json/locs/packages.json";

    /// The rows of the level package file. Throws BadData.
    static std::vector<LevelPackage> listFromJson(JsonView file);
};

} // namespace quimbo
