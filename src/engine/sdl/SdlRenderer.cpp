#include "engine/sdl/SdlRenderer.h"

#include "engine/Errors.h"
#include "engine/Sheet.h"
#include "engine/sdl/Surface.h"

namespace quimbo {
namespace {

struct GpuCopy : Sheet::Copy {
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
};

} // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, Size stageSize) : renderer_(SDL_CreateRenderer(&window, -1, 0)) {
    if (!renderer_) throw FatalError(std::string("can't draw: ") + SDL_GetError());
    // SDL then also reports the mouse and the fingers in the stage's terms.
    SDL_RenderSetLogicalSize(renderer_.get(), int(stageSize.width), int(stageSize.height));
}

SdlRenderer::~SdlRenderer() {
    Sheet::dropAllCopies();
}

void SdlRenderer::present(const DrawList& list) {
    if (shown_ == list.quads() || !list.prepareSheets()) return;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const auto batch : list.batches())
        drawBatch(batch);
    SDL_RenderPresent(renderer_.get());
    shown_ = list.quads();
}

SDL_Texture* SdlRenderer::textureOf(Sheet& sheet) {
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

void SdlRenderer::drawBatch(std::span<const Quad> batch) {
    Sheet& sheet = *batch.front().sheet;
    SDL_Texture* texture = textureOf(sheet);
    if (!texture) return;
    const Matrix toUnitSquare{.a = 1 / sheet.size().width, .d = 1 / sheet.size().height};
    vertices_.clear();
    for (const Quad& quad : batch) {
        const auto source = toUnitSquare.corners(quad.region);
        for (const int corner : {0, 1, 2, 0, 2, 3})
            vertices_.push_back({{float(quad.corners[corner].x), float(quad.corners[corner].y)},
                                 {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a},
                                 {float(source[corner].x), float(source[corner].y)}});
    }
    SDL_SetTextureBlendMode(texture,
                            batch.front().blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

} // namespace quimbo
