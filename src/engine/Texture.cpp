/*
 * Builds textures whose pixels come from a function handed to their sheet. Loading needs only the
 * picture's size at once, and greying wraps the old sheet's source in a new one. Cutting makes no
 * pixels: it narrows the region on the same sheet.
 */
#include "engine/Texture.h"

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Media.h"
#include "engine/PngFile.h"
#include "engine/Runtime.h"
#include "engine/Sheet.h"

namespace quimbo {
namespace {

Bitmap greyPart(const Bitmap& whole, int left, int top, int width, int height) {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour pixel = whole.at(left + x, top + y);
            // The weights add up to 1000, so white stays at 255.
            const auto grey = std::uint8_t((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
            part.at(x, y) = {grey, grey, grey, pixel.a};
        }
    return part;
}

} // namespace

Texture Texture::fromBundle(const std::string& path, std::string name) {
    const PngSize size = readPngSize(path);
    auto decode = [path, size, file = bundlePath(path), &codec = media()] {
        auto bitmap = codec.decodePng(readFile(file).value_or(""));
        // Sheet and region were already sized by `readPngSize`, so a picture that decodes to
        // another size is refused.
        if (!bitmap || bitmap->width != size.width || bitmap->height != size.height)
            throw BadBundle(path, "the picture can't be decoded");
        return std::move(*bitmap);
    };
    return {std::make_shared<Sheet>(size.width, size.height, std::move(decode), Sheet::Thread::Any),
            {0, 0, double(size.width), double(size.height)},
            std::move(name)};
}

Texture Texture::cut(const Rect& part) const {
    // The part counts from this region's corner, so cuts can be nested: x 5 within a region at 10
    // becomes 15.
    return {sheet, {region.x + part.x, region.y + part.y, part.width, part.height}, name};
}

Texture Texture::greyed() const {
    if (!sheet) return {};
    const int columns = static_cast<int>(region.width);
    const int rows = static_cast<int>(region.height);
    // Runs the coloured source for the whole picture and keeps only this region, which is why the
    // new texture's region starts at 0.
    auto convert = [coloured = sheet->source(), left = int(region.x), top = int(region.y), columns, rows] {
        return greyPart(coloured(), left, top, columns, rows);
    };
    return {std::make_shared<Sheet>(columns, rows, std::move(convert), Sheet::Thread::Any),
            {0, 0, region.width, region.height},
            name};
}

} // namespace quimbo
