#pragma once

#include "engine/Sprite.h"

namespace quimbo {

/// The captioned, silent button for logging in, logging out and sharing.
class FacebookButton : public Sprite {
public:
    using Handler = std::function<void()>;

    explicit FacebookButton(const std::string& text, Handler clickHandler = {});

    /// With a new caption and handler, in the same place and size.
    void recreate(const std::string& text, Handler clickHandler = {});

    /// Empties it; it stays on its parent.
    void destroy();

private:
    void build(const std::string& text, Handler clickHandler);

    Handle touches_;
};

} // namespace quimbo
