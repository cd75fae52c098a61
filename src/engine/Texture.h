#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace quimbo {

class Sheet;

/// A named rectangle of a sheet. An empty texture stands for a name that doesn't exist and draws nothing.
struct Texture {
    std::shared_ptr<Sheet> sheet;
    Rect region;
    std::string name;

    explicit operator bool() const { return sheet != nullptr; }
    double width() const { return region.width; }
    double height() const { return region.height; }

    /// A PNG file of the bundle, decoded when it is first drawn. Throws BadBundle when there is none or it
    /// is damaged (`readPngSize`); one that still fails to decode draws nothing.
    static Texture fromBundle(const std::string& path, std::string name = {});

    /// A part of this texture, given in its own pixels.
    Texture cut(const Rect& part) const;

    /// The same picture without its colours, under the same name.
    Texture greyed() const;
};

} // namespace quimbo
