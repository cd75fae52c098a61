#pragma once

#include "engine/Sprite.h"

namespace quimbo {

struct ButtonStyle {
    double width = 100;
    double height = 40;
    std::string_view texture = "3";
    std::uint32_t fontColor = 0x012A2D;
    std::uint32_t borderColor = 0xFFBB33;
};

/// A picture with a centred caption. Its handler gets the raw touches: no hit test and no sound.
class Button : public Sprite {
public:
    using Handler = std::function<void(const Touch&)>;

    explicit Button(const std::string& caption, const ButtonStyle& style = {}, Handler clickHandler = {});

    void clear() { dispose(); }
};

} // namespace quimbo
