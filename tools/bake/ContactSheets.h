#pragma once

#include "bake/Kitchen.h"
#include "bake/PictureList.h"

namespace quimbo::bake {

/// Labelled overviews of the rendered pictures: FAMILY.png, then FAMILY-2.png and so on.
void makeContactSheets(const std::vector<Picture>& pictures, Kitchen& kitchen, OutputFolder& sheets);

} // namespace quimbo::bake
