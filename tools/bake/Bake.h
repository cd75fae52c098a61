#pragma once

#include "bake/Files.h"

namespace quimbo::bake {

/// All paths are absolute.
struct BakeOptions {
    fs::path assets;
    fs::path build; ///< gets bundle/, baked/ and sheets/
    fs::path fonts;
    fs::path soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
    fs::path cache; ///< when empty, the build keeps a cache of its own
    unsigned threads = 1;
    bool contactSheets = false;
};

/// Brings the bundle up to date with the sources. Gives the number of files that were not in the cache.
int bakeBundle(const BakeOptions& options);

} // namespace quimbo::bake
