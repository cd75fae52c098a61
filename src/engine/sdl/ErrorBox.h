#pragma once

#include <string>

struct SDL_Window;

namespace quimbo {

/// Shows the message over the window, in lines that fit the screen, until the player has read it or the
/// process is told to end.
void showErrorBox(SDL_Window* window, const std::string& message);

} // namespace quimbo
