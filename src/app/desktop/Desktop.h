#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quimbo {

/// The language code of the user's locale, or "xu" when it names none.
std::string localeLanguage();

/// $XDG_DATA_HOME/quimbo, or ~/.local/share/quimbo.
std::filesystem::path userStorageFolder();

/// Starts a program of the search path with these arguments, without a shell, and doesn't wait for it.
/// Nothing happens when it is not installed.
void launchProgram(const std::vector<std::string>& command);

} // namespace quimbo
