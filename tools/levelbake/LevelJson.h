#pragma once

#include "content/LevelRecord.h"

#include <string>
#include <string_view>

namespace quimbo::levelbake {

/// The text of the record's level file.
std::string toJson(const LevelRecord& record);

/// The level file of one drawing, in which every setting may be left out. Throws DrawingError.
std::string drawingToJson(std::string_view drawing);

} // namespace quimbo::levelbake
