#pragma once

#include "content/LevelRecord.h"

#include <string_view>
#include <vector>

namespace quimbo::levelbake {

using Grid = std::vector<std::vector<LevelCell>>; ///< [x][y]

/// Reads one cell's signs. Every cell of a hive or big jar comes back as its first part: see joinParts.
LevelCell parseCell(std::string_view signs);

/// When a hive or big jar begins at the cell, turns the cells it covers into its other parts.
/// Call it for each cell in reading order.
void joinParts(Grid& grid, std::size_t x, std::size_t y);

} // namespace quimbo::levelbake
