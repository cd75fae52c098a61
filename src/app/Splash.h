#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"

namespace quimbo {

/// The picture that covers everything at start-up and while textures are being restored.
class Splash {
public:
    /// Shows it in a moment, unless it is shown already.
    void load();

    /// Takes it away 0.0025 s later. One that is still loading then is never shown.
    void remove();

    /// A splash that was shown has gone.
    Signal<> onRemoved;

private:
    Owner owner_;
    Handle loading_;
    Ref<Image> splashScrean;
};

} // namespace quimbo
