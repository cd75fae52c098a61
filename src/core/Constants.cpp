/*
 * Works out the one measure here that needs the stage at run time: 80 on a stage 1000 high.
 */
#include "core/Constants.h"

#include "engine/Runtime.h"

namespace quimbo {

double Constants::exitButtonHeight() {
    return 0.08 * stage().height;
}

} // namespace quimbo
