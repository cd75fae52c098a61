#pragma once

#include "engine/Geometry.h"
#include "engine/Media.h"

namespace quimbo {

/// A text broken into lines and measured.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        Point pen; ///< On the baseline, from the top centre of the text.
    };

    /// Lines are centred. They break at line feeds and, when `wrapWidth` is above 0, between words.
    TextLayout(std::string_view text, Font& font, double fontSize, double wrapWidth);

    Font& font() const { return *font_; }
    double fontSize() const { return fontSize_; }
    Size size() const { return size_; }
    const std::vector<Letter>& letters() const { return letters_; }

private:
    double measure(std::u32string_view line) const;
    double advance(std::u32string_view line, std::size_t index) const;
    void addParagraph(std::u32string_view paragraph, double wrapWidth);
    void addLine(std::u32string_view line);

    Font* font_;
    double fontSize_;
    Size size_;
    std::vector<Letter> letters_;
};

} // namespace quimbo
