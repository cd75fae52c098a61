#pragma once

#include "external/premium/Offer.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace quimbo {

enum class PackageType { TIME_TYPE, MOVE_TYPE, PREMIUM_TYPE, LIVE_TYPE };

/// The least and the most that a bonus goal may ask for.
struct GoalRange {
    int min = 0;
    int max = 0;

    bool operator==(const GoalRange&) const = default;
};

/// Lives or one kind of aid, and how many uses of it the player owns.
struct PremiumPackage : Offer {
    using enum PackageType;

    /// Counts stop here instead of overflowing.
    static constexpr int mostUses = std::numeric_limits<int>::max();

    PackageType type = LIVE_TYPE;
    int value = -1; ///< The moves or seconds that the aid adds.
    std::optional<GoalRange> valueRange;
    std::optional<GoalRange> timeValueRange;
    int count = 0;

    void addPackage(int multiplier = 1) { addPackageToMax(std::int64_t(capacity) * multiplier, mostUses); }
    void removePackage(int uses = 1) { addPackageToMax(-std::int64_t(uses), mostUses); }
    bool hasAny() const { return count > 0; }

    /// Also brings down a count that already lies above `max`.
    void addPackageToMax(std::int64_t uses, int max);

    std::string toString() const;
};

} // namespace quimbo
