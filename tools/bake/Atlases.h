#pragma once

#include "bake/Kitchen.h"
#include "bake/PictureList.h"

namespace quimbo::bake {

/// Puts rendered pictures into the bundle: on atlas pages with their XML, or as files of their own.
void bundlePictures(const std::vector<Picture>& pictures, Kitchen& kitchen);

} // namespace quimbo::bake
