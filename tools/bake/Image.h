#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quimbo::bake {

struct Size {
    int width = 0;
    int height = 0;
};

/// A colour with straight alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    /// A clear picture.
    explicit Image(Size size) : size_(size), pixels_(std::size_t(size.width) * std::size_t(size.height)) {}

    static Image readPng(const std::filesystem::path& file);

    /// Without an alpha channel when every pixel is opaque.
    void writePng(const std::filesystem::path& file) const;

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * std::size_t(width()) + std::size_t(x)]; }
    Pixel at(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width()) + std::size_t(x)]; }

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

} // namespace quimbo::bake
