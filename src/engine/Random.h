#pragma once

#include <cstddef>
#include <cstdint>

namespace quimbo {

/// A seeded stream of chance that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits();

    /// Uniform in [0, 1).
    double next();

    /// Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * next(); }

    /// floor(count * next()): an index into a list of `count` entries.
    std::size_t index(std::size_t count) { return static_cast<std::size_t>(double(count) * next()); }

    /// One entry of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[index(list.size())];
    }

private:
    std::uint64_t state_;
};

} // namespace quimbo
