#pragma once

#include "engine/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace quimbo {

/// The ink of one letter.
struct Glyph {
    int left = 0; ///< From the pen to the ink's left edge.
    int top = 0;  ///< From the baseline up to the ink's top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One typeface. Measures are in ems, so they hold at every size.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight() = 0;
    virtual double capHeight() = 0;

    /// How far the pen moves from `letter` to `next`, which is 0 at the end of a line.
    virtual double advance(char32_t letter, char32_t next) = 0;

    virtual Glyph glyph(char32_t letter, int pixelsPerEm) = 0;
};

/// The platform's picture codec and fonts. The codec may be used from any thread.
class Media {
public:
    virtual ~Media() = default;

    virtual std::optional<Bitmap> decodePng(std::string_view bytes) const = 0;
    virtual std::string encodePng(const Bitmap& bitmap) const = 0;

    /// The bundle's font of that name. Throws BadBundle when it can't be opened.
    virtual Font& font(const std::string& name) = 0;
};

} // namespace quimbo
