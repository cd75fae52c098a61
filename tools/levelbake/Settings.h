#pragma once

#include "levelbake/DrawnLevel.h"

#include <string>
#include <vector>

namespace quimbo::levelbake {

using Words = std::vector<std::string>;

/// The first words of all setting lines.
Words settingNames();

/// Applies one setting line, such as "limit 20 moves", to the level.
void applySetting(DrawnLevel& level, const Words& line);

} // namespace quimbo::levelbake
