#include "content/BundleCheck.h"

#include "engine/BundleManifest.h"
#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/PngFile.h"
#include "engine/Runtime.h"
#include "engine/Sound.h"

#include <filesystem>

namespace quimbo {
namespace {

/// The load chains judge their data files themselves, and some of those may be missing: a list of levels
/// ends at its first gap. A sound that can't be played is skipped and told when it is first wanted.
bool judgedElsewhere(const std::filesystem::path& file) {
    return file.extension() == ".json" || file.parent_path() == Sound::folder;
}

} // namespace

void checkBundleFiles() {
    for (const std::string& path : readBundleManifest()) {
        const std::filesystem::path file(path);
        if (judgedElsewhere(file)) continue;
        if (file.extension() == ".png") {
            readPngSize(path);
        } else if (!readFileEnds(bundlePath(path), 0, 0)) {
            throw BadBundle(path, "the file is missing or can't be read");
        }
    }
}

} // namespace quimbo
