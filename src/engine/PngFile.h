#pragma once

#include <string>

namespace quimbo {

struct PngSize {
    int width;
    int height;
};

/// The size of a PNG file of the bundle, told without decoding it. Throws BadBundle when the file is
/// missing, is no PNG, has a size out of range or is cut short: it must begin with the signature and end
/// with the end chunk.
PngSize readPngSize(const std::string& path);

} // namespace quimbo
