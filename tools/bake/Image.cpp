/*
 * Moves pixels between PNG files and memory through libpng's simplified API. Both directions hand
 * the pixel vector over as the raw buffer, so Pixel must stay four bytes in the order red, green,
 * blue, alpha.
 */
#include "bake/Image.h"

#include "bake/BakeError.h"

#include <png.h>

#include <algorithm>

namespace quimbo::bake {

Image Image::readPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        Image image({int(png.width), int(png.height)});
        // Set after the header is read and before the pixels are: libpng then converts grey,
        // palette or RGB files to RGBA.
        png.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr)) return image;
    }
    throw BakeError("cannot read {}: {}", file.string(), png.message);
}

void Image::writePng(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width()),
                  .height = png_uint_32(height()),
                  .format = PNG_FORMAT_RGBA};
    const void* rows = pixels_.data();
    std::vector<std::uint8_t> rgb;
    // A single pixel that is not opaque keeps the alpha channel for the whole picture.
    if (std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; })) {
        for (const Pixel pixel : pixels_) {
            for (const std::uint8_t channel : {pixel.red, pixel.green, pixel.blue})
                rgb.push_back(channel);
        }
        png.format = PNG_FORMAT_RGB;
        // `rgb` is declared outside this block because `rows` points into it until the file is
        // written.
        rows = rgb.data();
    }
    if (!png_image_write_to_file(&png, file.c_str(), 0, rows, 0, nullptr)) {
        throw BakeError("cannot write {}: {}", file.string(), png.message);
    }
}

} // namespace quimbo::bake
