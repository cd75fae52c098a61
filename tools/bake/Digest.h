#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace quimbo::bake {

/// A 128-bit FNV-1a hash of everything that a baked file is made of.
class Digest {
public:
    Digest& add(std::string_view part) {
        for (const char byte : part)
            mix(static_cast<unsigned char>(byte));
        mix(part.size()); // "ab" + "c" is not "a" + "bc"
        return *this;
    }

    std::string hex() const { return fmt::format("{:032x}", state_); }

private:
    void mix(std::size_t value) { state_ = (state_ ^ value) * ((__uint128_t{1} << 88) + 0x13b); }

    __uint128_t state_ = (__uint128_t{0x6c62272e07bb0142} << 64) + 0x62b821756295c58d;
};

} // namespace quimbo::bake
