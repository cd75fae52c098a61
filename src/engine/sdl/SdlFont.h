/*
 * A font on SDL_ttf that keeps its file in memory and caches what it measures and draws.
 */
#pragma once

#include "engine/Media.h"
#include "engine/sdl/SdlPointer.h"

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

namespace quimbo {

class SdlFont : public Font {
public:
    /// Throws BadData when the bytes are no font.
    explicit SdlFont(std::string fileBytes);

    double lineHeight() override { return lineHeight_; }
    double capHeight() override { return capHeight_; }
    double advance(char32_t letter, char32_t next) override;
    Glyph glyph(char32_t letter, int pixelsPerEm) override;

private:
    TTF_Font* atSize(int pixelsPerEm);
    Glyph render(char32_t letter, int pixelsPerEm);

    // SDL_ttf reads from these bytes as long as the font is open. They must stay unchanged and be
    // declared before `font_`, so that they are destroyed after it.
    std::string fileBytes_;
    SdlPointer<TTF_Font, TTF_CloseFont> font_;
    // The size at which `font_` stands now.
    int size_;
    double lineHeight_ = 1;
    double capHeight_ = 1;
    std::unordered_map<std::uint64_t, double> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

} // namespace quimbo
