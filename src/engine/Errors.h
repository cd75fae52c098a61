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

} // namespace quimbo
