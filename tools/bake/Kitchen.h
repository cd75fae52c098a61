#pragma once

#include "bake/Cache.h"
#include "bake/OutputFolder.h"
#include "bake/SvgRenderer.h"

namespace quimbo::bake {

/// What all steps of a bake work with.
struct Kitchen {
    Cache cache;
    SvgRenderer renderer;
    OutputFolder bundle;
    unsigned threads = 1;
};

} // namespace quimbo::bake
