#pragma once

#include "bake/Kitchen.h"
#include "bake/Parallel.h"

namespace quimbo::bake {

/// Jobs that put the recipes of music/ into the bundle as Ogg Vorbis, and those of effects/ as WAV.
Jobs soundJobs(const fs::path& soundFolder, const fs::path& soundFont, Kitchen& kitchen);

} // namespace quimbo::bake
