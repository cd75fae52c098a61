/*
 * Lays out outlined texts in a field larger than their letters, and redoes the layout when the
 * text or its look changes. init does this from _text and style_ for both the constructor and
 * changeTexture. Each text is listed from construction to destruction, so that clearTextures can
 * reach them all.
 */
#include "widgets/BorderFont.h"

#include "content/Content.h"
#include "core/Game.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace quimbo {
namespace {

// Half of it is the clear margin on each side of a one-line text; narrowTo takes it off again to
// get the letters' width.
constexpr double extraWidth = 150;
constexpr double extraHeight = 7;

std::unordered_set<BorderFont*> _allBorderFonts;

Font& fontOf(Typeface typeface) {
    return media().font(typeface == Typeface::LuckiestGuy ? Content::FontLuckiestGuy
                                                          : Content::FontKomikaTitleAxis);
}

/// As far as two glows of that size and one more reach: even the thinnest outline is plain to see.
double outlineRadius(double border) {
    // A border of 3 gives 1.25 + 1.95 = 3.2.
    return 1.25 + 0.65 * border;
}

} // namespace

BorderFont::BorderFont(std::string text, const TextStyle& style) : _text(std::move(text)), style_(style) {
    init();
    _allBorderFonts.insert(this);
}

BorderFont::~BorderFont() {
    _allBorderFonts.erase(this);
}

void BorderFont::init() {
    std::string drawn = style_.uppercase ? toUpper(_text) : _text;
    TextLayout layout(drawn, fontOf(style_.font), style_.fontSize, style_.maxWidth);
    const bool outlined = style_.borderColor != colour::none;
    // Fractions are dropped: a border of 3.5 is drawn as 3.
    const double border = outlined ? std::trunc(style_.borderSize) : 0;
    // A one-line layout 200 wide with a border of 3 gets 200 + 150 + 6 = 356; a maxWidth of 300
    // gives 306, without the extra margin.
    const double fieldWidth = style_.maxWidth > 0 ? style_.maxWidth : layout.size().width + extraWidth;
    const Size field{std::trunc(fieldWidth + 2 * border), std::trunc(layout.size().height + extraHeight)};
    show(std::move(drawn), std::move(layout),
         {style_.fontColor, style_.borderColor, outlined ? outlineRadius(border) : 0}, field);
}

void BorderFont::changeTexture(std::string text, const TextColours& colours) {
    if (Game::isBeingRestored) return trace("AA");
    const auto look = [this] { return std::tuple(style_.fontColor, style_.borderColor, style_.borderSize); };
    // A copy of the old values, taken before they are overwritten, so that an unchanged text and
    // look can skip the new layout.
    const auto before = look();
    style_.fontColor = colours.fontColor.value_or(style_.fontColor);
    style_.borderColor = colours.borderColor.value_or(style_.borderColor);
    style_.borderSize = colours.borderSize.value_or(style_.borderSize);
    if (text == _text && look() == before) return;
    _text = std::move(text);
    init();
}

BorderFont& BorderFont::narrowTo(double width) {
    const double letters = localBounds().width - extraWidth;
    // Never widens a text. Letters 206 wide with room for 103 get a scale of 0.5, and a scale
    // already below that stays.
    scaleX = std::min(scaleX, width / letters);
    return *this;
}

void BorderFont::clearTextures() {
    for (BorderFont* text : _allBorderFonts)
        if (!text->onStage()) text->releaseTexture();
}

} // namespace quimbo
