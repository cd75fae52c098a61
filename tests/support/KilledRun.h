#pragma once

#include "drive/Driver.h"

#include <string_view>

namespace quimbo {

/// The driver as a program of its own under strace, on the options' files, fed `commands` on standard input.
/// Every file is replaced by writing it aside and renaming it into place, so its renames are its
/// replacements.
class KilledRun {
public:
    KilledRun(const DriverOptions& options, std::string_view commands)
        : options_(options), commands_(commands) {}

    /// The names of the files that a whole run puts in place, in order.
    std::vector<std::string> replacements() const;

    /// Runs it until SIGKILL meets it as it enters its nth rename, counted from 1.
    void killAt(int rename) const;

    /// Whether this machine has strace.
    static bool isPossible();

private:
    /// The status of the run.
    int run(const std::string& tracing) const;

    const DriverOptions& options_;
    std::string commands_;
};

} // namespace quimbo
