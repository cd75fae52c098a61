#pragma once

#include "bake/Kitchen.h"
#include "bake/Parallel.h"
#include "bake/PictureList.h"

namespace quimbo::bake {

/// Jobs that render every picture and set its `baked`. They are to be started in their order: a picture
/// that shows others comes after them, and waits for them.
Jobs pictureJobs(std::vector<Picture>& pictures, Kitchen& kitchen);

} // namespace quimbo::bake
