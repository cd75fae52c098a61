#pragma once

#include "engine/Geometry.h"
#include "engine/JsonView.h"

namespace quimbo {

struct LocationEntry {
    int id = 0;         ///< The level's number.
    Point position;     ///< The marker's top-left corner, in fractions of the island picture.
    int unlockTime = 0; ///< Seconds that a premium level waits after the first win of the level before.
};

/// One location file.
struct IslandRecord {
    int lvlsFrom = 0;
    int lvlsTo = 0;
    Point nextButt; ///< Top-left corners, in fractions of the map.
    Point prevButt;
    std::vector<LocationEntry> locations; ///< At least one for each level from `lvlsFrom` to `lvlsTo`.

    /// Throws BadData when the record has the wrong shape or doesn't fit that island's levels.
    static IslandRecord fromJson(JsonView json, int island);
};

} // namespace quimbo
