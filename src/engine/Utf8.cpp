/*
 * Decodes UTF-8 into code points and encodes them again, so that `toUpper` can work on whole
 * letters. Capitals come from fixed ranges, and a letter outside them stays as it is.
 */
#include "engine/Utf8.h"

#include <bit>

namespace quimbo {
namespace {

char32_t upper(char32_t letter) {
    const auto within = [&](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // The gap between the last two ranges leaves out the division sign, U+00F7.
    if (within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ')) return letter - 0x20;
    // Latin Extended-A lists each capital just before its small letter.
    if (within(U'ā', U'į') || within(U'ĳ', U'ķ') || within(U'ŋ', U'ŷ')) return letter - letter % 2;
    // Here the capitals are odd: U+013A becomes U+0139, which itself stays.
    if (within(U'ĺ', U'ň') || within(U'ź', U'ž')) return letter - (letter + 1) % 2;
    return letter;
}

void append(std::string& text, char32_t letter) {
    if (letter < 0x80) {
        text += static_cast<char>(letter);
        return;
    }
    const int following = letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    // The cast keeps the low byte. For U+00E9 that is 0xC0 | 3 = 0xC3, and 0xA9 follows.
    text += static_cast<char>(0xFF80U >> following | letter >> 6 * following);
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (letter >> shift & 0x3F));
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t letter = lead & 0x7F >> length;
        int read = 1;
        // Stops in front of a byte that doesn't continue the letter, so a cut-off sequence costs
        // one question mark and the next letter survives.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            letter = letter << 6 | (text[at++] & 0x3F);
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        letters += whole ? letter : U'?';
    }
    return letters;
}

std::string toUpper(std::string_view text) {
    std::string result;
    for (const char32_t letter : decodeUtf8(text))
        append(result, upper(letter));
    return result;
}

} // namespace quimbo
