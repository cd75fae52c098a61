#pragma once

#include "engine/Bitmap.h"
#include "engine/Matrix.h"
#include "engine/Texture.h"

#include <span>

namespace quimbo {

enum class Blend { Normal, Add };

/// One textured parallelogram on the stage.
struct Quad {
    Sheet* sheet = nullptr;
    std::uint64_t sheetId = 0;
    Rect region;
    std::array<Point, 4> corners; ///< Top left, top right, bottom right, bottom left.
    Colour tint;
    Blend blend = Blend::Normal;

    bool operator==(const Quad&) const = default;
};

/// What one frame shows, back to front. Two equal lists look the same, so a renderer can skip the second.
/// The list doesn't own its sheets: draw it before the game runs on.
class DrawList {
public:
    explicit DrawList(const Rect& stage) : stage_(stage) {}

    /// Adds the texture stretched over `area`, unless that lies off the stage.
    void add(const Texture& texture, const Rect& area, const Matrix& toStage, double alpha,
             std::uint32_t tintRgb = 0xFFFFFF, Blend blend = Blend::Normal);

    bool shows(const Rect& onStage) const { return stage_.intersects(onStage); }
    const std::vector<Quad>& quads() const { return quads_; }

    /// The runs of quads that share a sheet and a blend mode: one draw call each.
    std::vector<std::span<const Quad>> batches() const;

    /// The box round everything that looks different from an earlier frame; nothing when they are alike.
    std::optional<Rect> changedSince(std::span<const Quad> earlier) const;

    /// Starts making the pixels of every sheet that it needs. True when they are all there.
    bool prepareSheets() const;

private:
    Rect stage_;
    std::vector<Quad> quads_;
};

} // namespace quimbo
