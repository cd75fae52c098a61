#pragma once

#include "bake/Files.h"
#include "bake/Words.h"

#include <functional>

namespace quimbo::bake {

/// Gives the text that stands for `${picture:NAME}`.
using PictureLookup = std::function<std::string(const std::string& name)>;

/// The file's text with every `${key}`, `${key:default}`, `${picture:NAME}` and
/// `<?include file key=value?>` replaced. Errors name the file and the line.
std::string expandTemplate(const fs::path& file, const Keys& keys, const PictureLookup& picture);

} // namespace quimbo::bake
