#pragma once

#include <cstdint>
#include <vector>

namespace quimbo {

/// Eight bits a channel, straight alpha.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Colour fromRgb(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
    }

    bool operator==(const Colour&) const = default;
};

/// Pixels in main memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Colour fill = {})
        : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows), fill) {}

    Colour& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Colour& at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

} // namespace quimbo
