#pragma once

#include "engine/Bitmap.h"

#include <string>
#include <string_view>

namespace quimbo {

/// RFC 4648, the basic alphabet.
class Base64 {
public:
    /// With padding and without line breaks.
    static std::string encode(std::string_view bytes);

    /// Skips characters outside the alphabet, and ends at padding.
    static std::string decode(std::string_view text);
};

/// A picture as it passes to an extension: a PNG file in Base64.
std::string pictureText(const Bitmap& picture);

} // namespace quimbo
