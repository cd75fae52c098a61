#pragma once

#include "engine/Media.h"

#include <filesystem>
#include <map>
#include <memory>
#include <thread>

namespace quimbo {

/// Pictures through SDL_image, and the fonts of the bundle's "assets/fonts" through SDL_ttf.
/// It needs no display.
class SdlMedia : public Media {
public:
    explicit SdlMedia(std::filesystem::path bundleFolder);
    ~SdlMedia() override;

    std::optional<Bitmap> decodePng(std::string_view bytes) const override;
    std::string encodePng(const Bitmap& bitmap) const override;
    Font& font(const std::string& name) override;

private:
    std::filesystem::path bundleFolder_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::map<std::string, std::unique_ptr<Font>> fonts_;
};

} // namespace quimbo
