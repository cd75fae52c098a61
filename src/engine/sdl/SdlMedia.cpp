/*
 * Decodes and encodes PNG pictures through SDL_image, and opens the bundle's fonts when they are
 * first asked for. SDL_ttf is started in the constructor and stopped in the destructor, so a
 * `Font` from here must not be used after this object has gone.
 */
#include "engine/sdl/SdlMedia.h"

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/Surface.h"

#include <SDL_image.h>

namespace quimbo {

SdlMedia::SdlMedia(std::filesystem::path bundleFolder) : bundleFolder_(std::move(bundleFolder)) {
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) throw FatalError(std::string("no fonts: ") + TTF_GetError());
}

SdlMedia::~SdlMedia() {
    // The fonts must close before SDL_ttf shuts down; left to the member's own destructor, they
    // would close after it.
    fonts_.clear();
    TTF_Quit();
}

std::optional<Bitmap> SdlMedia::decodePng(std::string_view bytes) const {
    Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG"));
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) {
        // SDL keeps the error's text per thread and frees it only for its own threads.
        if (std::this_thread::get_id() != mainThread_) SDL_TLSCleanup();
        return std::nullopt;
    }
    Bitmap bitmap(decoded->w, decoded->h);
    // SDL's rows may be padded, so the copy goes by both pitches.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, decoded->pixels, decoded->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitchOf(bitmap));
    return bitmap;
}

std::string SdlMedia::encodePng(const Bitmap& bitmap) const {
    // Room for pixels that don't compress at all, with the format's headers.
    std::string bytes(bitmap.pixels.size() * (sizeof(Colour) + 2) + 4096, '\0');
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), int(bytes.size())));
    const Surface surface = borrowedSurface(bitmap);
    // The 0 leaves the stream open, because its position is needed below; `stream` closes it.
    if (bitmap.pixels.empty() || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    // After writing, the position is the picture's length, and the spare room is cut off.
    bytes.resize(std::size_t(SDL_RWtell(stream.get())));
    return bytes;
}

Font& SdlMedia::font(const std::string& name) {
    // If loading throws, the slot stays empty and the next call tries again. Entries of a map
    // don't move, so references returned earlier hold.
    auto& font = fonts_[name];
    if (font) return *font;
    const std::string path = "assets/fonts/" + name + ".ttf";
    try {
        // A file that can't be had ends as BadBundle just as a damaged one does.
        font = std::make_unique<SdlFont>(readFile(bundleFolder_ / path).value_or(""));
    } catch (const BadData&) {
        throw BadBundle(path, "the font can't be read");
    }
    return *font;
}

} // namespace quimbo
