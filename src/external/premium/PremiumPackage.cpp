/*
 * Keeps a package's count within bounds and formats it as text.
 */
#include "external/premium/PremiumPackage.h"

#include <fmt/core.h>

#include <algorithm>

namespace quimbo {

void PremiumPackage::addPackageToMax(std::int64_t uses, int max) {
    // The 64-bit sum can't wrap before it is clamped: 2147483647 plus 5 stays 2147483647, and 0
    // minus 1 stays 0.
    count = static_cast<int>(std::clamp<std::int64_t>(count + uses, 0, std::max(max, 0)));
}

std::string PremiumPackage::toString() const {
    return fmt::format("{0}\nID: {1} - COUNT: {2}\n{0}\n", std::string(20, '-'), id, count);
}

} // namespace quimbo
