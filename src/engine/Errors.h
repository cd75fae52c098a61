#pragma once

#include <stdexcept>
#include <string>

namespace quimbo {

/// A text or record that doesn't have the expected form. Whoever knows where it came from decides
/// what follows.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The program can't go on. The message is the one line that the player is shown.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BadBundle : FatalError {
    BadBundle(const std::string& path, const std::string& reason)
        : FatalError("bad bundle file " + path + ": " + reason) {}
};

/// A player's file that is there but can't be read, such as one that its owner may not open. It is no
/// damage: the game leaves it as it is and stops rather than start without it.
struct UnreadableFile : FatalError {
    UnreadableFile(const std::string& path, const std::string& reason)
        : FatalError(path + " can't be read (" + reason + "); the game stops and leaves it as it is") {}
};

} // namespace quimbo
