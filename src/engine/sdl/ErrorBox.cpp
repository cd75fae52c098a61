#include "engine/sdl/ErrorBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <vector>

namespace quimbo {
namespace {

/// SDL draws the box in a font of the display's that we can't measure; this is wider than most.
constexpr int letterWidth = 10;
constexpr int screenMargin = 40;
constexpr std::size_t fewestColumns = 20;

/// A word, or a part of one that is too long for a line.
struct Piece {
    std::string text;
    bool afterSpace;
};

/// A long word such as a path is cut after a slash where it can be.
std::vector<Piece> piecesOf(const std::string& message, std::size_t columns) {
    std::vector<Piece> pieces;
    std::istringstream words(message);
    for (std::string word; words >> word;) {
        for (bool first = true; !word.empty(); first = false) {
            std::size_t cut = word.size();
            if (cut > columns) {
                const std::size_t slash = word.rfind('/', columns - 1);
                cut = slash == std::string::npos ? columns : slash + 1;
            }
            pieces.push_back({word.substr(0, cut), first});
            word.erase(0, cut);
        }
    }
    return pieces;
}

std::string wrapped(const std::string& message, std::size_t columns) {
    std::string text;
    std::size_t lineLength = 0;
    for (const auto& [piece, afterSpace] : piecesOf(message, columns)) {
        const std::size_t space = lineLength > 0 && afterSpace ? 1 : 0;
        if (lineLength > 0 && lineLength + space + piece.size() > columns) {
            text += '\n';
            lineLength = 0;
        } else if (space > 0) {
            text += ' ';
            ++lineLength;
        }
        text += piece;
        lineLength += piece.size();
    }
    return text;
}

std::size_t columnsOnScreen(SDL_Window* window) {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr); // Where the display can't tell its own.
    if (SDL_Rect screen;
        SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0)
        width = screen.w;
    return std::max(fewestColumns, std::size_t(std::max(width - 2 * screenMargin, 0) / letterWidth));
}

pid_t boxOwner = 0;

/// SDL shows the box from a child process, which is to end with this one.
void endWithBoxOwner() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != boxOwner) ::_exit(EXIT_FAILURE); // The owner ended before the line above.
}

/// SDL turns these signals into a quit event, which the box never reads. Nothing is left to save, so they
/// end the process as they end any other.
void endOnSignals() {
    boxOwner = ::getpid();
    ::pthread_atfork(nullptr, nullptr, endWithBoxOwner);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

} // namespace

void showErrorBox(SDL_Window* window, const std::string& message) {
    endOnSignals();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window),
                             wrapped(message, columnsOnScreen(window)).c_str(), window);
}

} // namespace quimbo
