#pragma once

#include <filesystem>
#include <string>

namespace quimbo {

/// The language code of the user's locale, or "xu" when it names none.
std::string localeLanguage();

/// $XDG_DATA_HOME/quimbo, or ~/.local/share/quimbo.
std::filesystem::path userStorageFolder();

} // namespace quimbo
