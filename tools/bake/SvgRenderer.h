#pragma once

#include "bake/Digest.h"
#include "bake/Files.h"
#include "bake/Image.h"

namespace quimbo::bake {

/// Renders with rsvg-convert, which sees the game's fonts and none of the machine's.
class SvgRenderer {
public:
    SvgRenderer(const fs::path& fontFolder, const fs::path& workFolder);

    Image render(std::string_view svg, Size size) const;

    /// Everything that decides what `render` gives.
    Digest ingredients(std::string_view svg, Size size) const;

private:
    fs::path fontConfig_;
    Digest fonts_;
};

/// A PNG file as a URI that an `<image>` can show.
std::string dataUri(const fs::path& png);

} // namespace quimbo::bake
