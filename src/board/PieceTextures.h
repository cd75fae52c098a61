#pragma once

// Texture names. An empty text stands for no picture.

#include "rules/Grid.h"

#include <string>

namespace quimbo {

/// Hive halves and jar quarters show the state of the whole, so they need the grid round them.
std::string pieceTexture(const Grid& grid, Cell cell);

/// Of a special piece without a fruit.
std::string_view specialTexture(BlockType type);

std::string clockTexture(int seconds);
std::string bigJarTexture(int stage, std::size_t quarter);

/// The drops that a destroyed fruit bursts into.
std::string_view splashTexture(Fruit fruit);

} // namespace quimbo
