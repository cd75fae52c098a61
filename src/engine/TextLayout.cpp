#include "engine/TextLayout.h"

#include "engine/Utf8.h"

namespace quimbo {
namespace {

/// In ems. Display fonts come with lines so tight that an accent would touch the line above.
constexpr double leastLineHeight = 1.3;

} // namespace

TextLayout::TextLayout(std::string_view text, Font& font, double fontSize, double wrapWidth)
    : font_(&font), fontSize_(fontSize) {
    const std::u32string letters = decodeUtf8(text);
    std::u32string_view rest = letters;
    // A line feed at the very end opens no further line.
    do {
        const std::size_t end = std::min(rest.find(U'\n'), rest.size());
        addParagraph(rest.substr(0, end), wrapWidth);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    } while (!rest.empty());
}

double TextLayout::advance(std::u32string_view line, std::size_t index) const {
    return fontSize_ * font_->advance(line[index], index + 1 < line.size() ? line[index + 1] : 0);
}

double TextLayout::measure(std::u32string_view line) const {
    double width = 0;
    for (std::size_t index = 0; index < line.size(); ++index)
        width += advance(line, index);
    return width;
}

void TextLayout::addParagraph(std::u32string_view paragraph, double wrapWidth) {
    while (wrapWidth > 0 && measure(paragraph) > wrapWidth) {
        std::size_t blank = paragraph.find(U' ', 1);
        if (blank == std::u32string_view::npos) break;
        for (std::size_t next = blank; next < paragraph.size(); next = paragraph.find(U' ', next + 1)) {
            if (measure(paragraph.substr(0, next)) > wrapWidth) break;
            blank = next;
        }
        addLine(paragraph.substr(0, blank));
        paragraph.remove_prefix(blank + 1);
    }
    addLine(paragraph);
}

void TextLayout::addLine(std::u32string_view line) {
    const double width = measure(line);
    const double height = fontSize_ * std::max(font_->lineHeight(), leastLineHeight);
    // Capitals sit in the middle of the line, which leaves room for accents above and tails below.
    Point pen{-width / 2, size_.height + (height + fontSize_ * font_->capHeight()) / 2};
    for (std::size_t index = 0; index < line.size(); ++index) {
        letters_.push_back({line[index], pen});
        pen.x += advance(line, index);
    }
    size_ = {std::max(size_.width, width), size_.height + height};
}

} // namespace quimbo
