#include "engine/sdl/Window.h"

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/sdl/ErrorBox.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/Surface.h"

#include <csignal>

namespace quimbo {
namespace {

/// The stage's own size, or less where the desktop is too small for it.
SDL_Window* openWindow(const std::string& title, Size stage) {
    constexpr double shareOfDesktop = 0.92; // Leaves room for the title bar.
    double scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = std::min(desktop.w / stage.width, desktop.h / stage.height);
    scale = scale >= 1 ? 1 : scale * shareOfDesktop;
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(stage.width * scale),
        int(stage.height * scale), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw FatalError(std::string("can't open a window: ") + SDL_GetError());
    return window;
}

} // namespace

class Window::Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without a display SDL falls back to drivers that show nothing, so name the real ones.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
            throw FatalError("there is no display to open a window on");
        // A script starts its background jobs deaf to SIGINT, and SDL leaves a signal alone that is ignored.
        std::signal(SIGINT, SIG_DFL);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw FatalError(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

struct Window::Parts {
    Video video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
};

Window::Window(const std::string& title, Size stageSize) : parts_(std::make_unique<Parts>()) {
    parts_->window.reset(openWindow(title, stageSize));
}

Window::~Window() = default;

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(parts_->window.get(), borrowedSurface(icon).get());
}

void Window::run(Engine& engine) {
    SdlRenderer renderer(*parts_->window, engine.platform().stageSize);
    SDL_ShowWindow(parts_->window.get());
    FrameLoop(engine, renderer).run();
}

void Window::showError(const std::string& message) {
    showErrorBox(parts_->window.get(), message);
}

} // namespace quimbo
