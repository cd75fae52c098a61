#include "engine/Random.h"

namespace quimbo {

// SplitMix64: neighbouring seeds give unrelated streams, which matters because people pick 1, 2, 3.
std::uint64_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBU;
    return mixed ^ (mixed >> 31);
}

double Random::next() {
    return double(bits() >> 11) * 0x1.0p-53;
}

} // namespace quimbo
