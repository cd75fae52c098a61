#pragma once

#include "levelbake/DrawnLevel.h"

#include <filesystem>
#include <string_view>
#include <vector>

/// Reads the drawings described in assets/levels/README.md. Every function throws DrawingError.
namespace quimbo::levelbake {

/// One level, in which every setting may be left out: for test boards.
DrawnLevel parseLevel(std::string_view text);

/// The levels of one campaign file. Each has all its settings, and the first has the id `firstId`.
std::vector<DrawnLevel> parseLevels(std::string_view text, std::string_view fileName, int firstId);

/// The levels of all .txt files of a folder, in the order of the files' names.
std::vector<DrawnLevel> readCampaign(const std::filesystem::path& folder);

} // namespace quimbo::levelbake
