#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace quimbo {

class Engine;

/// The desktop window: it turns the mouse, the fingers and the window's fate into the engine's events.
class Window {
public:
    /// Throws FatalError when there is no display.
    Window(const std::string& title, Size stageSize);
    ~Window();

    void setIcon(const Bitmap& icon);

    /// Shows the window and runs frames until the game exits, the window is closed or the process is told to
    /// end.
    void run(Engine& engine);

    /// Waits until the player has read the message.
    void showError(const std::string& message);

private:
    class Video;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace quimbo
