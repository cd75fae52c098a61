#pragma once

#include "bake/Files.h"
#include "bake/Image.h"
#include "bake/Words.h"

namespace quimbo::bake {

/// One row of a family's pictures.tsv.
struct Picture {
    std::string name;
    std::string family;
    std::string row; ///< file and line, for messages
    fs::path source;
    Size size;
    Keys keys;
    fs::path atlas; ///< in the bundle, without extension; empty for a picture on its own
    fs::path file;  ///< in the bundle; empty for a picture of an atlas
    fs::path baked; ///< its PNG in the cache, once rendered
};

/// The pictures of all families under `artFolder`.
std::vector<Picture> readPictureLists(const fs::path& artFolder);

} // namespace quimbo::bake
