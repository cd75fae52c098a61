/*
 * Draws whole random numbers and loads bundle files without letting a bad bundle throw.
 */
#include "core/Utils.h"

#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/Trace.h"

#include <cmath>

namespace quimbo {

// From 1 to 6, a draw of 0.99 gives floor(5.94) + 1 = 6. Widening to double first keeps max - min
// from overflowing.
int Utils::randRange(Random& random, int min, int max) {
    return static_cast<int>(std::floor(random.next() * (double(max) - min + 1)) + min);
}

bool Utils::loadJSON(const std::string& jsonPath, const JsonReader& read) {
    try {
        readBundleJson(jsonPath, read);
        // Reached only when neither the reading nor the callback threw. Exceptions other than
        // BadBundle pass on to the caller.
        return true;
    } catch (const BadBundle& error) {
        trace("ERROR: ({}) WHILE TRYING DOWNLOAD FROM: ({})", error.what(), jsonPath);
        return false;
    }
}

} // namespace quimbo
