#pragma once

#include "engine/Random.h"

namespace quimbo {

#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

/// How much a test is to do: what the environment variable says, or else what fits into CI.
int amount(const char* variable, int usually, int underSanitizers);

/// One seeded part of a test. It prints its seed, so that a crash can be had again, and ends the process
/// when it hangs.
class Round {
public:
    /// Counted from 0.
    explicit Round(int number);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;
    ~Round();

    /// The game has not hung so far.
    static void stillAlive();

    const std::uint64_t seed;
    Random random;
};

} // namespace quimbo
