#pragma once

#include "engine/Date.h"
#include "engine/Geometry.h"
#include "engine/Journal.h"
#include "engine/Media.h"
#include "engine/Speaker.h"

#include <functional>

namespace quimbo {

/// Everything that the engine is given from outside. What it refers to must outlive the run.
struct Platform {
    Size stageSize;
    std::filesystem::path bundleFolder;
    std::filesystem::path storageFolder;
    std::filesystem::path documentsFolder;
    std::string language;     ///< A short code; "xu" when the device can't name it.
    std::string manufacturer; ///< Contains "Android" or "iOS" on those systems.
    std::uint64_t seed = 1;
    std::function<Date()> wallClock;
    Media& media;
    Speaker& speaker;
    Journal& journal;
};

} // namespace quimbo
