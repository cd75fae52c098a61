/*
 * Measures and draws letters with SDL_ttf. Measurements are taken at one large size and kept as
 * fractions of it, while glyphs are rendered at the size asked for. Both use the same open font,
 * so its size is set through `atSize` before each use, and both results are cached.
 */
#include "engine/sdl/SdlFont.h"

#include "engine/Errors.h"

namespace quimbo {
namespace {

/// Metrics come in whole pixels, so they are taken at a size where that loses nothing.
constexpr int measuringSize = 500;
constexpr std::size_t mostCachedGlyphs = 256;

/// Cuts the ink out of a rendered line; where the library placed it there depends on the letter.
Glyph inkOf(const SDL_Surface& surface) {
    const auto coverage = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
    // The box starts inside out, so a surface without ink ends with no width, no height and no
    // coverage.
    SDL_Point first{surface.w, surface.h};
    SDL_Point last{-1, -1};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (coverage(x, y) > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                // Rows are visited downwards, so the latest one with ink is the lowest.
                last = {std::max(last.x, x), y};
            }
    Glyph glyph{.width = std::max(0, last.x - first.x + 1), .height = std::max(0, last.y - first.y + 1)};
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            glyph.coverage.push_back(coverage(x, y));
    return glyph;
}

} // namespace

SdlFont::SdlFont(std::string fileBytes)
    : fileBytes_(std::move(fileBytes)),
      font_(TTF_OpenFontRW(SDL_RWFromConstMem(fileBytes_.data(), int(fileBytes_.size())), 1, measuringSize)),
      size_(measuringSize) {
    if (!font_) throw BadData("not a font");
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    int top = 0;
    TTF_GlyphMetrics32(font_.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    // A capital H that rises 350 pixels gives 350 / 500 = 0.7.
    capHeight_ = double(top) / measuringSize;
    lineHeight_ = double(TTF_FontHeight(font_.get())) / measuringSize;
}

TTF_Font* SdlFont::atSize(int pixelsPerEm) {
    if (size_ != pixelsPerEm) TTF_SetFontSize(font_.get(), pixelsPerEm);
    size_ = pixelsPerEm;
    return font_.get();
}

double SdlFont::advance(char32_t letter, char32_t next) {
    // The letter fills the key's upper half and the one after it the lower half, so each pair has
    // its own entry.
    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t(letter) << 32 | next);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(atSize(measuringSize), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        // A `next` of 0 means no neighbour and no kerning. The font is still at the measuring size
        // from the call above.
        if (next != 0) pixels += TTF_GetFontKerningSizeGlyphs32(font_.get(), letter, next);
        entry->second = double(pixels) / measuringSize;
    }
    return entry->second;
}

Glyph SdlFont::glyph(char32_t letter, int pixelsPerEm) {
    // The whole cache goes when it is full. Glyphs are returned by value, so those already handed
    // out aren't affected.
    if (glyphs_.size() >= mostCachedGlyphs) glyphs_.clear();
    const auto [entry, isNew] = glyphs_.try_emplace({letter, pixelsPerEm});
    if (isNew) entry->second = render(letter, pixelsPerEm);
    return entry->second;
}

Glyph SdlFont::render(char32_t letter, int pixelsPerEm) {
    // A shaded surface holds one byte a pixel: the coverage.
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Shaded(atSize(pixelsPerEm), letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
    // The empty glyph is cached like any other, so a letter that failed isn't tried again until
    // the cache is cleared.
    if (!surface) return {};
    Glyph glyph = inkOf(*surface);
    // `inkOf` can't know where the ink lies relative to the pen, so that comes from the metrics,
    // at the size just rendered.
    TTF_GlyphMetrics32(font_.get(), letter, &glyph.left, nullptr, nullptr, &glyph.top, nullptr);
    return glyph;
}

} // namespace quimbo
