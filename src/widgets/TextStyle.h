#pragma once

#include <cstdint>
#include <optional>

namespace quimbo {

namespace colour {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t cream = 0xFFF4D6;
constexpr std::uint32_t gold = 0xFFD84A;
constexpr std::uint32_t mint = 0xA8DDB8; ///< Quiet on a window's green field.
constexpr std::uint32_t lime = 0xC6CE00;
constexpr std::uint32_t bark = 0x501005; ///< The outline of everything in the game.
constexpr std::uint32_t none = 0;        ///< As an outline's colour: no outline.
} // namespace colour

enum class Typeface { LuckiestGuy, KomikaTitleAxis };

/// How a text looks. Left alone it is cream with the dark outline: `{.fontSize = 42}`.
struct TextStyle {
    Typeface font = Typeface::LuckiestGuy;
    int fontSize = 42;
    std::uint32_t fontColor = colour::cream;
    std::uint32_t borderColor = colour::bark;
    double borderSize = 3; ///< Cut to whole pixels.
    int maxWidth = -1;     ///< Above 0: the field is this wide and lines wrap.
    bool uppercase = true;
};

/// A change of a text's colours; what is not given stays.
struct TextColours {
    std::optional<std::uint32_t> fontColor;
    std::optional<std::uint32_t> borderColor;
    std::optional<double> borderSize;
};

} // namespace quimbo
