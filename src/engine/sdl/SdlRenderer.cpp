/*
 * Draws lists of textured quads into an SDL window and skips a frame that equals the one on show.
 * Each call of present checks the output size, asks the list what changed since the quads kept in
 * shown_, clears the whole stage or just that part, and sends the batches to SDL as triangles. An
 * empty shown_ means that the window's contents are unknown, which forces a full redraw. With a
 * software renderer the last frame is taken to be still in the buffer, so clearing and drawing
 * stay inside a clip around the change.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/Errors.h"
#include "engine/Sheet.h"
#include "engine/sdl/Surface.h"

#include <array>

namespace quimbo {
namespace {

struct GpuCopy : Sheet::Copy {
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
};

// SDL's own software renderer counts at once. On X11 an OpenGL driver may also be Mesa's llvmpipe,
// which rasterises on the CPU though SDL calls it accelerated, so its name is asked for. That
// needs the context which creating the renderer has made. Without glGetString or a name the answer
// is false, which costs full redraws but never relies on an old buffer.
bool drawsInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // Wayland hands out a different buffer for each frame, whoever draws into it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    constexpr unsigned rendererName = 0x1F01; // GL_RENDERER
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(rendererName) : nullptr;
    return name && std::string_view(name).starts_with("llvmpipe");
}

Size outputSize(SDL_Renderer& renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    return {double(width), double(height)};
}

} // namespace

// The stage is placed in the window here rather than by SDL's logical size, which at some window sizes
// drew into the last column what lies beyond the stage, where no dim covers it.
SdlRenderer::SdlRenderer(SDL_Window& window, Size stageSize)
    : window_(window),
      renderer_(SDL_CreateRenderer(&window, -1, 0)), stage_{0, 0, stageSize.width, stageSize.height},
      inWindow_(stageSize, stageSize) {
    if (!renderer_) throw FatalError(std::string("can't draw: ") + SDL_GetError());
    inSoftware_ = drawsInSoftware(*renderer_);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // Until here inWindow_ assumes a window of exactly the stage's size.
    followTheWindow();
}

SdlRenderer::~SdlRenderer() {
    // The sheets' copies own textures of this renderer. Members are destroyed after this body, so
    // here renderer_ is still alive to free them.
    Sheet::dropAllCopies();
}

// Pointer positions come in window units, not output pixels. On a high-DPI display a window 800
// units wide may have 1600 pixels, so inWindow_ would give wrong places here.
StageInWindow SdlRenderer::stageForPointer() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window_, &width, &height);
    return {stage_.size(), {double(width), double(height)}};
}

bool SdlRenderer::present(const DrawList& list) {
    followTheWindow();
    const std::optional<Rect> changed = shown_ ? list.changedSince(*shown_) : stage_;
    if (!changed) return false;
    // True although nothing was drawn. shown_ stays as it was, so the next call compares with the
    // same old frame and tries again.
    if (!list.prepareSheets()) return true;
    const Rect area = shown_ && inSoftware_ ? clearPart(*changed) : clearAll();
    for (const auto batch : list.batches())
        drawBatch(batch, area);
    SDL_RenderPresent(renderer_.get());
    shown_ = list.quads();
    return true;
}

void SdlRenderer::followTheWindow() {
    const Size window = outputSize(*renderer_);
    if (window == inWindow_.window().size()) return;
    inWindow_ = StageInWindow(stage_.size(), window);
    // Pixels drawn at the old scale and origin no longer line up with the stage, so a partial
    // redraw can't build on them.
    invalidate();
}

/// Whatever was drawn into them before, the bars beside the stage are black.
void SdlRenderer::clearBars() {
    const SDL_Rect stage = inWindow_.pixels();
    const int width = int(inWindow_.window().width);
    const int height = int(inWindow_.window().height);
    const int right = stage.x + stage.w;
    const int bottom = stage.y + stage.h;
    // The upper two bars take the corners, the side ones only the stage's height. A stage of 800
    // by 600 in a window of 1000 by 600 starts at x = 100, which gives side bars 100 wide and two
    // of no height.
    const std::array<SDL_Rect, 4> bars{{{0, 0, width, stage.y},
                                        {0, bottom, width, height - bottom},
                                        {0, stage.y, stage.x, stage.h},
                                        {right, stage.y, width - right, stage.h}}};
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderFillRects(renderer_.get(), bars.data(), int(bars.size()));
}

Rect SdlRenderer::clearAll() {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_RenderClear(renderer_.get());
    const SDL_Rect stage = inWindow_.pixels();
    // Keeps quads that reach past the stage off the bars.
    SDL_RenderSetClipRect(renderer_.get(), &stage);
    return stage_;
}

// Clears a clip one margin wider than the change and returns an area wider by two. A change at
// 100, 50 wide, is cleared from 92 to 158 and returned as 84 to 166, so that drawBatch leaves out
// no quad that reaches into the cleared pixels.
Rect SdlRenderer::clearPart(const Rect& changed) {
    // The margin is for the rounding of a scaled window.
    const auto widened = [](const Rect& box, double by) {
        return Rect{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
    };
    constexpr double margin = 8;
    clearBars();
    const Rect wide = widened(changed, margin);
    const SDL_Rect wanted = inWindow_.pixelsOf(wide);
    const SDL_Rect whole = inWindow_.pixels();
    SDL_Rect clip{};
    // Near the stage's edge the margin would otherwise spill into the bars.
    SDL_IntersectRect(&wanted, &whole, &clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    // Null means the whole target, cut down by the clip. The colour is the black set in the
    // constructor.
    SDL_RenderFillRect(renderer_.get(), nullptr);
    return widened(wide, margin);
}

SDL_Texture* SdlRenderer::textureOf(Sheet& sheet) {
    // Pixels are uploaded at the first use and the texture stays with the sheet. If SDL can't
    // create one, the copy holds null and drawBatch leaves the batch out.
    if (!sheet.copy) {
        const Bitmap pixels = sheet.takePixels();
        auto copy = std::make_unique<GpuCopy>();
        copy->texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
        SDL_UpdateTexture(copy->texture.get(), nullptr, pixels.pixels.data(), pitchOf(pixels));
        SDL_SetTextureScaleMode(copy->texture.get(), SDL_ScaleModeLinear);
        sheet.copy = std::move(copy);
    }
    return static_cast<GpuCopy&>(*sheet.copy).texture.get();
}

// The batch must not be empty, and its quads must share one sheet and blend mode, since both are
// read from the first quad.
void SdlRenderer::drawBatch(std::span<const Quad> batch, const Rect& area) {
    Sheet& sheet = *batch.front().sheet;
    SDL_Texture* texture = textureOf(sheet);
    if (!texture) return;
    // SDL_RenderGeometry wants texture positions from 0 to 1: x = 128 on a sheet 512 wide becomes
    // 0.25.
    const Matrix toUnitSquare{.a = 1 / sheet.size().width, .d = 1 / sheet.size().height};
    vertices_.clear();
    for (const Quad& quad : batch) {
        if (!area.intersects(boundingBox(quad.corners))) continue;
        const auto source = toUnitSquare.corners(quad.region);
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Point inWindow = inWindow_.toWindow(quad.corners[corner]);
            vertices_.push_back({{float(inWindow.x), float(inWindow.y)},
                                 {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a},
                                 {float(source[corner].x), float(source[corner].y)}});
        }
    }
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(texture,
                            batch.front().blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

} // namespace quimbo
