#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <functional>
#include <future>
#include <memory>

namespace quimbo {

/// The pixels behind textures: an atlas, a large picture or a text. A sheet knows how to make them and
/// does so only when a renderer first asks, and again after the renderer has lost its copy.
class Sheet {
public:
    using Source = std::function<Bitmap()>;
    enum class Thread { Main, Any };

    /// A renderer's own form of the pixels.
    struct Copy {
        virtual ~Copy() = default;
    };

    Sheet(int width, int height, Source source, Thread thread);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

    Size size() const { return {double(width_), double(height_)}; }
    const Source& source() const { return source_; }

    /// Never the same for two sheets, unlike their addresses.
    std::uint64_t id() const { return id_; }

    /// Starts making the pixels in the background. True when `takePixels` would not have to wait.
    bool prepare();

    /// Clear pixels, and a trace, when the source finds its bundle file damaged.
    Bitmap takePixels();

    std::unique_ptr<Copy> copy;

    static void dropAllCopies();
    static std::size_t liveBytes();

private:
    int width_;
    int height_;
    Source source_;
    Thread thread_;
    std::uint64_t id_;
    std::future<Bitmap> pending_;
};

} // namespace quimbo
