#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

/// Says whether a restore has found anything. Only iOS asks for that.
class RestoreWindow : public Sprite {
public:
    static inline Ref<RestoreWindow> window;

    explicit RestoreWindow(bool restored);
};

} // namespace quimbo
