#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quimbo::bake {

/// A program and its arguments. No shell ever sees them.
struct Command {
    std::vector<std::string> words;
    std::vector<std::string> environment; ///< NAME=value, over this process's own
    std::filesystem::path folder;         ///< where it runs; here when empty
};

/// Runs a command to its end and gives all that it printed. Throws that text when the command fails.
std::string run(Command command);

} // namespace quimbo::bake
