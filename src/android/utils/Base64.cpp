#include "android/utils/Base64.h"

#include "engine/Media.h"
#include "engine/Runtime.h"

namespace quimbo {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? std::uint8_t(group[i]) : 0U);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::string Base64::decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int place = 0; // Within the group of four.
    for (const char letter : text) {
        if (letter == '=' && place >= 2) break;
        const std::size_t value = alphabet.find(letter);
        if (value == std::string_view::npos) continue;
        bits = bits << 6 | std::uint32_t(value);
        // Every letter but a group's first completes a byte.
        if (place > 0) bytes += static_cast<char>(bits >> (6 - 2 * place));
        place = (place + 1) % 4;
    }
    return bytes;
}

std::string pictureText(const Bitmap& picture) {
    return Base64::encode(media().encodePng(picture));
}

} // namespace quimbo
